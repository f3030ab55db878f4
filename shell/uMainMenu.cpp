// The main menu: every command of the window with its shortcut, and the connection menus' states.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "protocol/uAcgWireRole.h"
#include "shell/uArWeb.h"
#include "shell/uMain.h"
#include "shell/uPlayerManager.h"
#include "shell/uProcessor.h"
#include "shell/uUpdate.h"

namespace zelvar {

namespace {

// Create and Join items: Tag 1 while their connection is open, when they close it instead.
constexpr char TagProperty[] = "Tag";

// An item that never got the property holds an invalid QVariant, which reads as 0, so a fresh
// Create or Join item counts as closed and its click opens a connection.
int TagOf(const QAction* item) { return item->property(TagProperty).toInt(); }

}  // namespace

// Finds items anywhere below the window by object name, including the title actions the menu
// lambda names and the actions AddItem parents to the window; the callers in this file use the
// result without a null check, so each name they pass must exist.
QAction* TfrmMain::MenuItem(const QString& name) const {
  return findChild<QAction*>(name, Qt::FindChildrenRecursively);
}

// Each item is owned by the window rather than by its menu, which is what lets MenuItem find it by
// name.
QAction* TfrmMain::AddItem(QMenu* menu, const char* name, const QString& caption,
                           const QKeySequence& shortcut) {
  auto* item = new QAction(caption, this);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcut(shortcut);
  // With no menu the action is added to the window itself, so its shortcut still fires while the
  // window is active, though no menu shows it.
  if (menu) {
    menu->addAction(item);
  } else {
    // Hidden commands still answer their shortcuts.
    addAction(item);
  }
  return item;
}

// The object names given here are the keys that MenuItem, ApplyLevel and the connection-menu
// updates look items up by, so renaming one here must be matched there.
void TfrmMain::BuildMenus() {
  // Both the QMenu and its title action get the name, so a search for QAction by the menu's name
  // reaches the title item.
  auto menu = [this](const char* name, const QString& title) {
    QMenu* m = menuBar()->addMenu(title);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
  };
  // The window is the connection's context, so each handler is dropped when the window goes.
  auto on = [this](QAction* item, auto handler) {
    connect(item, &QAction::triggered, this, handler);
  };
  // The style draws a shortcut against the menu's edge; in Arabic that edge is the reading end.
  menuBar()->setStyleSheet(QStringLiteral("QMenu { padding: 3px 6px; }"));

  QMenu* file = menu("FileMenu", QStringLiteral("File"));
  on(AddItem(file, "NewMenu", QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N)),
     [this] { StartNewGame(); });
  on(AddItem(file, "LoadMenu", QStringLiteral("Load"), QKeySequence(Qt::CTRL | Qt::Key_L)),
     [this] { LoadSavedGame(); });
  on(AddItem(file, "SaveMenu", QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S)),
     [this] { SaveGameToSettings(); });
  file->addSeparator();
  on(AddItem(file, "StatisticsMenu", QStringLiteral("Statistics"), QKeySequence(Qt::Key_F4)),
     [this] { ShowStatistics(); });
  file->addSeparator();
  on(AddItem(file, "OptionsMenu", QStringLiteral("Options"), QKeySequence(Qt::Key_F5)),
     [this] { ShowOptions(); });
  on(AddItem(file, "AppearanceMenu", QStringLiteral("Change Appearance"), QKeySequence(Qt::Key_F6)),
     [this] { ShowAppearance(); });
  file->addSeparator();
  // Close Game sets the standard type play directly, without ConfirmDiscard.
  on(AddItem(file, "CloseGamesMenu", QStringLiteral("Close Game")),
     [this] { FManager->SetTypePlay(tpStandard); });
  file->addSeparator();
  // Esc is this item's shortcut, so ExitOrEscape first rejects an open modal dialog, then
  // dismisses visible deal summaries, and only closes the window when neither was there.
  on(AddItem(file, "ExitMenu", QStringLiteral("Exit"), QKeySequence(Qt::Key_Escape)),
     [this] { ExitOrEscape(); });

  QMenu* types = menu("GameTypeMenu", QStringLiteral("Game Type"));
  // Games this suite does not have: kept for the game-type codes, never shown.
  AddItem(types, "SolitaireMenu", QStringLiteral("Solitaire"))->setVisible(false);
  // Hidden but still connected, so triggering it through MenuItem chooses gtColonization.
  QAction* colonization = AddItem(types, "ColonizationMenu", QStringLiteral("Colonization"));
  colonization->setVisible(false);
  on(colonization, [this] { ChooseGameType(gtColonization); });
  // One row per visible game type; SeparatorBefore groups the menu as the two Tarneeb 41 items,
  // then Tarneeb 63, then the two Trex items.
  const struct {
    const char* Name;
    const char* Caption;
    int Code;
    bool SeparatorBefore;
  } gameTypes[] = {
      {"Tarneeb41Menu", "Tarneeb 41", gtTarneeb41, false},
      {"TarneebCompany41Menu", "Tarneeb 41 Company", gtTarneeb41Company, false},
      {"TarneebCompany63Menu", "Tarneeb 63 Company", gtTarneeb63, true},
      {"TrexMenu", "Trex", gtTrex, true},
      {"TrexCompanyMenu", "Trex Company", gtTrexCompany, false},
  };
  for (const auto& type : gameTypes) {
    if (type.SeparatorBefore) types->addSeparator();
    QAction* item = AddItem(types, type.Name, QString::fromLatin1(type.Caption));
    // ChooseGameType calls ApplyGameType whether or not the change is confirmed, so the check Qt
    // toggles on the click is set again from the setting.
    item->setCheckable(true);
    // The code is copied into the lambda because the table is local to this method and gone by the
    // time the item is clicked.
    on(item, [this, code = type.Code] { ChooseGameType(code); });
  }

  QMenu* network = menu("NetworkMenu", QStringLiteral("Network"));
  // Refresh stays off until SetConnectionItems sees an open connection.
  QAction* refresh = AddItem(network, "RefreshNetworkMenu", QStringLiteral("Refresh"));
  refresh->setEnabled(false);
  on(refresh, [this] { RefreshNetwork(*FManager); });
  network->addSeparator();
  QAction* create = AddItem(network, "CreateNetworkMenu", QStringLiteral("Create Game"));
  // One item, two commands: Tag 1 means this table is the master, so the click closes the game
  // instead of creating another.
  on(create, [this, create] { TagOf(create) == 1 ? CloseNetworkGame() : CreateNetworkGame(); });
  QAction* join = AddItem(network, "JoinNetworkMenu", QStringLiteral("Join Game"));
  on(join, [this, join] { TagOf(join) == 1 ? CloseNetworkGame() : JoinNetworkGame(); });

  // The same game through an Internet server: the items wait for the end of the start-up.
  QMenu* web = menu("WebMenu", QStringLiteral("Internet"));
  // The Internet items mirror the Network ones; LockConnectionMenus keeps them disabled until web
  // play is enabled.
  QAction* webRefresh = AddItem(web, "RefreshWebMenu", QStringLiteral("Refresh"));
  webRefresh->setEnabled(false);
  on(webRefresh, [this] { RefreshNetwork(*FManager); });
  web->addSeparator();
  QAction* webCreate = AddItem(web, "CreateWebMenu", QStringLiteral("Create Game"));
  on(webCreate, [this, webCreate] { TagOf(webCreate) == 1 ? CloseWebGame() : CreateWebGame(); });
  QAction* webJoin = AddItem(web, "JoinWebMenu", QStringLiteral("Join Game"));
  on(webJoin, [this, webJoin] { TagOf(webJoin) == 1 ? CloseWebGame() : JoinWebGame(); });
  // Enabled by UpdateWebMenu only while this table hosts an Internet game.
  QAction* copyCode = AddItem(web, "CopyCodeWebMenu", QStringLiteral("Copy Game Code"));
  copyCode->setEnabled(false);
  on(copyCode, [this] { CopyGameCode(); });

  QMenu* tools = menu("ToolsMenu", QStringLiteral("Tools"));
  on(AddItem(tools, "ShowdownMenu", QStringLiteral("Showdown"), QKeySequence(Qt::CTRL | Qt::Key_D)),
     [this] { ToggleShowdown(); });
  on(AddItem(tools, "RulesMenu", QStringLiteral("Rules")), [this] { ShowRules(); });
  on(AddItem(tools, "HintMenu", QStringLiteral("Hint"), QKeySequence(Qt::Key_H)),
     [this] { ShowHint(); });
  on(AddItem(tools, "UndoMenu", QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)),
     [this] { Undo(); });
  QAction* fullScreen =
      AddItem(tools, "FullScreenMenu", QStringLiteral("Full Screen"), QKeySequence(Qt::Key_F11));
  fullScreen->setCheckable(true);
  on(fullScreen, [this] { ToggleFullScreen(); });
  tools->addSeparator();
  // Named like the menu bar's menus, but hung under Tools.
  QMenu* levels = tools->addMenu(QStringLiteral("Level Select"));
  levels->setObjectName(QStringLiteral("LevelSelectMenu"));
  levels->menuAction()->setObjectName(QStringLiteral("LevelSelectMenu"));
  for (int n = 1; n <= LevelExpert; ++n) {
    // The bytes are kept in a named array so constData stays valid through the AddItem call, which
    // copies it into the object name ApplyLevel later builds the same way.
    const QByteArray name = QStringLiteral("Level%1Menu").arg(n).toLatin1();
    const QString caption =
        n == LevelExpert ? QStringLiteral("Expert") : QStringLiteral("Level %1").arg(n);
    QAction* item = AddItem(levels, name.constData(), caption);
    item->setCheckable(true);
    // The setting is written first because ApplyLevel reads the level back from it to set the
    // ticks, the manager's level and the Expert seats.
    on(item, [this, n] {
      FReg.WriteLevelGame(n);
      ApplyLevel();
    });
  }
  QAction* playerManager = AddItem(tools, "PlayerManagerMenu", QStringLiteral("Player Manager"));
  // Shown while hosting: who sits where, live.
  playerManager->setVisible(false);
  // The dialog gets a function rather than a list, so it can ask for the seats again while it is
  // open.
  on(playerManager, [this] { TfrmPlayerManager::Execute(this, [this] { return PlayerLines(); }); });

  QMenu* help = menu("HelpMenu", QStringLiteral("Help"));
  on(AddItem(help, "CheckUpdatesMenu", QStringLiteral("CHECK FOR UPDATES")),
     [this] { CheckForUpdates(); });
  on(AddItem(help, "LatestVersionMenu", QStringLiteral("LATEST VERSION")),
     [] { OpenLatestVersionPage(); });
  // The rules come with the program; the maker's site stays one command away.
  on(AddItem(help, "GameRulesMenu", QStringLiteral("Rules of the Games"), QKeySequence(Qt::Key_F1)),
     [this] { ShowGameRules(); });
  on(AddItem(help, "OnlineHelpMenu", QStringLiteral("Online Help")), [] { OpenHelpPage(); });
  AddItem(help, "ZKVWebsideMenu", QStringLiteral("ZKV Webside"));
  help->addSeparator();
  on(AddItem(help, "AboutMenu", QStringLiteral("About")), [this] { ShowAbout(); });

  // Hidden commands with no menu; they are reached only by their shortcuts.
  on(AddItem(nullptr, "Refresh551", QStringLiteral("Refresh55"),
             QKeySequence(Qt::CTRL | Qt::Key_F5)),
     [this] { FManager->DoRefreshDrawEvent(); });
  on(AddItem(nullptr, "MessageProcessorMenu", QStringLiteral("MessageProcessor"),
             QKeySequence(Qt::CTRL | Qt::Key_P)),
     [this] { TfrmProcessor::ShowLog(this, *FManager); });
  on(AddItem(nullptr, "MessageProcessorSend1", QStringLiteral("MessageProcessorSend"),
             QKeySequence(Qt::CTRL | Qt::Key_Y)),
     [this] { TfrmProcessor::ShowSent(this, *FManager); });
  on(AddItem(nullptr, "EnableWebMenu", QStringLiteral("EnableWeb"),
             QKeySequence(Qt::CTRL | Qt::Key_W)),
     [this] { SetWebEnabled(true); });
}

