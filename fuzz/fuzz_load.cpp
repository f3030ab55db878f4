// A saved game loaded and played on by computer seats for a few deals: a text the loader takes
// must be a position play can go on from. The invariants are checked after the load and after
// every step; a deal given up, an error box or a crash is a fault of the loader's checks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/uFuzzTable.h"

namespace {

// About two deals of steps: enough for a damaged position to show, and for the next deal to be
// gathered from what it left.
constexpr int StepsAfterLoad = 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvar;
  fuzz::TFuzzTable table;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (table.Manager.LoadSaveText(text) && table.Host.SettingsErrors != 0) {
    fuzz::Breach("a deal was given up as unplayable");
  }
  table.Host.SettingsErrors = 0;  // a refused text says so, and the table stays as it was
  fuzz::CheckInvariants(table.Manager);
  table.RunSteps(StepsAfterLoad);
  return 0;
}
