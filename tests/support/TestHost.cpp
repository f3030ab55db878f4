/*
 * Implements the test host's scripted side. Pauses add to counters and may hold their next step
 * for the test. Each dialog answers at once from its queue or from a fixed default. Networks are
 * the wire protocol's roles, and the server socket is a silent one. Held steps run only when a
 * test calls RunHeld.
 */
#include "support/TestHost.h"

#include "core/uAcgConst.h"
#include "core/uAcgManager.h"
#include "protocol/uAcgWireRole.h"
#include "sim/uSimHost.h"

namespace zelvar::test {

namespace {
// Pops the oldest scripted answer, or gives otherwise when the queue is empty: {3, 5} answers 3
// and leaves {5}.
int TakeFirst(std::vector<int>& answers, int otherwise) {
  if (answers.empty()) return otherwise;
  const int answer = answers.front();
  answers.erase(answers.begin());
  return answer;
}
}  // namespace

std::string TestHost::Text(TAcgText id) { return sim::EnglishText(id); }

std::unique_ptr<TAcgNetwork> TestHost::NewNetwork(TAcgManager& manager, TAcgTypeConnection kind) {
  return NewWireRole(manager, kind);
}

namespace {

class TQuietServer final : public TAcgServerSocket {
 public:
  bool Open(int) override { return FOpen = true; }
  void Close() override { FOpen = false; }
  bool Active() const override { return FOpen; }
  void SendText(TAcgConnection, std::string_view) override {}
  void Disconnect(TAcgConnection) override {}
  std::string LocalAddress() const override { return "127.0.0.1"; }

 private:
  bool FOpen = false;
};

}  // namespace

std::unique_ptr<TAcgServerSocket> TestHost::NewServerSocket() {
  if (!QuietServer) return nullptr;
  return std::make_unique<TQuietServer>();
}

bool TestHost::After(int milliseconds, const std::function<void()>& step) {
  PausedMilliseconds += milliseconds;
  ++PauseCount;
  if (DuringPause) {
    // Once only: the interruption happens, then time goes on normally.
    auto interruption = std::move(DuringPause);
    DuringPause = nullptr;
    interruption();
  }
  // Returning true hands the step to the test: HoldSteps holds every step, and HoldNextDeals holds
  // only zero-length pauses. Returning false lets the caller run on at once.
  if (!HoldSteps && !(HoldNextDeals && milliseconds == 0)) return false;
  Held.push_back(step);
  return true;
}

void TestHost::RunHeld() {
  // Takes the list out first, so a held step that pauses again appends to a fresh Held rather than
  // to the list being walked.
  auto steps = std::move(Held);
  Held.clear();
  for (const auto& step : steps) step();
}

void TestHost::ShowWinner(const std::string& text, bool, const std::function<void()>& onStatistics,
                          const std::function<void()>& closed) {
  Winners.push_back(text);
  for (int i = 0; i < WinnerStatisticsPresses; ++i) onStatistics();
  closed();
}

void TestHost::ShowSelectTricks(const TAcgKingdomChoice& choice, TAcgAnswer answer) {
  ++KingdomChoosers;
  int code = 0;
  if (!KingdomAnswers.empty()) {
    code = TakeFirst(KingdomAnswers, 0);
  } else {
    // Counts down, so the lowest unused code from 1 to 5 ends up chosen: with 1 and 2 used it
    // answers 3, and with all used it stays 0.
    for (int k = 5; k >= 1; --k) {
      if (!choice.Used[k]) code = k;
    }
  }
  answer(code);
}

void TestHost::ShowIndexPlay(bool is63, int reference, const std::string&, bool,
                             TAcgAnswer answer) {
  BidReferences.push_back(reference);
  // The default answer is -1 in a 63 game, else the first bid OfferedBids returns for the
  // reference.
  const int lowest = is63 ? -1 : OfferedBids(false, reference).front();
  answer(TakeFirst(BidAnswers, lowest));
}

void TestHost::ShowSelectKindCard(const TAcgSuitChoice&, TAcgAnswer answer) {
  ++TrumpChoosers;
  answer(TakeFirst(TrumpAnswers, SuitHeart));
}

}  // namespace zelvar::test
