// Hosting and joining a game on the local network or through an Internet server. Both states
// run the same master and client; only the sockets differ.
#include <QApplication>
#include <QClipboard>
#include <array>

#include "net/uArTableFinder.h"
#include "net/uCreateConnection.h"
#include "net/uJoinConnection.h"
#include "shell/uLagDialogs.h"
#include "shell/uMain.h"

namespace zelvar {

namespace {

// The seats of the join dialog's buttons: East, North, West.
constexpr std::array<TAcgSeat, 3> JoinSeats{scEast, scNorth, scWest};

TAcgSeat JoinSeatOf(int index) { return JoinSeats[index >= 0 && index < 3 ? index : 0]; }

constexpr int HighestPort = 65535;

// "address" or "address:port", as a listed game fills the field in; an IPv6 address, with its
// several colons, names no port.
std::pair<QString, int> SplitAddress(const QString& text, int defaultPort) {
  const int colon = text.lastIndexOf(QLatin1Char(':'));
  if (colon <= 0 || text.count(QLatin1Char(':')) != 1) return {text, defaultPort};
  bool number = false;
  const int port = text.mid(colon + 1).toInt(&number);
  if (!number || port < 1 || port > HighestPort) return {text, defaultPort};
  return {text.left(colon), port};
}

}  // namespace

std::optional<QString> TfrmMain::AskCreatePassword() {
  return TfrmCreateConnection::Execute(this, [this](TfrmCreateConnection& dialog) {
    ApplyCreateTexts(FLag, dialog);
    dialog.SetPassword(FReg.ReadPasswordNetwork());
  });
}

QList<TJoinTable> TfrmMain::JoinTables(const TArTableFinder& finder) const {
  const int port = FReg.ReadPortNetwork();
  QList<TJoinTable> tables;
  for (const TArTableSeen& seen : finder.Tables()) {
    const TAcgTableNotice& notice = seen.Notice;
    QStringList parts;
    const QString player = QString::fromStdString(notice.Player);
    const QString host = QString::fromStdString(notice.Host);
    parts << (player.isEmpty() ? host
              : host.isEmpty() ? player
                               : player + QStringLiteral(" @ ") + host);
    if (const QString game = FLag.GameTitle(notice.Game); !game.isEmpty()) parts << game;
    parts << FLag.Text(LagFreeSeats).arg(notice.FreeSeats.size());
    const QString address = notice.Port == port
                                ? seen.Address
                                : seen.Address + QLatin1Char(':') + QString::number(notice.Port);
    tables.push_back(
        {parts.join(QStringLiteral(" - ")), address, QString::fromStdString(notice.FreeSeats)});
  }
  return tables;
}

std::optional<TJoinRequest> TfrmMain::AskJoin(bool internet) {
  const TAcgManager& m = *FManager;
  // The games on the network are listed while the dialog is open.
  TArTableFinder finder;
  return TfrmJoinConnection::Execute(this, internet, [&](TfrmJoinConnection& dialog) {
    if (!internet) {
      finder.OnChanged = [this, &finder, &dialog] { dialog.SetTables(JoinTables(finder)); };
      finder.Listen();
    }
    ApplyJoinTexts(FLag, dialog);
    dialog.SetSeatNames(QString::fromStdString(m.GetSeatName(scEast)),
                        QString::fromStdString(m.GetSeatName(scNorth)),
                        QString::fromStdString(m.GetSeatName(scWest)));
    dialog.SetPassword(FReg.ReadPasswordNetwork());
    dialog.SetSeatIndex(FReg.ReadIndexJoinPlay());
    dialog.SetAddress(internet ? FReg.ReadServerCode() : FReg.ReadServerIP());
    dialog.SetRelay(FReg.ReadInternetServer());
  });
}

void TfrmMain::CreateNetworkGame() {
  const auto password = AskCreatePassword();
  if (!password) return;
  FReg.WritePasswordNetwork(*password);
  TAcgManager& m = *FManager;
  m.Network.Port = FReg.ReadPortNetwork();
  m.Network.OfferedGame = FReg.ReadTypeGames();
  m.Network.SetPassword(password->toStdString());
  m.SetStateConnection(scNetwork);
  m.SetTypeConnection(tcMaster);
  UpdateNetworkMenu(m.TypeConnection());
}

void TfrmMain::JoinNetworkGame() {
  const auto request = AskJoin(false);
  if (!request) return;
  FReg.WriteServerIP(request->Address);
  const auto [address, port] = SplitAddress(request->Address, FReg.ReadPortNetwork());
  JoinAs(*request, address, port, scNetwork);
  UpdateNetworkMenu(FManager->TypeConnection());
}

void TfrmMain::JoinAs(const TJoinRequest& request, const QString& address, int port,
                      TAcgStateConnection state) {
  FReg.WritePasswordNetwork(request.Password);
  FReg.WriteIndexJoinPlay(request.SeatIndex);
  // The table becomes the master's: a game running here is kept in the settings first.
  if (IsGameRunning()) SaveGameToSettings();
  TAcgManager& m = *FManager;
  m.SetTypePlay(tpStandard);
  m.Network.Port = port;
  m.Network.SetPassword(request.Password.toStdString());
  m.Network.SetServerIP(address.toStdString());
  m.Network.JoinSeat = JoinSeatOf(request.SeatIndex);
  // The other players see the name this player gave itself.
  m.Network.PlayerName = FReg.ReadTextSouth().toStdString();
  m.SetStateConnection(state);
  m.SetTypeConnection(tcClient);
}

void TfrmMain::WireNetwork() {
  FManager->OnTypePlayEvent = [this](TAcgTypePlay) { FollowMasterGame(); };
}

void TfrmMain::FollowMasterGame() {
  if (!FManager->IsClient() || !IsGameRunning()) return;
  const auto caption = FLag.GameCaption(LoadedGameType());
  if (caption && *caption != windowTitle()) ApplyGameType();
}

void TfrmMain::CloseNetworkGame() {
  TAcgManager& m = *FManager;
  const bool client = m.IsClient();
  m.CloseConnection();
  // A client has no game of its own to go on with.
  if (client) m.SetTypePlay(tpStandard);
}

TInternetLinkSettings TfrmMain::InternetLink(bool host) {
  QString key = host ? FReg.ReadInternetHostKey() : FReg.ReadInternetPlayerKey();
  if (key.isEmpty()) {
    // The host's key is its game code, and the player's its claim to a seat after a drop: both
    // are kept for the next game.
    key = NewInternetKey();
    if (host) {
      FReg.WriteInternetHostKey(key);
    } else {
      FReg.WriteInternetPlayerKey(key);
    }
  }
  return {FReg.ReadInternetServer(), FReg.ReadInternetCaFile(), key};
}

bool TfrmMain::RelayGiven(const QString& relay) {
  if (NamesRelay(relay)) return true;
  FManager->ShowAcgMessage(FLag.Text(LagNoInternetServer).toStdString());
  return false;
}

void TfrmMain::CreateWebGame() {
  std::optional<TCreateRequest> request;
  do {
    request = TfrmCreateConnection::ExecuteInternet(this, [this](TfrmCreateConnection& dialog) {
      ApplyCreateTexts(FLag, dialog);
      dialog.SetPassword(FReg.ReadPasswordNetwork());
      dialog.SetRelay(FReg.ReadInternetServer());
    });
    if (!request) return;
  } while (!RelayGiven(request->Relay));
  FReg.WritePasswordNetwork(request->Password);
  FReg.WriteInternetServer(request->Relay);
  TAcgManager& m = *FManager;
  m.Network.OfferedGame = FReg.ReadTypeGames();
  m.Network.SetPassword(request->Password.toStdString());
  m.SetStateConnection(scWeb);
  m.SetTypeConnection(tcMaster);
  if (m.IsMaster() && !m.LocalAddress().empty()) {
    // The code stands on the table; the notice says what to do with it.
    m.Network.WebCode = m.LocalAddress();
    FReg.WriteGUIDWeb(QString::fromStdString(m.Network.WebCode));
    new TTableNotice(FLag.Text(LagGameCodeShown).arg(QString::fromStdString(m.Network.WebCode)),
                     FLag.IsArabic(), FTable);
  }
  UpdateWebMenu(m.TypeConnection());
}

void TfrmMain::JoinWebGame() {
  std::optional<TJoinRequest> request;
  QString code;
  for (;;) {
    request = AskJoin(true);
    if (!request) return;
    code = GameCodeOf(request->Address);
    if (code.isEmpty()) {
      FManager->ShowAcgMessage(FLag.Text(LagNotGameCode).toStdString());
    } else if (RelayGiven(request->Relay)) {
      break;
    }
  }
  FReg.WriteServerCode(code);
  FReg.WriteInternetServer(request->Relay);
  JoinAs(*request, code, 0, scWeb);
  UpdateWebMenu(FManager->TypeConnection());
}

void TfrmMain::CopyGameCode() {
  const TAcgManager& m = *FManager;
  if (!m.IsMaster() || m.StateConnection != scWeb || m.LocalAddress().empty()) return;
  QApplication::clipboard()->setText(QString::fromStdString(m.LocalAddress()));
  new TTableNotice(FLag.Text(LagGameCodeCopied), FLag.IsArabic(), FTable);
}

void TfrmMain::CloseWebGame() { CloseNetworkGame(); }

}  // namespace zelvar
