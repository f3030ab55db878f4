#include "support/TestHost.h"

namespace zelvar::test {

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
  if (!KingdomAnswers.empty()) {
    const int answer = KingdomAnswers.front();
    KingdomAnswers.erase(KingdomAnswers.begin());
    return answer;
  }
  for (int code = 1; code <= 5; ++code) {
    if (!choice.Used[code]) return code;
  }
  return 0;
}

}  // namespace zelvar::test
