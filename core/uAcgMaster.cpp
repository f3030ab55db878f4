// Network play, the roles and the master's side: the slots of the remote players, their seats,
// the state texts sent to them and every message they send. The master trusts no client: a
// message counts only from the seat, at the moment and with the value the table allows.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <unordered_set>
#include <utility>

#include "uAcgCodePage.h"
#include "uAcgManager.h"
#include "uAcgPairs.h"
#include "uAcgTableNotice.h"

namespace zelvar {

namespace {

// Logs are for reading after a game, not an archive: past this they keep their newer half.
constexpr std::size_t MaxSentLog = 256u << 10;
// The seats a remote player may ask for, with the digit its join request names them by.
constexpr std::array<std::pair<TAcgSeat, char>, 3> JoinSeats{
    {{scEast, '1'}, {scNorth, '4'}, {scWest, '3'}}};
// For the log, which stays in English.
constexpr std::array<const char*, SeatCount + 1> SeatWords{"", "East", "South", "West", "North"};

// A number of a message; a value that is no number reads as the default.
int ReadIntOr(std::string_view text, int fallback) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void Erase(std::string& text, std::string_view what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
}

}  // namespace

std::string WithoutMarkers(std::string text) {
  // Erasing one marker can join the halves of another around it.
  std::size_t size = 0;
  while (size != text.size()) {
    size = text.size();
    Erase(text, MessageDelimiter);
    Erase(text, ClearMarker);
  }
  return text;
}

std::string WirePassword(std::string_view password) {
  std::string safe(password);
  std::erase(safe, ';');
  // Compared as it arrives: characters without a form in the code page travel as "?".
  return FromWire(ToWire(WithoutMarkers(safe)));
}

std::string CleanPlayerName(std::string_view name) {
  std::string safe = WithoutMarkers(std::string(name));
  std::erase_if(safe, [](char c) { return c == ';' || (static_cast<unsigned char>(c) < ' '); });
  return CutSeatName(Trimmed(safe));
}

// --- Roles

void TAcgManager::SetTypeConnection(TAcgTypeConnection type) {
  FTypeConnection = type;
  ResetClientTexts();
  if (StateConnection == scNetwork) OpenConnection();
}

void TAcgManager::OpenConnection() {
  AddLog("Ma0017");
  LocalAddress.clear();
  RetireSockets();
  ++FConnectionToken;
  switch (FTypeConnection) {
    case tcNone: CloseConnection(); return;
    case tcMaster: ListenAsMaster(); break;
    case tcClient: ConnectAsClient(); break;
  }
  DoRefreshDrawEvent();
}

void TAcgManager::ListenAsMaster() {
  for (int slot = 1; slot <= ClientSlots; ++slot) Clients[slot] = {};
  for (auto& tail : FClientTails) tail.clear();
  FStrangers.clear();
  FNotice.clear();
  FServer = FHost.NewServerSocket();
  if (!FServer || !FServer->Open(PortConnection)) {
    ShowAcgMessage(Text(TAcgText::OpenPortError));
    CloseConnection();
    return;
  }
  LocalAddress = FServer->LocalAddress();
  const std::uint64_t token = FConnectionToken;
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
  AnnounceTable();
}

void TAcgManager::CloseConnection() {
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
  FTypeConnection = tcNone;
  RetireSockets();
  ++FConnectionToken;
  for (auto& tail : FClientTails) tail.clear();
  FClientUp = false;
  HasSeat = false;
  LocalAddress.clear();
  for (const TAcgSeat seat : seats) HandOverLeaverSeat(seat);
  FQuestion = {};
  DoRefreshDrawEvent();
  if (OnTypeConnectionEvent) OnTypeConnectionEvent(tcNone);
}

void TAcgManager::CloseWebConnection() {
  FTypeConnection = tcNone;
  DoRefreshDrawEvent();
  if (OnTypeConnectionEvent) OnTypeConnectionEvent(tcNone);
}

void TAcgManager::RetireSockets() {
  // A socket may be closed from inside one of its own callbacks: it is kept alive until the
  // next one is retired.
  if (FServer) {
    FServer->Close();
    FRetiredServer = std::move(FServer);
  }
  if (FClient) {
    FClient->Close();
    FRetiredClient = std::move(FClient);
  }
}

// --- Slots

void TAcgManager::AddClient(TAcgConnection socket) {
  AddLog("Ma0018");
  int connected = 0;
  int free = 0;
  for (int slot = ClientSlots; slot >= 1; --slot) {
    if (Clients[slot].Connected)
      ++connected;
    else
      free = slot;
  }
  if (FServer) FServer->SetDeadline(socket, GreetingLimit);
  // A fourth connection is told the table is full once it speaks, and closed.
  if (free == 0 || connected >= ClientSlots) {
    FStrangers.push_back(socket);
    return;
  }
  Clients[free] = {};
  Clients[free].Number = connected;
  Clients[free].Connected = true;
  Clients[free].Socket = socket;
  ClientTexts[free].clear();
  FSentTables[free].Known = false;
  FClientTails[free].clear();
}

void TAcgManager::RemoveClient(TAcgConnection socket) {
  std::erase(FStrangers, socket);
  const int slot = FindClientSlot(socket);
  if (slot < 0) return;
  AddLog("Ma0019");
  const TAcgClient gone = Clients[slot];
  Clients[slot] = {};
  ClientTexts[slot].clear();
  FSentTables[slot].Known = false;
  FClientTails[slot].clear();
  for (auto& client : Clients) {
    if (client.Connected && client.Number > gone.Number) --client.Number;
  }
  // The seat goes back to the name it had, for the master's table and every player's.
  GiveSeatNameBack(gone);
  if (gone.Seat != 0 && !gone.Name.empty()) SendHistory();
  AnnounceTable();
  RefreshTable(true);
  if (gone.Seat != 0) HandOverLeaverSeat(gone.Seat);
}

int TAcgManager::FindClientSlot(TAcgConnection socket) const {
  for (int slot = 1; slot <= ClientSlots; ++slot) {
    if (Clients[slot].Connected && Clients[slot].Socket == socket) return slot;
  }
  return -1;
}

TAcgConnection TAcgManager::GetSeatSocket(TAcgSeat seat) const {
  for (int slot = 1; slot <= ClientSlots; ++slot) {
    if (Clients[slot].Connected && Clients[slot].Seat == seat && seat != 0) {
      return Clients[slot].Socket;
    }
  }
  return -1;
}

void TAcgManager::GiveSeatNameBack(const TAcgClient& client) {
  if (client.Seat != 0 && !client.Name.empty()) SeatNames[client.Seat] = client.NameBefore;
}

void TAcgManager::ConnectionDeadline(TAcgConnection socket) {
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
  RefuseJoin(slot, TAcgJoinRefusal::NoSeatInTime);
}

void TAcgManager::TurnAway(TAcgConnection socket) {
  std::erase(FStrangers, socket);
  if (!FServer) return;
  AddLog("Ma0018 - the table is full, turned away", true);
  const std::string refusal =
      MakePair(keys::RefusalReason, IntText(static_cast<int>(TAcgJoinRefusal::TableFull))) +
      MakePair(keys::JoinRefused, keys::Yes);
  FServer->SendText(socket, refusal + std::string(MessageDelimiter));
  FServer->Disconnect(socket);
}

void TAcgManager::RefuseJoin(int slot, TAcgJoinRefusal reason) {
  const TAcgConnection socket = Clients[slot].Socket;
  // The reason goes first: a peer that does not know it closes on "56" alone.
  SendToClient(MakePair(keys::RefusalReason, IntText(static_cast<int>(reason))) +
                   MakePair(keys::JoinRefused, keys::Yes),
               socket);
  // Nothing more the connection says counts, even what came with the refused request.
  if (FServer) FServer->Disconnect(socket);
  RemoveClient(socket);
}

void TAcgManager::AnnounceTable() {
  if (!IsMaster() || !FServer) return;
  TAcgTableNotice notice;
  notice.Host = FServer->HostName();
  notice.Player = GetSeatName(scSouth);
  notice.Port = PortConnection;
  notice.Game = OfferedGame;
  for (const auto& [seat, digit] : JoinSeats) {
    if (!IsRemoteSeat(seat)) notice.FreeSeats += digit;
  }
  std::string text = WriteTableNotice(notice);
  if (text == FNotice) return;
  FNotice = std::move(text);
  FServer->Announce(FNotice);
}

void TAcgManager::HandOverLeaverSeat(TAcgSeat seat) {
  if (IsRemoteSeat(seat)) return;
  AddLog("Remote player left - " + GetSeatName(seat), true);
  if (FQuestion.Seat == seat && FQuestion.Answer) {
    const TAcgRemoteQuestion question = std::move(FQuestion);
    FQuestion = {};
    question.Answer(question.Computer());
    return;
  }
  if (FTurns.WaitingCutter() == seat) {
    FTurns.PlayerCuts(seat, DrawCutPosition());
    return;
  }
  if (FTurns.WaitingSeat() == seat) FTurns.Run([this] { FTurns.PlayOn(); });
}

// --- State texts

std::string TAcgManager::DiffClientText(const std::string& text, int slot) {
  std::string& last = ClientTexts[slot];
  SentLog += text;
  KeepLogShort(SentLog);
  if (last.empty()) {
    last = text;
    SentDiffLog += text;
    KeepLogShort(SentDiffLog);
    return text;
  }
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

void TAcgManager::KeepLogShort(std::string& log) {
  if (log.size() > MaxSentLog) log.erase(0, log.size() - MaxSentLog / 2);
}

void TAcgManager::SendToClient(const std::string& text, TAcgConnection socket) {
  const int slot = FindClientSlot(socket);
  if (slot < 0) return;
  const std::string sent = DiffClientText(text, slot);
  if (sent.empty() || StateConnection != scNetwork || !FServer) return;
  FServer->SendText(socket, WithoutMarkers(sent) + std::string(MessageDelimiter));
}

void TAcgManager::SendToAll(const std::string& text) {
  for (int slot = 1; slot <= ClientSlots; ++slot) {
    if (Clients[slot].Connected) SendToClient(text, Clients[slot].Socket);
  }
}

void TAcgManager::SendSeatState(TAcgSeat seat) {
  const TAcgConnection socket = GetSeatSocket(seat);
  const int slot = FindClientSlot(socket);
  if (socket < 0 || slot < 0) return;
  std::string sent = SeatTextUpdate(seat, FSentTables[slot]);
  SentLog += sent;
  KeepLogShort(SentLog);
  SentDiffLog += sent;
  KeepLogShort(SentDiffLog);
  if (StateConnection == scNetwork && FServer) {
    FServer->SendText(socket, WithoutMarkers(sent) + std::string(MessageDelimiter));
  }
  // The other messages are filtered against what was sent last, as the state text was.
  ClientTexts[slot] = std::move(sent);
  AddLog("Ma0014      - " + GetSeatName(seat));
}

void TAcgManager::SendRemoteTables() {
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

void TAcgManager::SendHistory() {
  if (!IsMaster()) return;
  SendToAll(BuildHistoryText());
  AddLog("Ma0034");
}

void TAcgManager::AskRemoteChoice(TAcgRemoteQuestion question) {
  const TAcgConnection socket = GetSeatSocket(question.Seat);
  if (socket < 0) {
    question.Answer(question.Computer());
    return;
  }
  FQuestion = std::move(question);
  // The player decides on the table as it stands now.
  SyncClients();
  SendToClient(MakePair(keys::Choice, keys::Yes), socket);
}

void TAcgManager::CancelRemoteChoices() {
  FQuestion = {};
  if (!IsMaster() || StateConnection != scNetwork || !FServer) return;
  for (int slot = 1; slot <= ClientSlots; ++slot) {
    if (Clients[slot].Connected) FServer->SendText(Clients[slot].Socket, std::string(ClearMarker));
  }
  ResetClientTexts();
  SentLog.clear();
  SentDiffLog.clear();
}

// --- Messages of the remote players

void TAcgManager::ReceiveClientText(std::string_view text, TAcgConnection socket) {
  const int slot = FindClientSlot(socket);
  if (slot < 0) {
    if (std::find(FStrangers.begin(), FStrangers.end(), socket) != FStrangers.end())
      TurnAway(socket);
    return;
  }
  // A pair cut by the end of a read is completed by the next one.
  std::string& tail = FClientTails[slot];
  tail.append(text);
  const auto end = tail.rfind(';');
  if (end == std::string::npos) {
    if (tail.size() <= MaxPendingText) return;
    AddLog("Ma0021 - no pair in " + std::to_string(tail.size()) + " bytes, disconnected", true);
    tail.clear();
    if (FServer) FServer->Disconnect(socket);
    return;
  }
  const std::string message = tail.substr(0, end + 1);
  tail.erase(0, end + 1);
  HandleClientMessage(message, socket);
}

void TAcgManager::HandleClientMessage(std::string_view text, TAcgConnection socket) {
  AddLog("Ma0021");
  const int slot = FindClientSlot(socket);
  if (slot < 0) return;
  std::string_view rest = Trimmed(text);
  // A pair may close the connection or end the match: the rest then has nobody to speak for.
  while (const auto pair = TakePair(rest)) {
    if (FindClientSlot(socket) != slot) return;
    HandleClientPair(Trimmed(pair->Key), pair->Value, slot);
  }
}

void TAcgManager::HandleClientPair(std::string_view key, std::string_view value, int slot) {
  const TAcgConnection socket = Clients[slot].Socket;
  const TAcgSeat seat = Clients[slot].Seat;
  if (key == keys::Greeting && value == keys::Yes) {
    if (!Clients[slot].Greeted && seat == 0 && FServer) FServer->SetDeadline(socket, SeatLimit);
    Clients[slot].Greeted = true;
    SendToClient(MakePair(keys::Greeting, keys::Yes), socket);
    SendHistory();
  } else if (key == keys::Join) {
    JoinRequest(value, slot);
  } else if (key == keys::PlayerName && seat == 0) {
    Clients[slot].Name = CleanPlayerName(value);
  } else if (seat == 0) {
    AddLog("Ma0021 - ignored from a player without a seat");
  } else if (key == keys::RefreshMe && value == keys::Yes) {
    // A client that lost a text is sent the whole table again.
    ClientTexts[slot].clear();
    FSentTables[slot].Known = false;
    SyncClients();
  } else if (key == keys::CutDeck) {
    const int position = ReadIntOr(value, 1);
    const bool inDeck = position >= 1 && position <= CardsInDeck;
    if (!inDeck || !FTurns.PlayerCuts(seat, position)) AddLog("Ma0021 - cut refused");
  } else if (key == keys::Choice) {
    RemoteAnswer(ReadIntOr(value, 2), seat);
  } else if (key == keys::PlayCard) {
    RemotePlayCard(ReadIntOr(value, 0), seat);
  } else {
    AddLog("Ma0021 - ignored");
  }
}

void TAcgManager::JoinRequest(std::string_view value, int slot) {
  const TAcgConnection socket = Clients[slot].Socket;
  if (Clients[slot].Seat != 0) {
    AddLog("Ma0021 - a second seat refused");
    return;
  }
  const std::string password = WirePassword(FPassword) + std::string(keys::JoinSeatMark);
  for (const auto& [seat, digit] : JoinSeats) {
    if (value != password + digit) continue;
    if (IsRemoteSeat(seat)) break;
    TAcgClient& client = Clients[slot];
    client.Seat = seat;
    if (FServer) FServer->SetDeadline(socket, 0);
    SendToClient(MakePair(keys::SeatGranted, std::string(1, digit)), socket);
    AddLog(std::string("Ma0018 - joined ") + SeatWords[seat] + " - " + client.Name, true);
    if (!client.Name.empty()) {
      client.NameBefore = GetSeatName(seat);
      SeatNames[seat] = client.Name;
      // Every player's table shows the name from the match block on.
      SendHistory();
    }
    AnnounceTable();
    RefreshTable(true);
    return;
  }
  // The right password with a seat that is not free, or a wrong one: the player is told which.
  const bool rightPassword =
      value.size() == password.size() + 1 && value.substr(0, password.size()) == password;
  RefuseJoin(slot, rightPassword ? TAcgJoinRefusal::SeatTaken : TAcgJoinRefusal::WrongPassword);
}

void TAcgManager::RemoteAnswer(int answer, TAcgSeat seat) {
  if (FQuestion.Seat != seat || !FQuestion.Answer || !FQuestion.Offered(answer)) {
    AddLog("Ma0021 - answer refused");
    return;
  }
  const TAcgRemoteQuestion question = std::move(FQuestion);
  FQuestion = {};
  question.Answer(answer);
}

void TAcgManager::RemotePlayCard(int index, TAcgSeat seat) {
  AddLog("Ma0020");
  // The player names a card by where its own table shows it.
  const bool inDeck = index >= 1 && index <= CardsInDeck;
  const int card = inDeck ? ViewOrder(seat)[index] : index;
  const bool own = inDeck ? Cards[card].State == seat : card == -1 && StatePlay() == spTrex;
  if (!own || !FTurns.PlayerPlays(card, seat)) AddLog("Ma0020 - play refused");
}

// --- Both roles

void TAcgManager::RefreshNetwork() {
  ResetClientTexts();
  if (IsMaster()) SyncClients();
  if (IsClient()) SendToMaster(MakePair(keys::RefreshMe, keys::Yes));
}

}  // namespace zelvar
