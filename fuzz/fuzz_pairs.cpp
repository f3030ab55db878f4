// The pair codec: whatever the text, taking its pairs walks it to the end, every pair written
// back reads the same, numbers and indexes survive a round trip; the pairs then reach a client's
// table as a master's message would.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/uAcgPairs.h"
#include "fuzz/uFuzzTable.h"

namespace zelvar::fuzz {
namespace {

void CheckPair(const TAcgPair& pair) {
  const std::string written = MakePair(pair.Key, pair.Value);
  std::string_view text = written;
  const auto again = TakePair(text);
  if (!again || !text.empty() || again->Key != pair.Key || again->Value != pair.Value) {
    Breach("a pair written back reads differently: " + written);
  }
  const std::int32_t number = ReadInt(pair.Value);
  if (ReadInt(IntText(number)) != number) Breach("a number does not survive its round trip");
  if (ReadBool(BoolText(ReadBool(pair.Value))) != ReadBool(pair.Value)) {
    Breach("a flag does not survive its round trip");
  }
  std::int32_t index = -7;
  const std::string_view rest = TakeIndex(pair.Value, index);
  const bool caret = pair.Value.find('^') != std::string_view::npos;
  if (!caret && (index != -7 || rest != pair.Value)) Breach("an index read without a caret");
  std::int32_t back = 0;
  const std::string indexed = IndexedText(index, rest);
  if (TakeIndex(indexed, back) != rest || back != index) Breach("an index lost its value");
}

}  // namespace
}  // namespace zelvar::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvar;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string_view rest = text;
  while (true) {
    const std::size_t before = rest.size();
    const auto pair = TakePair(rest);
    if (!pair) {
      if (!rest.empty()) fuzz::Breach("an unfinished tail was kept");
      break;
    }
    if (rest.size() >= before) fuzz::Breach("taking a pair did not shorten the text");
    fuzz::CheckPair(*pair);
  }
  // A value loses every ";": the pair ends where it was written to end.
  if (MakePair("k", text).find(';') != MakePair("k", text).size() - 1) {
    fuzz::Breach("a value kept a \";\"");
  }
  fuzz::TFuzzTable table;
  table.Mirror.HandleMasterMessage(text);
  fuzz::CheckInvariants(table.Manager, true);
  return 0;
}
