#include "shell/uMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "expert/uExpertSeats.h"
#include "shell/uArSplash.h"
#include "shell/uArWeb.h"
#include "shell/uUpdate.h"

namespace zelvar {

namespace {

constexpr int StartTimerInterval = 5;
constexpr int SettingsTick = 20;
constexpr int ReadyTick = 50;
const char* const PilotWord = "Pilot";

}  // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent), FHost(this), FManager(std::make_unique<TAcgManager>(FHost)) {
  setWindowTitle(QStringLiteral("Zelvar Card Games"));
  setWindowIcon(QIcon(QStringLiteral(":/ZELVAR")));
  // The table fills the window; it scales its scene to whatever size the window is given.
  FTable = new TAcgMatrixGround(this);
  setCentralWidget(FTable);
  FTable->setMinimumSize(MinimumTableSize);
  FTable->LagMesCut = QStringLiteral("Select Cutting Cards");
  FTable->HelpText = QStringLiteral("HELP & ABOUT");
  FButton3 = new QPushButton(QStringLiteral("ALL"), FTable);
  FButton3->setGeometry(2, 2, 25, 25);
  FButton3->hide();
  FButton1 = new QPushButton(QStringLiteral("Button1"), FTable);
  FButton1->setGeometry(30, 2, 75, 25);
  FButton1->hide();
  BuildMenus();
  WireComponents();
  WireExpert();
  WireSummaries();
  WireUndo();
  FUpdateCheck = new TArUpdateCheck(this, FLag);
  FUpdateCheck->Options.Address = UpdateCheckUrl(FReg.ReadUpdateHost()).toEncoded();
  FUpdateCheck->ReadCheckDay = [this] { return FReg.ReadCheckUpdate(); };
  FUpdateCheck->WriteCheckDay = [this](const QString& day) { FReg.WriteCheckUpdate(day); };
  SetWebEnabled(false);
  // The size the splash hands back; where the window goes is settled once the splash is gone.
  resize(QSize(TableWidth, TableHeight)
             .scaled(RoomForTable(screen()->availableGeometry()), Qt::KeepAspectRatio)
             .boundedTo(QSize(TableWidth, TableHeight))
             .expandedTo(MinimumTableSize) +
         QSize(0, MenuHeight()));
  menuBar()->installEventFilter(this);
  FSplash = new TArSplash(this);
  FSplash->ShowSplash(this);
  FStartTimer = new QTimer(this);
  FStartTimer->setInterval(StartTimerInterval);
  connect(FStartTimer, &QTimer::timeout, this, [this] { StartTimerTick(); });
  FStartTimer->start();
}

// The table unhooks itself from the manager, so it goes first; a running update check is
// given up and joined before the window it would answer goes away. The Expert's thinking ahead
// ends with the match, before the games it stands in front of.
TfrmMain::~TfrmMain() {
  FUpdateCheck->Stop();
  FManager->AbandonMatch();
  FExpertTrex.reset();
  FExpertTarneeb.reset();
  delete FTable;
}

void TfrmMain::WireComponents() {
  TAcgManager& m = *FManager;
  FTable->SetManager(&m);
  FTricks.SetManager(&m);
  FTarneeb.SetManager(&m);
  m.Network.SetServerIP(QStringLiteral("127.0.0.1").toStdString());
  m.OnTypeConnectionEvent = [this](TAcgTypeConnection type) {
    UpdateNetworkMenu(type);
    UpdateWebMenu(type);
    // A client that leaves goes back to its own game's caption.
    if (type == tcNone) ApplyGameType();
  };
  m.OnStatisticsEvent = [this] { ShowStatistics(); };
  m.OnSoundEvent = [this](TAcgSound sound) { OnSound(sound); };
  m.Turns().OnWaitForSeat = [this](TAcgSeat) { PlaySouthNow(); };
  WireNetwork();
  FHost.Texts = [this](TAcgText id) { return FLag.GameText(id); };
  FHost.OnInternet = [this] { return FManager->StateConnection == scWeb; };
  FHost.InternetServer = [this] { return NewInternetServer(InternetLink(true)); };
  FHost.InternetClient = [this] { return NewInternetClient(InternetLink(false)); };
  FTable->OnNew = [this](QObject*) { StartSelectedGame(); };
  FTable->OnLoad = [this](QObject*) { LoadSavedGame(); };
  FTable->OnOption = [this](QObject*) { ShowOptions(); };
  // The start page's help item opens the rules; the about box is in the Help menu.
  FTable->OnAbout = [this](QObject*) { ShowGameRules(); };
  FTable->OnQuit = [this](QObject*) { close(); };
  FTable->SelectCardEvent = [this](int index, TAcgStateCard state) { OnCardClick(index, state); };
  FTable->SelectPassEvent = [this](int index, TAcgStateCard state) { OnPassClick(index, state); };
  FTable->SelectAdvEvent = [] { OpenAdvertPage(); };
  connect(FButton3, &QPushButton::clicked, this, [this] { PlaySouthAutomatically(); });
  connect(FButton1, &QPushButton::clicked, this,
          [this] { setWindowTitle(QString::number(FManager->GetBid(scNorth))); });
}

