// What the remote players send the master: greetings, joins, cuts, cards and answers. Each counts
// only from the seat, at the moment and with the value the table allows.
#include <algorithm>
#include <charconv>
#include <utility>

#include "core/uAcgPairs.h"
#include "protocol/uAcgMasterRole.h"

namespace zelvar {

namespace {

// For the log, which stays in English.
constexpr std::array<const char*, SeatCount + 1> SeatWords{"", "East", "South", "West", "North"};

// A number of a message; a value that is no number reads as the default.
int ReadIntOr(std::string_view text, int fallback) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

void TAcgMasterRole::ReceiveClientText(std::string_view text, TAcgConnection socket) {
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

void TAcgMasterRole::HandleClientMessage(std::string_view text, TAcgConnection socket) {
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

void TAcgMasterRole::HandleClientPair(std::string_view key, std::string_view value, int slot) {
  const TAcgConnection socket = Clients[slot].Socket;
  const TAcgSeat seat = Clients[slot].Seat;
  if (key == keys::Greeting && value == keys::Yes) {
    if (!Clients[slot].Greeted && seat == 0 && FServer)
      FServer->SetDeadline(socket, FManager.Network.SeatLimit.value_or(SeatLimitMs));
    Clients[slot].Greeted = true;
    SendToClient(MakePair(keys::Greeting, keys::Yes), socket);
    SendHistory();
  } else if (key == keys::Join) {
    JoinRequest(value, slot);
  } else if (key == keys::PlayerName && seat == 0) {
    Clients[slot].Name = CleanPlayerName(value);
  } else if (seat == 0) {
    AddLog("Ma0021 - ignored from a player without a seat");
  } else if (key == keys::Leaving && value == keys::Yes) {
    Clients[slot].Leaving = true;
  } else if (key == keys::RefreshMe && value == keys::Yes) {
    // A client that lost a text is sent the whole table again.
    ClientTexts[slot].clear();
    FSentTables[slot].Known = false;
    SyncRemotePlayers();
  } else if (key == keys::CutDeck) {
    const int position = ReadIntOr(value, 1);
    const bool inDeck = position >= 1 && position <= CardsInDeck;
    if (!inDeck || !FManager.Turns().PlayerCuts(seat, position)) AddLog("Ma0021 - cut refused");
  } else if (key == keys::Choice) {
    RemoteAnswer(ReadIntOr(value, 2), seat);
  } else if (key == keys::PlayCard) {
    RemotePlayCard(ReadIntOr(value, 0), seat);
  } else {
    AddLog("Ma0021 - ignored");
  }
}

void TAcgMasterRole::JoinRequest(std::string_view value, int slot) {
  if (Clients[slot].Seat != 0) {
    AddLog("Ma0021 - a second seat refused");
    return;
  }
  const std::string password =
      WirePassword(FManager.Network.Password()) + std::string(keys::JoinSeatMark);
  const bool rightPassword =
      value.size() == password.size() + 1 && value.substr(0, password.size()) == password;
  const std::string& key = Clients[slot].Key;
  // A player coming back after a drop takes its own seat again, whichever it asked for.
  if (const TAcgSeat kept = SeatKeptFor(key); rightPassword && kept != 0) {
    AddLog(std::string("Ma0018 - back at ") + SeatWords[kept], true);
    GrantSeat(slot, kept);
    return;
  }
  for (const auto& [seat, digit] : JoinSeatDigits) {
    if (value != password + digit) continue;
    if (IsRemoteSeat(seat) || IsKeptFromOthers(seat, key)) break;
    GrantSeat(slot, seat);
    return;
  }
  // The right password with a seat that is not free, or a wrong one: the player is told which.
  RefuseJoin(slot, rightPassword ? TAcgJoinRefusal::SeatTaken : TAcgJoinRefusal::WrongPassword);
}

void TAcgMasterRole::GrantSeat(int slot, TAcgSeat seat) {
  TAcgClient& client = Clients[slot];
  client.Seat = seat;
  FKept[seat] = {};
  if (FServer) FServer->SetDeadline(client.Socket, 0);
  const auto granted = std::find_if(JoinSeatDigits.begin(), JoinSeatDigits.end(),
                                    [seat](const auto& pair) { return pair.first == seat; });
  SendToClient(MakePair(keys::SeatGranted, std::string(1, granted->second)), client.Socket);
  AddLog(std::string("Ma0018 - joined ") + SeatWords[seat] + " - " + client.Name, true);
  if (!client.Name.empty()) {
    client.NameBefore = FManager.GetSeatName(seat);
    FManager.SeatNames[seat] = client.Name;
    // Every player's table shows the name from the match block on.
    SendHistory();
  }
  AnnounceTable();
  // A player who comes back mid-deal is sent the whole table.
  FManager.RefreshTable(true);
}

void TAcgMasterRole::KeepSeat(const TAcgClient& gone) {
  if (gone.Key.empty()) return;
  const TAcgSeat seat = gone.Seat;
  const int limit = FManager.Network.KeptSeatLimit.value_or(KeptSeatMs);
  FKept[seat] = {gone.Key, std::chrono::steady_clock::now() + std::chrono::milliseconds(limit)};
  AddLog(std::string("Ma0019 - ") + SeatWords[seat] + " kept for the player's return", true);
}

bool TAcgMasterRole::IsKeptFromOthers(TAcgSeat seat, const std::string& key) const {
  const TAcgKeptSeat& kept = FKept[seat];
  return !kept.Key.empty() && kept.Key != key && std::chrono::steady_clock::now() < kept.Until;
}

TAcgSeat TAcgMasterRole::SeatKeptFor(const std::string& key) const {
  if (key.empty()) return 0;
  const auto now = std::chrono::steady_clock::now();
  for (const auto& [seat, digit] : JoinSeatDigits) {
    if (FKept[seat].Key == key && now < FKept[seat].Until && !IsRemoteSeat(seat)) return seat;
  }
  return 0;
}

void TAcgMasterRole::RemoteAnswer(int answer, TAcgSeat seat) {
  if (FQuestion.Seat != seat || !FQuestion.Answer || !FQuestion.Offered(answer)) {
    AddLog("Ma0021 - answer refused");
    return;
  }
  const TAcgRemoteQuestion question = std::move(FQuestion);
  FQuestion = {};
  question.Answer(answer);
}

void TAcgMasterRole::RemotePlayCard(int index, TAcgSeat seat) {
  AddLog("Ma0020");
  // The player names a card by where its own table shows it.
  const bool inDeck = index >= 1 && index <= CardsInDeck;
  const int card = inDeck ? ViewOrder(seat)[index] : index;
  const TAcgPile& cards = FManager.Cards;
  const bool own =
      inDeck ? cards[card].State == seat : card == -1 && FManager.StatePlay() == spTrex;
  if (!own || !FManager.Turns().PlayerPlays(card, seat)) AddLog("Ma0020 - play refused");
}

}  // namespace zelvar
