// The main window: the one place where the manager, the two games, the table, the settings, the
// texts and the dialogs are put together, and where menu commands and clicks become game calls.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/uAcgManager.h"
#include "dialogs/uDealSummary.h"
#include "shell/uDM.h"
#include "shell/uInternetLink.h"
#include "shell/uLag.h"
#include "shell/uQtHost.h"
#include "shell/uRegistry.h"
#include "shell/uSounds.h"
#include "tarneeb/uAcgTarneeb.h"
#include "trex/uAcgTricks.h"
#include "view/uAcgMatrixGround.h"

class QAction;
class QMenu;
class QPushButton;
class QTimer;

namespace zelvar {

namespace expert {
class TExpertSeats;
struct TExpertBudget;
struct TExpertDecision;
}  // namespace expert

class TArSplash;
struct TJoinRequest;
struct TJoinTable;
class TArTableFinder;
class TArUpdateCheck;

// The table's own size: the scene at one pixel per unit, the window's size when it fits.
constexpr int TableWidth = scene::Width;
constexpr int TableHeight = scene::Height;

// The smallest the table is drawn: two fifths of its own size.
constexpr QSize MinimumTableSize{TableWidth * 2 / 5, TableHeight * 2 / 5};

// Game-type codes of the TypeGames setting.
enum TAcgGameType : int {
  gtTarneeb41 = 0,
  gtTarneeb41Company = 1,
  gtTrex = 2,
  gtTrexCompany = 3,
  gtTarneeb63 = 4,
  gtColonization = 5,
};

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  TAcgManager& Manager() { return *FManager; }

  TQtHost& Host() { return FHost; }
  TAcgTricks& Tricks() { return FTricks; }
  TAcgTarneeb& Tarneeb() { return FTarneeb; }
  TAcgMatrixGround* Table() const { return FTable; }
  TReg& Reg() { return FReg; }
  // The Expert in front of each game; it plays the computer seats at the Expert level.
  expert::TExpertSeats& ExpertTrex() { return *FExpertTrex; }
  expert::TExpertSeats& ExpertTarneeb() { return *FExpertTarneeb; }
  TLag& Lag() { return FLag; }
  // A menu item by its name ("NewMenu", "Level3Menu"...), for tests and the language module.
  QAction* MenuItem(const QString& name) const;
  bool StartUpDone() const { return FStartUpDone; }
  // The record of matches played and won, by game type and level, kept in the settings.
  void RecordMatch(const std::string& winnerText);
  QStringList RecordLines() const;
  // How long a deal's summary stands on the table at most; 0 shows none.
  int DealSummaryMilliseconds = TfrmDealSummary::ShowMilliseconds;
  bool IsGameRunning() const;

