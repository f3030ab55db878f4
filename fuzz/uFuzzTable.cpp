/*
 * Backs the fuzz table. Every pause the manager asks for is queued as a step and runs only when a
 * target calls RunSteps. Dialogs answer at once, and any broken invariant or settings error ends
 * in Breach, which prints and aborts. CheckInvariants holds a mirror to TableBreaches and a full
 * manager to InvariantBreaches, and reports every breach it finds in one abort.
 */
#include "fuzz/uFuzzTable.h"

#include <cstdio>
#include <cstdlib>

#include "core/uAcgInvariants.h"
#include "protocol/uAcgWireRole.h"
#include "sim/uSimHost.h"

namespace zelvar::fuzz {

void Breach(const std::string& what) {
  std::fprintf(stderr, "BREACH: %s\n", what.c_str());
  std::abort();
}

void CheckInvariants(const TAcgManager& manager, bool mirror) {
  const auto breaches = mirror ? TableBreaches(manager) : InvariantBreaches(manager);
  if (breaches.empty()) return;
  std::string all;
  for (const auto& line : breaches) all += "\n  " + line;
  Breach("invariants:" + all);
}

// Clamps the read to the bytes left. With 10 bytes and 8 already read, asking for 5 gives 2, and
// the input is then empty, so later reads give empty views.
std::string_view TFuzzInput::Text(std::size_t size) {
  const std::size_t left = FSize - std::min(FAt, FSize);
  size = std::min(size, left);
  const std::string_view text(reinterpret_cast<const char*>(FData) + FAt, size);
  FAt += size;
  return text;
}

// The step leaves the queue before it runs. Steps it queues through After go behind it, and it is
// never run twice.
bool TFuzzHost::RunStep() {
  if (Steps.empty()) return false;
  const auto step = std::move(Steps.front());
  Steps.pop_front();
  step();
  return true;
}

// The delay is ignored, so steps run strictly in the order they were queued.
bool TFuzzHost::After(int, const std::function<void()>& step) {
  Steps.push_back(step);
  return true;
}

std::string TFuzzHost::Text(TAcgText id) { return sim::EnglishText(id); }

void TFuzzHost::ShowAcgMessage(const std::string& text, bool) {
  if (text == Text(TAcgText::SettingsError)) ++SettingsErrors;
}

// Answers kgNone only when every kingdom from kgQueens to kgTrex is already used.
void TFuzzHost::ShowSelectTricks(const TAcgKingdomChoice& choice, TAcgAnswer answer) {
  for (int code = kgQueens; code <= kgTrex; ++code) {
    if (!choice.Used[code]) {
      answer(code);
      return;
    }
  }
  answer(kgNone);
}

void TFuzzHost::ShowIndexPlay(bool is63, int reference, const std::string&, bool,
                              TAcgAnswer answer) {
  const std::vector<int> bids = OfferedBids(is63, reference);
  answer(bids.empty() ? -1 : bids.front());
}

std::unique_ptr<TAcgNetwork> TFuzzHost::NewNetwork(TAcgManager& manager, TAcgTypeConnection kind) {
  return NewWireRole(manager, kind);
}

// Each new socket replaces the pointer, so it names the newest one made.
std::unique_ptr<TAcgServerSocket> TFuzzHost::NewServerSocket() {
  auto socket = std::make_unique<TFuzzServer>();
  Server = socket.get();
  return socket;
}

std::unique_ptr<TAcgClientSocket> TFuzzHost::NewClientSocket() {
  auto socket = std::make_unique<TFuzzClient>();
  Client = socket.get();
  return socket;
}

TFuzzTable::TFuzzTable() {
  // Every input starts from the same random state, so a crash replays.
  SetRandomState(0);
  Manager.ComputerPlaysSouth = true;
  Tricks.SetManager(&Manager);
  Tarneeb.SetManager(&Manager);
}

// Only TrexCompany, Tarneeb41Company and Tarneeb63 set IsMulti, and only Tarneeb63 sets Is63. Both
// Trex variants play trex; the others play tarneeb.
void TFuzzTable::SetVariant(TFuzzVariant variant, int level) {
  const bool trex = variant == TFuzzVariant::Trex || variant == TFuzzVariant::TrexCompany;
  Manager.IsMulti = variant == TFuzzVariant::TrexCompany ||
                    variant == TFuzzVariant::Tarneeb41Company || variant == TFuzzVariant::Tarneeb63;
  Manager.Is63 = variant == TFuzzVariant::Tarneeb63;
  Manager.SetLevel(level);
  Manager.SetTypePlay(trex ? tpTrex : tpTarneeb);
}

void TFuzzTable::RunSteps(int most) {
  for (int step = 0; step < most && Host.RunStep(); ++step) {
    CheckInvariants(Manager);
    if (Host.SettingsErrors != 0) Breach("a deal was given up as unplayable");
  }
}

}  // namespace zelvar::fuzz