// One line per seat in the order East, South, West, North, for example "West: <name> (computer)".
QStringList TfrmMain::PlayerLines() const {
  const TAcgManager& m = *FManager;
  // Like the rest of the dialog, not translated.
  static const std::array<QString, 5> seatNames{QString(), QStringLiteral("East"),
                                                QStringLiteral("South"), QStringLiteral("West"),
                                                QStringLiteral("North")};
  QStringList lines;
  for (const TAcgSeat seat : {scEast, scSouth, scWest, scNorth}) {
    // South is always reported as this table; another seat is a network player when the manager
    // calls it remote, otherwise the computer.
    const QString where = seat == scSouth        ? QStringLiteral("this table")
                          : m.IsRemoteSeat(seat) ? QStringLiteral("network player")
                                                 : QStringLiteral("computer");
    lines << QStringLiteral("%1: %2 (%3)")
                 .arg(seatNames[seat], QString::fromStdString(m.GetSeatName(seat)), where);
  }
  return lines;
}

// The item's Tag holds the showdown state: 0 becomes 1 and back, starting from 0, so the first
// press turns the showdown on; the caption changes only when the language has one for that state.
void TfrmMain::ToggleShowdown() {
  QAction* item = MenuItem(QStringLiteral("ShowdownMenu"));
  const int tag = TagOf(item) == 1 ? 0 : 1;
  item->setProperty(TagProperty, tag);
  if (const auto caption = FLag.MenuCaption(u"ShowdownMenu", tag)) item->setText(*caption);
  FTable->SetShowdown(tag == 1);
}