  // --- Operations of the window
  void ApplySettings();
  void ApplyGameType();
  void ApplyLevel();
  void ApplyLanguage(int requested);
  void ChooseGameType(int code);
  void StartSelectedGame();
  void PlayHumanCard(int index, TAcgStateCard state);
  void RequestRemotePlay(int index, TAcgSeat seat);
  void SaveGameToSettings();
  void LoadSavedGame();
  void ShowOptions();
  void ShowAppearance();
  void ShowAbout();
  // The rules of the games, opened at the chosen game.
  void ShowGameRules();
  void ShowStatistics();
  void ShowRules();
  void ToggleShowdown();
  // Outlines the card or pass the Expert would play for South while the table waits for it.
  void ShowHint();
  void ShowHintReasons(const expert::TExpertDecision& decision);
  void SetWebEnabled(bool flag);
  void UpdateNetworkMenu(TAcgTypeConnection type);
  void UpdateWebMenu(TAcgTypeConnection type);
  void LockConnectionMenus(TAcgTypeConnection type);
  // The connection commands of the Network and Internet menus.
  void CreateNetworkGame();
  void JoinNetworkGame();
  void CloseNetworkGame();
  void CreateWebGame();
  void JoinWebGame();
  void CloseWebGame();
  std::optional<QString> AskCreatePassword();
  std::optional<TJoinRequest> AskJoin(bool internet);
  // Puts the game code of the Internet game hosted here on the clipboard.
  void CopyGameCode();
  // The player manager's lines: each seat's name and who plays it.
  QStringList PlayerLines() const;
  // Sizes the window so that the table has its own size, or the largest size of its shape that
  // fits the screen's free area.
  void FitWindowToTable();
  // Full screen and back to how the window was (F11).
  void ToggleFullScreen();
  bool ConfirmClose();
  // Before New Game or a game type discards a running match; true when it may.
  bool ConfirmDiscard();
  void StartNewGame();
  // The Exit command, also Esc: what stands over the table goes first.
  void ExitOrEscape();
  void WireUndo();
  bool MayUndo() const;
  // Takes back the person's last card, pass, kingdom, bid or trump of the deal, and all after it.
  void Undo();
  void CheckForUpdates();
  // The hidden test mode's ALL button: South plays the highest card it may, thirteen times.
  void PlaySouthAutomatically();
  void PlaySouthNow();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A menu bar that changes height (another language) leaves the table its size.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The Full Screen item stays checked exactly while the window is full screen, however it got so.
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                   const QKeySequence& shortcut = {});
  void WireComponents();
  // The Expert seats and the advice the choosers show on H.
  void WireExpert();
  void WireSummaries();
  // The table's words for the seats, the cut and the badges, in the active language.
  void ApplyTableNotes();
  TScoreTexts ScoreTextsOf(const TAcgDealSummary& summary) const;
  enum class TOwnResult { Won, Lost, Draw };
  // How the match went for the person's seat, or side in a partnership game.
  TOwnResult OwnResultOf(const std::string& winnerText) const;
  QString VerdictOf(const std::string& winnerText) const;

  expert::TExpertBudget ExpertBudget() const;
  const expert::TExpertSeats& ExpertOfGame() const;
  // The person's own choice may be advised: not on a client, whose table holds no hands.
  bool MayAdvise() const;
  void StartTimerTick();
  void FinishStartUp();
  void OnCardClick(int index, TAcgStateCard state);
  void OnPassClick(int index, TAcgStateCard state);
  void OnSound(TAcgSound sound);
  // The window where it stood when the program last closed, kept on the screen, or fitted to
  // the table in the middle of the screen.
  void PlaceWindow();
  void SavePlacement();
  // The screen's free area, less the window's frame and menu bar: what the table may fill.
  QSize RoomForTable(const QRect& area) const;
  QMargins FrameMargins() const;
  int MenuHeight() const;
  void SetConnectionItems(QAction* create, QAction* join, QAction* refresh,
                          TAcgTypeConnection type);
  int LoadedGameType() const;
  // Network play: a client's caption and game type follow the master's game.
  void WireNetwork();
  void FollowMasterGame();
  // The games the join dialog lists, from what the finder has heard.
  QList<TJoinTable> JoinTables(const TArTableFinder& finder) const;
  // The table becomes the master's, reached at the address in the network state.
  void JoinAs(const TJoinRequest& request, const QString& address, int port,
              TAcgStateConnection state);
  // What the Internet sockets are made from: the server setting and this machine's keys, made
  // and kept the first time they are needed.
  TInternetLinkSettings InternetLink(bool host);
  // False, after telling the person what to enter, when the relay names no server.
  bool RelayGiven(const QString& relay);

  TQtHost FHost;
  std::vector<std::string> FUndo;
  std::string FDealStart;
  std::unique_ptr<TAcgManager> FManager;
  TAcgTricks FTricks;
  TAcgTarneeb FTarneeb;
  // Declared after the games and the manager, so destroyed before them.
  std::unique_ptr<expert::TExpertSeats> FExpertTrex;
  std::unique_ptr<expert::TExpertSeats> FExpertTarneeb;
  std::uint64_t FExpertSeed = 0;
  TDM FDM;
  TReg FReg;
  TLag FLag;
  TAcgSoundPlayer FSounds;
  TAcgMatrixGround* FTable = nullptr;
  TArSplash* FSplash = nullptr;
  TArUpdateCheck* FUpdateCheck = nullptr;
  QTimer* FStartTimer = nullptr;
  QPushButton* FButton3 = nullptr;
  QPushButton* FButton1 = nullptr;
  int FStartTicks = 0;
  int FAutoPlays = 0;  // South's cards still to play by the ALL button
  bool FStartUpDone = false;
  bool FShownOnce = false;
  bool WebEnabled = false;
  bool FPilot = false;
  bool FMaximizedBeforeFullScreen = false;
};

}  // namespace zelvar
