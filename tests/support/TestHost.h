// A host with a fixed clock, nil GUIDs and dialogs that only record what they were asked to show,
// so that every shuffle and deal replays bit for bit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/uAcgHost.h"

namespace zelvar::test {

inline const std::string NilGuid = "{00000000-0000-0000-0000-000000000000}";

class TestHost : public TAcgHost {
 public:
  TAcgDateTime Now{2026, 12, 12, 14, 30, 7};
  std::string Guid = NilGuid;
  int PausedMilliseconds = 0;
  int PauseCount = 0;
  // Runs inside a pause, as a click or a network message would in the real program.
  std::function<void()> DuringPause;
  // Keeps the steps after pauses in Held instead of letting the game run on at once; a test
  // then runs them with RunHeld.
  bool HoldSteps = false;
  // Keeps only the steps that begin the next deal (the game's only steps without a pause).
  bool HoldNextDeals = false;
  // Why each thrown-in deal was dealt again, and the bids' total then.
  std::vector<std::pair<TAcgThrowIn, int>> ThrownIn;
  void ShowThrownIn(TAcgThrowIn why, int bidsTotal) override {
    ThrownIn.push_back({why, bidsTotal});
  }
  std::vector<std::function<void()>> Held;
  void RunHeld();
  // Presses of the winner dialog's Statistics button before OK.
  int WinnerStatisticsPresses = 0;

  std::vector<std::string> Errors;
  std::vector<std::string> Messages;
  std::vector<std::string> Winners;
  std::vector<std::string> Warnings;
  // Answers of the kingdom chooser, in turn; when none is left it picks the first unplayed code.
  std::vector<int> KingdomAnswers;
  int KingdomChoosers = 0;
  // Answers of the bid dialog in turn (then the lowest bid offered), and what it was shown.
  std::vector<int> BidAnswers;
  std::vector<int> BidReferences;
  // Answers of the trump dialog in turn; when none is left, hearts.
  std::vector<int> TrumpAnswers;
  int TrumpChoosers = 0;

  bool After(int milliseconds, const std::function<void()>& step) override;
  TAcgDateTime LocalNow() override { return Now; }
  std::string Text(TAcgText id) override;
  std::string NewGuidText() override { return Guid; }
  void ShowErrorBox(const std::string& text) override { Errors.push_back(text); }
  void ShowAcgMessage(const std::string& text, bool) override { Messages.push_back(text); }
  void ShowWarning(const std::string& suitName, bool) override { Warnings.push_back(suitName); }
  // Each question is answered at once from its script.
  void ShowSelectTricks(const TAcgKingdomChoice& choice, TAcgAnswer answer) override;
  void ShowIndexPlay(bool is63, int reference, const std::string& caption, bool arabic,
                     TAcgAnswer answer) override;
  void ShowSelectKindCard(const TAcgSuitChoice& choice, TAcgAnswer answer) override;
  void ShowWinner(const std::string& text, bool, const std::function<void()>& onStatistics,
                  const std::function<void()>& closed) override;
  // The wire protocol's roles, as the program's; a test that enters one gives its sockets.
  std::unique_ptr<TAcgNetwork> NewNetwork(TAcgManager& manager, TAcgTypeConnection kind) override;
  // A master whose socket opens and reaches nobody: a role held as it stands, filled by the test.
  bool QuietServer = false;
  std::unique_ptr<TAcgServerSocket> NewServerSocket() override;
};

}  // namespace zelvar::test