// Enabling recomputes the Internet items from the current connection; disabling turns off Refresh,
// Create and Join but leaves Copy Game Code as it is.
void TfrmMain::SetWebEnabled(bool flag) {
  WebEnabled = flag;
  if (flag) {
    UpdateWebMenu(FManager->TypeConnection());
    return;
  }
  for (const char* name : {"RefreshWebMenu", "CreateWebMenu", "JoinWebMenu"}) {
    MenuItem(QString::fromLatin1(name))->setEnabled(false);
  }
}

// For tcMaster: Create gets Tag 1 and stays enabled, Join is disabled, Refresh is on and the
// Player Manager shows; for tcClient the roles swap; for tcNone both tags are 0, both items are
// enabled and Refresh is off.
void TfrmMain::SetConnectionItems(QAction* create, QAction* join, QAction* refresh,
                                  TAcgTypeConnection type) {
  create->setProperty(TagProperty, type == tcMaster ? 1 : 0);
  join->setProperty(TagProperty, type == tcClient ? 1 : 0);
  create->setEnabled(type != tcClient);
  join->setEnabled(type != tcMaster);
  refresh->setEnabled(type != tcNone);
  // A master on either network manages its players.
  MenuItem(QStringLiteral("PlayerManagerMenu"))->setVisible(type == tcMaster);
}

