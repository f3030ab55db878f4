// The game's host on Qt: pauses as single-shot timers, the local clock, QUuid GUIDs and the
// dialogs, all parented to the main window. The game's questions open window-modal dialogs
// whose answers come back from the event loop.
#pragma once

#include "core/uAcgHost.h"
#include "dialogs/uWinner.h"

class QWidget;

namespace zelvar {

class TQtHost : public TAcgHost {
 public:
  explicit TQtHost(QWidget* window) : FWindow(window) {}

  // The language module's texts; the window hands them over once both exist.
  std::function<std::string(TAcgText id)> Texts;
  // The Expert's advice for the person's choosers, shown when H is pressed: a kingdom code, a
  // bid or -1 for a pass, a suit; 0 for none.
  std::function<int()> KingdomHint;
  std::function<int()> BidHint;
  std::function<int()> TrumpHint;
  // The table's own notes: the window lays them over the table in its language.
  std::function<void(const TAcgDealSummary&, const std::function<void()>&)> DealSummary;
  std::function<void(TAcgThrowIn, int)> ThrownIn;
  // What a finished match came to, for the winner dialog.
  std::function<TWinnerDetails(const std::string& winnerText)> MatchResult;
  // The person has answered a kingdom, bid or trump question (undo keeps the deal's start).
  std::function<void()> PersonChose;
  // Whether the game is in the Internet state, and that state's sockets; LAN sockets otherwise.
  std::function<bool()> OnInternet;
  std::function<std::unique_ptr<TAcgServerSocket>()> InternetServer;
  std::function<std::unique_ptr<TAcgClientSocket>()> InternetClient;

  bool After(int milliseconds, const std::function<void()>& step) override;
  TAcgDateTime LocalNow() override;
  std::string Text(TAcgText id) override { return Texts ? Texts(id) : std::string(); }
  std::string NewGuidText() override;
  std::uint32_t Entropy() override;
  void ShowErrorBox(const std::string& text) override;
  void ShowAcgMessage(const std::string& text, bool arabic) override;
  void ShowWarning(const std::string& suitName, bool arabic) override;
  void ShowSelectTricks(const TAcgKingdomChoice& choice, TAcgAnswer answer) override;
  void ShowIndexPlay(bool is63, int reference, const std::string& caption, bool arabic,
                     TAcgAnswer answer) override;
  void ShowSelectKindCard(const TAcgSuitChoice& choice, TAcgAnswer answer) override;
  void ShowWinner(const std::string& text, bool arabic, const std::function<void()>& onStatistics,
                  const std::function<void()>& closed) override;
  void ShowDealSummary(const TAcgDealSummary& summary,
                       const std::function<void()>& closed) override;
  void ShowThrownIn(TAcgThrowIn why, int bidsTotal) override;
  std::unique_ptr<TAcgNetwork> NewNetwork(TAcgManager& manager, TAcgTypeConnection kind) override;
  std::unique_ptr<TAcgServerSocket> NewServerSocket() override;
  std::unique_ptr<TAcgClientSocket> NewClientSocket() override;
  void CloseRemoteDialogs() override;

 private:
  TAcgAnswer Noted(TAcgAnswer answer);

  QWidget* FWindow;
};

}  // namespace zelvar