void TfrmMain::showEvent(QShowEvent* event) {
  // The trump starts as Hearts once, at start-up: a window restored from the task bar or shown
  // again after maximising must not change the trump of a deal in play.
  if (!FShownOnce) FManager->TrumpSuit = SuitHeart;
  FShownOnce = true;
  QMainWindow::showEvent(event);
}

void TfrmMain::StartTimerTick() {
  ++FStartTicks;
  if (FStartTicks == SettingsTick) {
    FStartTimer->stop();
    // The start-up goes on, with the defaults, whatever applying the settings ran into.
    try {
      ApplySettings();
    } catch (...) {
    }
    FStartTimer->start();
  }
  if (FStartTicks >= ReadyTick) {
    FStartTimer->stop();
    FinishStartUp();
  }
}

void TfrmMain::FinishStartUp() {
  SetWebEnabled(true);
  FManager->NewGame();
  FSplash->HideSplash(this);
  PlaceWindow();
  ApplyGameType();
  FManager->SetTypePlay(tpStandard);
  // The keys reach the table from the start: the arrows and Enter work the start page.
  FTable->setFocus();
  const QStringList arguments = QApplication::arguments();
  FPilot = arguments.size() > 1 && arguments[1] == QLatin1String(PilotWord);
  if (FPilot) {
    FTable->SetShowdown(true);
    FButton3->show();
    FButton1->show();
  }
  FStartUpDone = true;
  FUpdateCheck->StartDailyUpdateCheck();
}

bool TfrmMain::IsGameRunning() const {
  return FManager->TypePlay() == tpTarneeb || FManager->TypePlay() == tpTrex;
}

void TfrmMain::ApplySettings() {
  TAcgManager& m = *FManager;
  m.SetTimerAnimations(FReg.ReadTimerAnimations());
  m.SetSeatName(scEast, FReg.ReadTextEast().toStdString());
  m.SetSeatName(scNorth, FReg.ReadTextNorth().toStdString());
  m.SetSeatName(scWest, FReg.ReadTextWest().toStdString());
  m.SetSeatName(scSouth, FReg.ReadTextSouth().toStdString());
  m.RulesMode = FReg.ReadTarneeb41Rules();
  const int background = FReg.ReadBackgroundIndex();
  FTable->SetBackgroundFile(FDM.BackgroundPath(background));
  FTable->SetDeckPath(FDM.DeckPathOf(FReg.ReadDeckIndex()));
  FTable->IsAnimations = FReg.ReadIsAnimations();
  FTable->IsClassifieds = FReg.ReadIsClassifieds();
  ApplyLanguage(FReg.ReadTypeLanguage());
  m.RefreshTable(true);
}

void TfrmMain::ApplyLanguage(int requested) {
  if (!FLag.SelectLanguage(requested)) return;
  setLayoutDirection(FLag.Direction());
  FLag.ApplyMenuTexts(this);
  const TLagTableTexts texts = FLag.TableTexts();
  FTable->LagMesCut = texts.MesCut;
  FTable->NewText = texts.NewText;
  FTable->HelpText = texts.HelpText;
  FTable->LoadText = texts.LoadText;
  FTable->OptionsText = texts.OptionsText;
  FTable->QuitText = texts.QuitText;
  ApplyTableNotes();
  FLag.ApplyToManager(*FManager);
  FManager->RefreshTable(true);
  ApplyGameType();
}

void TfrmMain::ApplyGameType() {
  // A client plays the master's game, whatever its own settings say.
  const bool client = FManager->IsClient() && IsGameRunning();
  const int code = client ? LoadedGameType() : FReg.ReadTypeGames();
  const char* const items[] = {"Tarneeb41Menu", "TarneebCompany41Menu", "TrexMenu",
                               "TrexCompanyMenu", "TarneebCompany63Menu"};
  for (int c = gtTarneeb41; c <= gtTarneeb63; ++c) MenuItem(items[c])->setChecked(c == code);
  if (!client) {
    FManager->IsMulti = code == gtTarneeb41Company || code == gtTrexCompany || code == gtTarneeb63;
    FManager->Network.OfferedGame = code;
  }
  if (const auto caption = FLag.GameCaption(code)) setWindowTitle(*caption);
  ApplyLevel();
  MenuItem(QStringLiteral("SolitaireMenu"))->setEnabled(false);
  MenuItem(QStringLiteral("ColonizationMenu"))->setEnabled(false);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // The game is saved first, so cancelling the close keeps both the game and the save.
  if (FReg.ReadIsSaveExit()) SaveGameToSettings();
  if (IsGameRunning() && !ConfirmClose()) {
    event->ignore();
    return;
  }
  // A chain still waiting in a pause must not go on playing once the window is gone.
  FManager->AbandonMatch();
  SavePlacement();
  FUpdateCheck->Stop();
  QMainWindow::closeEvent(event);
}

}  // namespace zelvar
