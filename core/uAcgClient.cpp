// Network play, the client's side: it runs no game, mirrors the table the master sends and sends
// the person's cut, cards and choices as requests.
#include "uAcgManager.h"
#include "uAcgPairs.h"

namespace zelvar {

namespace {

char SeatDigit(TAcgSeat seat) { return static_cast<char>('0' + seat); }

// What the person is told when the master refuses the join; a master that gives no reason
// gets the old words.
TAcgText RefusalText(TAcgJoinRefusal reason) {
  switch (reason) {
    case TAcgJoinRefusal::TableFull: return TAcgText::TableFull;
    case TAcgJoinRefusal::WrongPassword: return TAcgText::WrongPassword;
    case TAcgJoinRefusal::SeatTaken: return TAcgText::SeatInUse;
    case TAcgJoinRefusal::NoSeatInTime: return TAcgText::NoSeatInTime;
    case TAcgJoinRefusal::None: break;
  }
  return TAcgText::SeatTaken;
}

TAcgJoinRefusal ReadRefusal(std::string_view value) {
  const std::int32_t code = ReadInt(value);
  const bool known = code >= static_cast<int>(TAcgJoinRefusal::TableFull) &&
                     code <= static_cast<int>(TAcgJoinRefusal::NoSeatInTime);
  return known ? static_cast<TAcgJoinRefusal>(code) : TAcgJoinRefusal::None;
}

}  // namespace

void TAcgManager::ConnectAsClient() {
  FClientUp = false;
  HasSeat = false;
  AssignedSeat = 0;
  FRefusal = TAcgJoinRefusal::None;
  FClient = FHost.NewClientSocket();
  if (!FClient) {
    ClientLost(false);
    return;
  }
  const std::uint64_t token = FConnectionToken;
  const auto current = [this, token] { return token == FConnectionToken; };
  FClient->OnConnect = [this, current] {
    if (!current()) return;
    FClientUp = true;
    SendToMaster(MakePair(keys::Greeting, keys::Yes));
    FClient->SetDeadline(AnswerLimit);
  };
  FClient->OnDeadline = [this, current] {
    if (current()) MasterSilent();
  };
  FClient->OnDisconnect = [this, current] {
    if (current()) ClientLost(FClientUp);
  };
  FClient->OnError = [this, current](TAcgSocketError) {
    if (current()) ClientLost(FClientUp);
  };
  FClient->OnReadString = [this, current](std::string_view text) {
    if (current()) HandleMasterMessage(text);
  };
  FClient->OnClearString = [this, current] {
    if (current()) ClientClear();
  };
  FClient->Open(ServerIP(), PortConnection);
}

void TAcgManager::ClientLost(bool wasUp) {
  CloseConnection();
  // A join that never reached the master must not look joined; a master that went away leaves
  // the person on the start page.
  ShowAcgMessage(Text(wasUp ? TAcgText::MasterLeft : TAcgText::CommunicationError));
  if (wasUp) SetTypePlay(tpStandard);
}

void TAcgManager::MasterSilent() {
  AddLog("Ma0022 - the master did not answer", true);
  CloseConnection();
  ShowAcgMessage(Text(TAcgText::MasterSilent));
}

void TAcgManager::SendToMaster(const std::string& text) {
  if (StateConnection != scNetwork || !FClient || !IsClient()) return;
  FClient->SendText(WithoutMarkers(text));
}

void TAcgManager::SendJoin() {
  // The name comes first, so that the master has it when it grants the seat.
  const std::string name = CleanPlayerName(PlayerName);
  const std::string namePair = name.empty() ? std::string() : MakePair(keys::PlayerName, name);
  SendToMaster(namePair +
               MakePair(keys::Join, WirePassword(FPassword) + std::string(keys::JoinSeatMark) +
                                        SeatDigit(JoinSeat)));
  if (FClient) FClient->SetDeadline(AnswerLimit);
}

void TAcgManager::SendCut(int position) {
  AddLog("Ma0008");
  SendToMaster(MakePair(keys::CutDeck, IntText(position)));
}

bool TAcgManager::RequestPlayCard(int index) {
  AddLog("Ma0011");
  const bool inDeck = index >= 1 && index <= CardsInDeck;
  if (!inDeck && FTypePlay != tpTrex) {
    AddLog("Mes 008 - " + std::to_string(index));
    return false;
  }
  const TAcgSeat seat = inDeck ? TAcgSeat(Cards[index].State) : AssignedSeat;
  if (!HasSeat || seat != AssignedSeat || !CheckPlay(*this, index, seat)) return false;
  SendToMaster(MakePair(keys::PlayCard, IntText(index)));
  return true;
}

void TAcgManager::HandleMasterMessage(std::string_view text) {
  AddLog("Ma0022");
  const std::uint64_t token = FConnectionToken;
  FStateIndex = 0;
  while (const auto pair = TakePair(text)) {
    const auto [key, value] = *pair;
    if (key == keys::Greeting && value == keys::Yes) {
      SendJoin();
    } else if (key == keys::Choice) {
      AnswerRemoteChoice();
    } else if (key == keys::MatchOver) {
      FHost.ShowWinner(
          std::string(value), IsArabic, [] {}, [] {});
    } else if (key == keys::RefusalReason) {
      FRefusal = ReadRefusal(value);
    } else if (key == keys::JoinRefused && value == keys::Yes) {
      const TAcgJoinRefusal reason = FRefusal;
      CloseConnection();
      ShowAcgMessage(Text(RefusalText(reason)));
      return;
    } else if (key == keys::SeatGranted) {
      const std::int32_t seat = ReadInt(value);
      if (seat < scEast || seat > scNorth) continue;
      AssignedSeat = static_cast<TAcgSeat>(seat);
      SetOrientation(PrevSeat(AssignedSeat));
      HasSeat = true;
      if (FClient) FClient->SetDeadline(0);
    } else if (key == keys::EndOfState && value == keys::EndOfStateValue) {
      RefreshTable(true);
    } else {
      ApplyStatePair(key, value);
    }
    // A message may have ended the connection.
    if (token != FConnectionToken) return;
  }
}

void TAcgManager::AnswerRemoteChoice() {
  if (IsIdle()) return;
  Aborted = false;
  const std::uint64_t token = FConnectionToken;
  if (FTypePlay == tpTarneeb && Is63 && LevelDraw == ldPlay && TrumpSuit == 0) {
    AskClientTrump(token);
  } else if (FTypePlay == tpTarneeb) {
    const int reference = Is63 ? GetMaxBid() : GetScore(AssignedSeat);
    FHost.ShowIndexPlay(Is63, reference, Text(TAcgText::IndexPlayCaption), IsArabic,
                        [this, token](int bid) { SendChoice(token, bid); });
  } else if (FTypePlay == tpTrex) {
    AskClientKingdom(token);
  }
}

// The dialogs come back until the person chooses, as they do for the master's person.
void TAcgManager::AskClientKingdom(std::uint64_t token) {
  FHost.ShowSelectTricks(KingdomChoice(), [this, token](int code) {
    if (code == kgNone && !Aborted && token == FConnectionToken) {
      AskClientKingdom(token);
      return;
    }
    SendChoice(token, code);
  });
}

void TAcgManager::AskClientTrump(std::uint64_t token) {
  FHost.ShowSelectKindCard(SuitChoice(), [this, token](int suit) {
    if (suit == 0 && !Aborted && token == FConnectionToken) {
      AskClientTrump(token);
      return;
    }
    SendChoice(token, suit);
  });
}

void TAcgManager::SendChoice(std::uint64_t token, int answer) {
  // A choice the master cancelled, or made for a connection that is gone, is not sent.
  if (Aborted || token != FConnectionToken) return;
  SendToMaster(MakePair(keys::Choice, IntText(answer)));
}

void TAcgManager::ClientClear() {
  // The master starts a new match: the client's logs start afresh, as a match's do.
  ComputerLog.clear();
  AllLog.clear();
  AddLog("Ma0022 - cleared");
  Aborted = true;
  FHost.CloseRemoteDialogs();
}

TAcgKingdomChoice TAcgManager::KingdomChoice() const {
  TAcgKingdomChoice choice;
  choice.ImageFolder = DeckFolder;
  choice.Arabic = IsArabic;
  for (int code = kgQueens; code <= kgTrex; ++code) {
    choice.Used[code] = GetKingdomUsed(code);
    choice.Labels[code] = GetPlayName(KingdomStatePlay(code));
  }
  return choice;
}

TAcgSuitChoice TAcgManager::SuitChoice() const {
  TAcgSuitChoice choice;
  choice.Arabic = IsArabic;
  for (int suit = SuitClub; suit <= SuitHeart; ++suit) choice.Labels[suit] = GetPlayName(suit);
  return choice;
}

}  // namespace zelvar