void TfrmMain::UpdateNetworkMenu(TAcgTypeConnection type) {
  QAction* create = MenuItem(QStringLiteral("CreateNetworkMenu"));
  QAction* join = MenuItem(QStringLiteral("JoinNetworkMenu"));
  SetConnectionItems(create, join, MenuItem(QStringLiteral("RefreshNetworkMenu")), type);
  // Locking runs after the items are set, so its disabling overrides the enabling just done; the
  // captions are taken last, from the fresh tags.
  LockConnectionMenus(type);
  create->setText(FLag.CreateItemText(TagOf(create)));
  join->setText(FLag.JoinItemText(TagOf(join)));
}

void TfrmMain::UpdateWebMenu(TAcgTypeConnection type) {
  QAction* create = MenuItem(QStringLiteral("CreateWebMenu"));
  QAction* join = MenuItem(QStringLiteral("JoinWebMenu"));
  SetConnectionItems(create, join, MenuItem(QStringLiteral("RefreshWebMenu")), type);
  MenuItem(QStringLiteral("CopyCodeWebMenu"))
      ->setEnabled(type == tcMaster && FManager->StateConnection == scWeb);
  LockConnectionMenus(type);
  create->setText(FLag.CreateItemText(TagOf(create)));
  join->setText(FLag.JoinItemText(TagOf(join)));
}

// Only ever disables items: while an Internet connection is open the Network items are all off,
// and while a non-Internet connection is open, or web play is not enabled, the Internet items are
// off.
void TfrmMain::LockConnectionMenus(TAcgTypeConnection type) {
  const bool web = FManager->StateConnection == scWeb;
  if (web && type != tcNone) {
    for (const char* name : {"RefreshNetworkMenu", "CreateNetworkMenu", "JoinNetworkMenu"}) {
      MenuItem(QString::fromLatin1(name))->setEnabled(false);
    }
  }
  // Here !web with an open connection means the open connection is not the Internet one.
  if ((!web && type != tcNone) || !WebEnabled) {
    for (const char* name : {"RefreshWebMenu", "CreateWebMenu", "JoinWebMenu"}) {
      MenuItem(QString::fromLatin1(name))->setEnabled(false);
    }
  }
}

}  // namespace zelvar
