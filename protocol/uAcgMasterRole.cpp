// The master's role: entering and leaving it, the slots of the remote players and the state
// texts sent to them.
#include "protocol/uAcgMasterRole.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>
#include <utility>

#include "core/uAcgPairs.h"
#include "protocol/uAcgTableNotice.h"

namespace zelvar {

namespace {

// Logs are for reading after a game, not an archive: past this they keep their newer half.
constexpr std::size_t MaxSentLog = 256u << 10;

// Cutting to half the limit rather than to the limit lets many appends pass before the next erase.
// For example, a log of 300 KiB (307200 bytes) drops its oldest 176128 bytes and keeps the newest
// 131072.
void KeepLogShort(std::string& log) {
  if (log.size() > MaxSentLog) log.erase(0, log.size() - MaxSentLog / 2);
}

}  // namespace

// dynamic_cast yields null both when the manager holds no role and when its role is of another
// kind.
TAcgMasterRole* MasterOf(TAcgManager& manager) {
  return dynamic_cast<TAcgMasterRole*>(manager.Role());
}

const TAcgMasterRole* MasterOf(const TAcgManager& manager) {
  return dynamic_cast<const TAcgMasterRole*>(manager.Role());
}

// --- The role

TAcgMasterRole::~TAcgMasterRole() { Retire(); }

// Bumping the token before listening makes every callback still bound to an earlier server do
// nothing.
void TAcgMasterRole::Open() {
  FLocalAddress.clear();
  RetireSockets();
  ++FConnectionToken;
  ListenAsMaster();
}

// All per-connection state is reset before the new server opens, so no slot, tail or kept seat
// outlives the listening session it came from.
void TAcgMasterRole::ListenAsMaster() {
  for (int slot = 1; slot <= ClientSlots; ++slot) Clients[slot] = {};
  for (auto& tail : FClientTails) tail.clear();
  FKept = {};
  FStrangers.clear();
  FNotice.clear();
  FServer = FManager.Host().NewServerSocket();
  // On a failed open, the role shows the error and closes the connection without installing any
  // callbacks.
  if (!FServer || !FServer->Open(FManager.Network.Port)) {
    FManager.ShowAcgMessage(FManager.Text(TAcgText::OpenPortError));
    FManager.CloseConnection();
    return;
  }
  FLocalAddress = FServer->LocalAddress();
  const std::uint64_t token = FConnectionToken;
  // Each callback captured the token current at listen time. After Open, Close or Retire moves the
  // counter, a late event from the retired socket is dropped here.
  FServer->OnClientConnect = [this, token](TAcgConnection c) {
    if (token == FConnectionToken) AddClient(c);
  };
  FServer->OnClientDisconnect = [this, token](TAcgConnection c) {
    if (token == FConnectionToken) RemoveClient(c);
  };
  FServer->OnClientRead = [this, token](TAcgConnection c, std::string_view text) {
    if (token == FConnectionToken) ReceiveClientText(text, c);
  };
  FServer->OnDeadline = [this, token](TAcgConnection c) {
    if (token == FConnectionToken) ConnectionDeadline(c);
  };
  // FNotice was cleared above, so this first announcement always goes out.
  AnnounceTable();
}

// Seats are collected and names given back before the slots are cleared, because both need the
// client records.
void TAcgMasterRole::Close() {
  // The seats of the remote players go back to the computer, which takes any action the game
  // waits for from them.
  std::vector<TAcgSeat> seats;
  for (int slot = 1; slot <= ClientSlots; ++slot) {
    if (Clients[slot].Connected && Clients[slot].Seat != 0) {
      seats.push_back(Clients[slot].Seat);
      GiveSeatNameBack(Clients[slot]);
    }
    Clients[slot] = {};
  }
  FStrangers.clear();
  FNotice.clear();
  RetireSockets();
  ++FConnectionToken;
  for (auto& tail : FClientTails) tail.clear();
  FLocalAddress.clear();
  // The slots are already empty here, so IsRemoteSeat is false for these seats and
  // HandOverLeaverSeat does not return early.
  for (const TAcgSeat seat : seats) HandOverLeaverSeat(seat);
  // Cleared only after the handover, which may itself answer a pending question for one of these
  // seats.
  FQuestion = {};
}

void TAcgMasterRole::Retire() {
  // A socket closed now raises nothing into the role.
  ++FConnectionToken;
  RetireSockets();
}

// Moving into FRetiredServer destroys the server retired before it, so at most one closed server
// waits at a time.
void TAcgMasterRole::RetireSockets() {
  // A socket may be closed from inside one of its own callbacks: it is kept alive until the
  // next one is retired.
  if (!FServer) return;
  FServer->Close();
  FRetiredServer = std::move(FServer);
}

// Only a master has remote seats, and only East through North count.
bool TAcgMasterRole::IsRemoteSeat(TAcgSeat seat) const {
  if (!FManager.IsMaster() || seat < scEast || seat > scNorth) return false;
  for (int slot = 1; slot <= ClientSlots; ++slot) {
    if (Clients[slot].Connected && Clients[slot].Seat == seat) return true;
  }
  return false;
}

// While a named remote player holds the seat, the new name is stored as the one the seat returns
// to when that player leaves.
bool TAcgMasterRole::HoldsSeatName(TAcgSeat seat, std::string_view name) {
  for (TAcgClient& client : Clients) {
    if (client.Connected && client.Seat == seat && !client.Name.empty()) {
      client.NameBefore = std::string(name);
      return true;
    }
  }
  return false;
}

// The connected slots hold distinct seats a remote player may take, and number the
// connections 0..n-1.
void TAcgMasterRole::AddBreaches(std::vector<std::string>& breaches) const {
  // Example: three connected slots numbered 0, 2 and 2 give "slot numbers" once for the duplicate,
  // then "slot numbers leave a gap" for 1. South is reported because it is never a slot's seat.
  int connected = 0;
  std::array<bool, ClientSlots> numbers{};
  TAcgPerSeat<bool> seats{};
  for (int slot = 1; slot <= ClientSlots; ++slot) {
    const TAcgClient& c = Clients[slot];
    if (!c.Connected) {
      if (c.Seat != 0) breaches.push_back("a closed slot keeps a seat");
      continue;
    }
    ++connected;
    if (c.Number < 0 || c.Number > ClientSlots - 1 || numbers[c.Number]) {
      breaches.push_back("slot numbers");
    } else {
      numbers[c.Number] = true;
    }
    if (c.Seat == 0) continue;
    if (c.Seat == scSouth || c.Seat > scNorth || seats[c.Seat]) breaches.push_back("slot seats");
    if (c.Seat <= scNorth) seats[c.Seat] = true;
  }
  for (int n = 0; n < connected; ++n) {
    if (!numbers[n]) breaches.push_back("slot numbers leave a gap");
  }
}

// --- Slots

void TAcgMasterRole::AddClient(TAcgConnection socket) {
  // Scanning downward leaves free at the lowest unconnected slot. The new client's Number is the
  // count already connected, which keeps numbers within 0..n-1.
  AddLog("Ma0018");
  int connected = 0;
  int free = 0;
  for (int slot = ClientSlots; slot >= 1; --slot) {
    if (Clients[slot].Connected)
      ++connected;
    else
      free = slot;
  }
  // Each new connection gets the greeting deadline, strangers included.
  if (FServer)
    FServer->SetDeadline(socket, FManager.Network.GreetingLimit.value_or(GreetingLimitMs));
  // A fourth connection is told the table is full once it speaks, and closed.
  if (free == 0 || connected >= ClientSlots) {
    FStrangers.push_back(socket);
    return;
  }
  Clients[free] = {};
  Clients[free].Number = connected;
  Clients[free].Connected = true;
  Clients[free].Socket = socket;
  // Asked now: a transport may forget the key once the connection is gone.
  Clients[free].Key = FServer ? FServer->PeerKey(socket) : std::string();
  ClientTexts[free].clear();
  FSentTables[free].Known = false;
  FClientTails[free].clear();
}

// The client is copied before its slot is reset, because everything after this works from the
// copy.
void TAcgMasterRole::RemoveClient(TAcgConnection socket) {
  std::erase(FStrangers, socket);
  const int slot = FindClientSlot(socket);
  if (slot < 0) return;
  AddLog("Ma0019");
  const TAcgClient gone = Clients[slot];
  Clients[slot] = {};
  ClientTexts[slot].clear();
  FSentTables[slot].Known = false;
  FClientTails[slot].clear();
  // Numbers above the leaver shift down to close the gap. For example, 0, 1, 2 with 1 leaving
  // becomes 0, 1.
  for (auto& client : Clients) {
    if (client.Connected && client.Number > gone.Number) --client.Number;
  }
  // A seat is kept for the dropped player's key unless the player announced it was leaving.
  if (gone.Seat != 0 && !gone.Leaving) KeepSeat(gone);
  // The seat goes back to the name it had, for the master's table and every player's.
  GiveSeatNameBack(gone);
  if (gone.Seat != 0 && !gone.Name.empty()) SendHistory();
  AnnounceTable();
  FManager.RefreshTable(true);
  // This runs last, once the slot is empty and the table refreshed, so the computer takes over the
  // seat.
  if (gone.Seat != 0) HandOverLeaverSeat(gone.Seat);
}

int TAcgMasterRole::FindClientSlot(TAcgConnection socket) const {
  for (int slot = 1; slot <= ClientSlots; ++slot) {
    if (Clients[slot].Connected && Clients[slot].Socket == socket) return slot;
  }
  return -1;
}

// Seat 0 never matches, so an unseated client has no seat socket.
TAcgConnection TAcgMasterRole::GetSeatSocket(TAcgSeat seat) const {
  for (int slot = 1; slot <= ClientSlots; ++slot) {
    if (Clients[slot].Connected && Clients[slot].Seat == seat && seat != 0) {
      return Clients[slot].Socket;
    }
  }
  return -1;
}

// NameBefore is only meaningful when the player sent a name, which is when GrantSeat stored it.
void TAcgMasterRole::GiveSeatNameBack(const TAcgClient& client) {
  if (client.Seat != 0 && !client.Name.empty()) FManager.SeatNames[client.Seat] = client.NameBefore;
}

// GrantSeat sets the deadline to 0, so a deadline here concerns a stranger or an unseated slot.
void TAcgMasterRole::ConnectionDeadline(TAcgConnection socket) {
  if (!FServer) return;
  if (std::erase(FStrangers, socket) != 0) {
    AddLog("Ma0018 - silent with the table full, disconnected", true);
    FServer->Disconnect(socket);
    return;
  }
  const int slot = FindClientSlot(socket);
  // A seated player may think as long as it likes.
  if (slot < 0 || Clients[slot].Seat != 0) return;
  if (!Clients[slot].Greeted) {
    AddLog("Ma0018 - no greeting in time, disconnected", true);
    FServer->Disconnect(socket);
    RemoveClient(socket);
    return;
  }
  AddLog("Ma0018 - no seat asked for in time, disconnected", true);
  // A greeted client that never asked for a seat is told why before being cut.
  RefuseJoin(slot, TAcgJoinRefusal::NoSeatInTime);
}

// The refusal goes straight to the server, because SendToClient drops sockets that have no slot.
void TAcgMasterRole::TurnAway(TAcgConnection socket) {
  std::erase(FStrangers, socket);
  if (!FServer) return;
  AddLog("Ma0018 - the table is full, turned away", true);
  const std::string refusal =
      MakePair(keys::RefusalReason, IntText(static_cast<int>(TAcgJoinRefusal::TableFull))) +
      MakePair(keys::JoinRefused, keys::Yes);
  FServer->SendText(socket, refusal + std::string(MessageDelimiter));
  FServer->Disconnect(socket);
}

// SendToClient runs before RemoveClient because it needs the slot to find the connection.
void TAcgMasterRole::RefuseJoin(int slot, TAcgJoinRefusal reason) {
  const TAcgConnection socket = Clients[slot].Socket;
  // The reason goes first: a peer that does not know it closes on "56" alone.
  SendToClient(MakePair(keys::RefusalReason, IntText(static_cast<int>(reason))) +
                   MakePair(keys::JoinRefused, keys::Yes),
               socket);
  // Nothing more the connection says counts, even what came with the refused request.
  if (FServer) FServer->Disconnect(socket);
  // Both callers refuse only unseated slots, so no seat is kept or handed over here.
  RemoveClient(socket);
}

// The empty key makes any unexpired kept seat count as taken. The notice is sent only when its
// text differs from the last one announced.
void TAcgMasterRole::AnnounceTable() {
  if (!FManager.IsMaster() || !FServer) return;
  TAcgTableNotice notice;
  notice.Host = FServer->HostName();
  notice.Player = FManager.GetSeatName(scSouth);
  notice.Port = FManager.Network.Port;
  notice.Game = FManager.Network.OfferedGame;
  for (const auto& [seat, digit] : JoinSeatDigits) {
    if (!IsRemoteSeat(seat) && !IsKeptFromOthers(seat, {})) notice.FreeSeats += digit;
  }
  std::string text = WriteTableNotice(notice);
  if (text == FNotice) return;
  FNotice = std::move(text);
  FServer->Announce(FNotice);
}

// The seat goes back to the computer only if no remote player holds it. The checks run in order: a
// pending question first, then a waiting cut, then a waiting play.
void TAcgMasterRole::HandOverLeaverSeat(TAcgSeat seat) {
  if (IsRemoteSeat(seat)) return;
  AddLog("Remote player left - " + FManager.GetSeatName(seat), true);
  if (FQuestion.Seat == seat && FQuestion.Answer) {
    const TAcgRemoteQuestion question = std::move(FQuestion);
    FQuestion = {};
    // The question is moved out and FQuestion cleared before answering, so an answer that asks a
    // new question is not wiped afterward.
    question.Answer(question.Computer());
    return;
  }
  TAcgTurns& turns = FManager.Turns();
  if (turns.WaitingCutter() == seat) {
    turns.PlayerCuts(seat, FManager.DrawCutPosition());
    return;
  }
  if (turns.WaitingSeat() == seat) turns.Run([&turns] { turns.PlayOn(); });
}

// --- State texts

std::string TAcgMasterRole::BuildSeatText(TAcgSeat seat) const {
  return WriteSeatText(FManager, seat, ViewOrder(seat));
}

std::string TAcgMasterRole::SeatTextUpdate(TAcgSeat seat, TAcgSentTable& sent) const {
  return WriteSeatUpdate(FManager, seat, ViewOrder(seat), sent);
}

// The texts are split into pairs ending in ';', and a trailing pair without one runs to the end of
// the text, since min(npos, size-1) takes the rest. Example: previous "a=1;b=2;" and new
// "a=1;b=3;" yield "b=3;".
std::string TAcgMasterRole::DiffClientText(const std::string& text, int slot) {
  std::string& last = ClientTexts[slot];
  SentLog += text;
  KeepLogShort(SentLog);
  if (last.empty()) {
    last = text;
    SentDiffLog += text;
    KeepLogShort(SentDiffLog);
    return text;
  }
  // The new text becomes the reference before the diff, so the next call compares against the full
  // text rather than what was sent.
  const std::string previous = std::exchange(last, text);
  std::unordered_set<std::string_view> sent;
  for (std::string_view rest = previous; !rest.empty();) {
    const auto end = std::min(rest.find(';'), rest.size() - 1);
    sent.insert(rest.substr(0, end + 1));
    rest.remove_prefix(end + 1);
  }
  std::string kept;
  for (std::string_view rest = text; !rest.empty();) {
    const auto end = std::min(rest.find(';'), rest.size() - 1);
    const std::string_view pair = rest.substr(0, end + 1);
    rest.remove_prefix(end + 1);
    const std::string_view key = pair.substr(0, pair.find('='));
    // These make the client set its game and contract and redraw, changed or not.
    const bool always = key == keys::TypePlay || key == keys::StatePlay || key == keys::EndOfState;
    if (!sent.contains(pair)) kept += pair;
    if (always) kept += pair;
  }
  SentDiffLog += kept;
  KeepLogShort(SentDiffLog);
  return kept;
}

// With nothing remembered, the next text to each client goes whole.
void TAcgMasterRole::ForgetSentTables() {
  for (auto& text : ClientTexts) text.clear();
  for (auto& table : FSentTables) table.Known = false;
}

// When every pair matches what was last sent, nothing is sent.
void TAcgMasterRole::SendToClient(const std::string& text, TAcgConnection socket) {
  const int slot = FindClientSlot(socket);
  if (slot < 0) return;
  const std::string sent = DiffClientText(text, slot);
  if (sent.empty() || !FServer) return;
  FServer->SendText(socket, WithoutMarkers(sent) + std::string(MessageDelimiter));
}

void TAcgMasterRole::SendToAll(const std::string& text) {
  for (int slot = 1; slot <= ClientSlots; ++slot) {
    if (Clients[slot].Connected) SendToClient(text, Clients[slot].Socket);
  }
}

// The incremental update replaces DiffClientText here. Storing it as the last text keeps later
// diffs of other messages consistent with it.
void TAcgMasterRole::SendSeatState(TAcgSeat seat) {
  const TAcgConnection socket = GetSeatSocket(seat);
  const int slot = FindClientSlot(socket);
  if (socket < 0 || slot < 0) return;
  std::string sent = SeatTextUpdate(seat, FSentTables[slot]);
  SentLog += sent;
  KeepLogShort(SentLog);
  SentDiffLog += sent;
  KeepLogShort(SentDiffLog);
  if (FServer) FServer->SendText(socket, WithoutMarkers(sent) + std::string(MessageDelimiter));
  // The other messages are filtered against what was sent last, as the state text was.
  ClientTexts[slot] = std::move(sent);
  AddLog("Ma0014      - " + FManager.GetSeatName(seat));
}

// The listener hears of the time only when at least one remote seat was sent its table.
void TAcgMasterRole::SendRemoteTables() {
  const auto start = std::chrono::steady_clock::now();
  bool sent = false;
  for (const TAcgSeat seat : {scEast, scWest, scNorth}) {
    if (!IsRemoteSeat(seat)) continue;
    SendSeatState(seat);
    sent = true;
  }
  if (!sent || !NetworkUpdateListener) return;
  const auto spent = std::chrono::steady_clock::now() - start;
  NetworkUpdateListener(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count());
}

void TAcgMasterRole::SyncRemotePlayers() {
  if (!FManager.IsMaster()) return;
  AddLog("Ma0016");
  FManager.RefreshTable(true);
}

void TAcgMasterRole::UpdateRemoteTables() {
  if (!FManager.IsMaster()) return;
  SendRemoteTables();
  // The game offered or South's name may have changed since the table was last announced.
  AnnounceTable();
}

void TAcgMasterRole::SendHistory() {
  if (!FManager.IsMaster()) return;
  SendToAll(FManager.BuildHistoryText());
  AddLog("Ma0034");
}

void TAcgMasterRole::AnnounceMatchOver(const std::string& winnerText) {
  if (FManager.IsMaster()) SendToAll(MakePair(keys::MatchOver, winnerText));
}

// With no connection at the asked seat, the computer answers at once and no question is kept.
void TAcgMasterRole::AskRemoteChoice(TAcgRemoteQuestion question) {
  const TAcgConnection socket = GetSeatSocket(question.Seat);
  if (socket < 0) {
    question.Answer(question.Computer());
    return;
  }
  FQuestion = std::move(question);
  // The player decides on the table as it stands now.
  SyncRemotePlayers();
  SendToClient(MakePair(keys::Choice, keys::Yes), socket);
}

// The clear marker bypasses the diff filter. The remembered texts are then forgotten so that the
// next state goes out whole.
void TAcgMasterRole::CancelRemoteChoices() {
  FQuestion = {};
  if (!FManager.IsMaster() || !FServer) return;
  for (int slot = 1; slot <= ClientSlots; ++slot) {
    if (Clients[slot].Connected) FServer->SendText(Clients[slot].Socket, std::string(ClearMarker));
  }
  ForgetSentTables();
  SentLog.clear();
  SentDiffLog.clear();
}

}  // namespace zelvar
