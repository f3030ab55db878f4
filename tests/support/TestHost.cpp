#include "support/TestHost.h"

#include "core/uAcgConst.h"

namespace zelvar::test {

namespace {
int TakeFirst(std::vector<int>& answers, int otherwise) {
  if (answers.empty()) return otherwise;
  const int answer = answers.front();
  answers.erase(answers.begin());
  return answer;
}
}  // namespace

void TestHost::Pause(int milliseconds) {
  PausedMilliseconds += milliseconds;
  ++PauseCount;
  if (DuringPause) {
    // Once only: the interruption happens, then time goes on normally.
    auto interruption = std::move(DuringPause);
    DuringPause = nullptr;
    interruption();
  }
}

void TestHost::ShowWinner(const std::string& text, bool,
                          const std::function<void()>& onStatistics) {
  Winners.push_back(text);
  for (int i = 0; i < WinnerStatisticsPresses; ++i) onStatistics();
}

int TestHost::ShowSelectTricks(const TAcgKingdomChoice& choice) {
  ++KingdomChoosers;
  if (!KingdomAnswers.empty()) return TakeFirst(KingdomAnswers, 0);
  for (int code = 1; code <= 5; ++code) {
    if (!choice.Used[code]) return code;
  }
  return 0;
}

int TestHost::ShowIndexPlay(bool is63, int reference, const std::string&) {
  BidReferences.push_back(reference);
  const int lowest = is63 ? -1 : reference >= 40 ? 4 : reference >= 30 ? 3 : 2;
  return TakeFirst(BidAnswers, lowest);
}

int TestHost::ShowSelectKindCard(const TAcgSuitChoice&) {
  ++TrumpChoosers;
  return TakeFirst(TrumpAnswers, SuitHeart);
}

}  // namespace zelvar::test
