// The manager's side of network play: entering and leaving a role, and what the game asks of the
// role it holds. Without one, the manager answers as a table that plays alone.
#include "uAcgNetwork.h"

#include <utility>

#include "uAcgManager.h"

namespace zelvar {

void TAcgNetworkSettings::SetServerIP(const std::string& value) {
  FServerIP = value.empty() ? "127.0.0.1" : value;
}

void TAcgNetworkSettings::SetPassword(const std::string& value) {
  FPassword = value.empty() ? "52846" : value;
}

std::unique_ptr<TAcgNetwork> TAcgHost::NewNetwork(TAcgManager&, TAcgTypeConnection) {
  return nullptr;
}

// --- Roles

void TAcgManager::SetTypeConnection(TAcgTypeConnection type) {
  FTypeConnection = type;
  if (type != tcNone && (!FNetwork || FNetwork->Kind() != type)) EnterRole(type);
  ForgetSentTables();
  // Both states have a transport: the host gives the LAN's sockets or the Internet relay's.
  OpenConnection();
}

void TAcgManager::EnterRole(TAcgTypeConnection kind) {
  // The role replaced may be the one whose callback is running: it is kept until the next.
  if (FNetwork) FNetwork->Retire();
  FRetiredNetwork = std::move(FNetwork);
  FNetwork = FHost.NewNetwork(*this, kind);
}

void TAcgManager::OpenConnection() {
  AddLog("Ma0017");
  if (FTypeConnection == tcNone) {
    CloseConnection();
    return;
  }
  if (FNetwork)
    FNetwork->Open();
  else
    NoNetwork();
  DoRefreshDrawEvent();
}

void TAcgManager::NoNetwork() {
  // A host without a network is one that answers no socket.
  if (IsMaster()) {
    ShowAcgMessage(Text(TAcgText::OpenPortError));
    CloseConnection();
    return;
  }
  CloseConnection();
  ShowAcgMessage(Text(TAcgText::CommunicationError));
}

void TAcgManager::CloseConnection() {
  // Left first: the computer that takes over a remote seat plays for a table that is alone.
  FTypeConnection = tcNone;
  if (FNetwork) FNetwork->Close();
  DoRefreshDrawEvent();
  if (OnTypeConnectionEvent) OnTypeConnectionEvent(tcNone);
}

// The Internet game ends as a LAN game does: its remote seats go back to the computer.
void TAcgManager::CloseWebConnection() { CloseConnection(); }

// --- What the game asks

bool TAcgManager::IsRemoteSeat(TAcgSeat seat) const {
  return FNetwork && FNetwork->IsRemoteSeat(seat);
}

TAcgSeat TAcgManager::OwnSeat() const { return FNetwork ? FNetwork->OwnSeat() : TAcgSeat(0); }

std::string TAcgManager::LocalAddress() const {
  return FNetwork ? FNetwork->LocalAddress() : std::string();
}

void TAcgManager::SyncRemotePlayers() {
  if (FNetwork) FNetwork->SyncRemotePlayers();
}

void TAcgManager::ForgetSentTables() {
  if (FNetwork) FNetwork->ForgetSentTables();
}

void TAcgManager::SendHistory() {
  if (FNetwork) FNetwork->SendHistory();
}

void TAcgManager::AskRemoteChoice(TAcgRemoteQuestion question) {
  if (FNetwork) {
    FNetwork->AskRemoteChoice(std::move(question));
    return;
  }
  question.Answer(question.Computer());
}

void TAcgManager::CancelRemoteChoices() {
  if (FNetwork) FNetwork->CancelRemoteChoices();
}

TAcgSeat TAcgManager::AskedSeat() const { return FNetwork ? FNetwork->AskedSeat() : TAcgSeat(0); }

}  // namespace zelvar
