// The main window: the one place where the manager, the two games, the table, the settings, the
// texts and the dialogs are put together, and where menu commands and clicks become game calls.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/uAcgManager.h"
#include "shell/uDM.h"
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
}  // namespace expert

class TArSplash;
struct TJoinRequest;
struct TJoinTable;
class TArTableFinder;
class TArUpdateCheck;

// The fixed logical size of the table scene.
constexpr int TableWidth = 1050;
constexpr int TableHeight = 670;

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
  // The player manager's lines: each seat's name and who plays it.
  QStringList PlayerLines() const;
  void FitWindowToTable();
  bool ConfirmClose();
  // The hidden test mode's ALL button: South plays the highest card it may, thirteen times.
  void PlaySouthAutomatically();
  void PlaySouthNow();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                   const QKeySequence& shortcut = {});
  void WireComponents();
  // The Expert seats and the advice the choosers show on H.
  void WireExpert();
  expert::TExpertBudget ExpertBudget() const;
  const expert::TExpertSeats& ExpertOfGame() const;
  // The person's own choice may be advised: not on a client, whose table holds no hands.
  bool MayAdvise() const;
  void StartTimerTick();
  void FinishStartUp();
  void OnCardClick(int index, TAcgStateCard state);
  void OnPassClick(int index, TAcgStateCard state);
  void OnSound(TAcgSound sound);
  void ApplyMaximizing(int backgroundIndex);
  void PlaceTable();
  void SetConnectionItems(QAction* create, QAction* join, QAction* refresh,
                          TAcgTypeConnection type);
  int LoadedGameType() const;
  // Network play: a client's caption and game type follow the master's game.
  void WireNetwork();
  void FollowMasterGame();
  // The games the join dialog lists, from what the finder has heard.
  QList<TJoinTable> JoinTables(const TArTableFinder& finder) const;

  TQtHost FHost;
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
  QWidget* FClient = nullptr;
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
};

}  // namespace zelvar
