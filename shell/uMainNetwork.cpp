// Hosting and joining a game on the local network, and the Internet items, which only set the
// roles: that state has no transport.
#include <array>

#include "net/uCreateConnection.h"
#include "net/uJoinConnection.h"
#include "shell/uLagDialogs.h"
#include "shell/uMain.h"

namespace zelvar {

namespace {

// The seats of the join dialog's buttons: East, North, West.
constexpr std::array<TAcgSeat, 3> JoinSeats{scEast, scNorth, scWest};

TAcgSeat JoinSeatOf(int index) { return JoinSeats[index >= 0 && index < 3 ? index : 0]; }

}  // namespace

std::optional<QString> TfrmMain::AskCreatePassword() {
  return TfrmCreateConnection::Execute(this, [this](TfrmCreateConnection& dialog) {
    ApplyCreateTexts(FLag, dialog);
    dialog.SetPassword(FReg.ReadPasswordNetwork());
  });
}

std::optional<TJoinRequest> TfrmMain::AskJoin(bool internet) {
  const TAcgManager& m = *FManager;
  return TfrmJoinConnection::Execute(this, internet, [&](TfrmJoinConnection& dialog) {
    ApplyJoinTexts(FLag, dialog);
    dialog.SetSeatNames(QString::fromStdString(m.GetSeatName(scEast)),
                        QString::fromStdString(m.GetSeatName(scNorth)),
                        QString::fromStdString(m.GetSeatName(scWest)));
    dialog.SetPassword(FReg.ReadPasswordNetwork());
    dialog.SetSeatIndex(FReg.ReadIndexJoinPlay());
    dialog.SetAddress(internet ? FReg.ReadServerCode() : FReg.ReadServerIP());
  });
}

void TfrmMain::CreateNetworkGame() {
  const auto password = AskCreatePassword();
  if (!password) return;
  FReg.WritePasswordNetwork(*password);
  TAcgManager& m = *FManager;
  m.PortConnection = FReg.ReadPortNetwork();
  m.SetPassword(password->toStdString());
  m.SetStateConnection(scNetwork);
  m.SetTypeConnection(tcMaster);
  UpdateNetworkMenu(m.TypeConnection());
}

void TfrmMain::JoinNetworkGame() {
  const auto request = AskJoin(false);
  if (!request) return;
  FReg.WritePasswordNetwork(request->Password);
  FReg.WriteIndexJoinPlay(request->SeatIndex);
  FReg.WriteServerIP(request->Address);
  // The table becomes the master's: a game running here is kept in the settings first.
  if (IsGameRunning()) SaveGameToSettings();
  TAcgManager& m = *FManager;
  m.SetTypePlay(tpStandard);
  m.PortConnection = FReg.ReadPortNetwork();
  m.SetPassword(request->Password.toStdString());
  m.SetServerIP(request->Address.toStdString());
  m.JoinSeat = JoinSeatOf(request->SeatIndex);
  m.SetStateConnection(scNetwork);
  m.SetTypeConnection(tcClient);
  UpdateNetworkMenu(m.TypeConnection());
}

void TfrmMain::CloseNetworkGame() {
  TAcgManager& m = *FManager;
  const bool client = m.IsClient();
  m.CloseConnection();
  // A client has no game of its own to go on with.
  if (client) m.SetTypePlay(tpStandard);
}

void TfrmMain::CreateWebGame() {
  const auto password = AskCreatePassword();
  if (!password) return;
  TAcgManager& m = *FManager;
  m.WebCode = FReg.ReadGUIDWeb().toStdString();
  m.SetPassword(password->toStdString());
  m.SetStateConnection(scWeb);
  m.SetTypeConnection(tcMaster);
  FReg.WriteGUIDWeb(QString::fromStdString(m.WebCode));
  UpdateWebMenu(m.TypeConnection());
}

void TfrmMain::JoinWebGame() {
  const auto request = AskJoin(true);
  if (!request) return;
  TAcgManager& m = *FManager;
  m.SetPassword(request->Password.toStdString());
  m.SetServerIP(request->Address.toStdString());
  m.JoinSeat = JoinSeatOf(request->SeatIndex);
  m.SetStateConnection(scWeb);
  m.SetTypeConnection(tcClient);
  UpdateWebMenu(m.TypeConnection());
}

void TfrmMain::CloseWebGame() { FManager->CloseWebConnection(); }

}  // namespace zelvar
