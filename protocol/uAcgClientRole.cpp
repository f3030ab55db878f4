#include "protocol/uAcgClientRole.h"

#include "core/uAcgPairs.h"
#include "core/uAcgSummary.h"
#include "protocol/uAcgSeatText.h"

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

TAcgClientRole* ClientOf(TAcgManager& manager) {
  return dynamic_cast<TAcgClientRole*>(manager.Role());
}

const TAcgClientRole* ClientOf(const TAcgManager& manager) {
  return dynamic_cast<const TAcgClientRole*>(manager.Role());
}

// --- The role

TAcgClientRole::~TAcgClientRole() { Retire(); }

void TAcgClientRole::Open() {
  RetireSockets();
  ++FConnectionToken;
  ConnectAsClient();
}

void TAcgClientRole::ConnectAsClient() {
  FClientUp = false;
  FHasSeat = false;
  FAssignedSeat = 0;
  FRefusal = TAcgJoinRefusal::None;
  FClient = FManager.Host().NewClientSocket();
  if (!FClient) {
    ClientLost(false);
    return;
  }
  const std::uint64_t token = FConnectionToken;
  const auto current = [this, token] { return token == FConnectionToken; };
  FClient->OnConnect = [this, current] {
    if (!current()) return;
    if (FClientUp) LinkRenewed();
    FClientUp = true;
    SendToMaster(MakePair(keys::Greeting, keys::Yes));
    FClient->SetDeadline(FManager.Network.AnswerLimit.value_or(AnswerLimitMs));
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
  FClient->Open(FManager.Network.ServerIP(), FManager.Network.Port);
}

void TAcgClientRole::Close() {
  // Said while the link still stands: a player who leaves on purpose frees its seat at once.
  if (FClient && FClientUp && FHasSeat) {
    FClient->SendText(WithoutMarkers(MakePair(keys::Leaving, keys::Yes)));
  }
  RetireSockets();
  ++FConnectionToken;
  FClientUp = false;
  FHasSeat = false;
}

void TAcgClientRole::Retire() {
  // A socket closed now raises nothing into the role.
  ++FConnectionToken;
  RetireSockets();
}

void TAcgClientRole::RetireSockets() {
  // A socket may be closed from inside one of its own callbacks: it is kept alive until the
  // next one is retired.
  if (!FClient) return;
  FClient->Close();
  FRetiredClient = std::move(FClient);
}

void TAcgClientRole::ClientLost(bool wasUp) {
  FManager.CloseConnection();
  // A join that never reached the master must not look joined; a master that went away leaves
  // the person on the start page.
  FManager.ShowAcgMessage(
      FManager.Text(wasUp ? TAcgText::MasterLeft : TAcgText::CommunicationError));
  if (wasUp) FManager.SetTypePlay(tpStandard);
}

void TAcgClientRole::MasterSilent() {
  FManager.AddLog("Ma0022 - the master did not answer", true);
  FManager.CloseConnection();
  FManager.ShowAcgMessage(FManager.Text(TAcgText::MasterSilent));
}

// --- Requests to the master

void TAcgClientRole::SendToMaster(const std::string& text) {
  if (!FClient || !FManager.IsClient()) return;
  FClient->SendText(WithoutMarkers(text));
}

void TAcgClientRole::SendJoin() {
  // The name comes first, so that the master has it when it grants the seat.
  const std::string name = CleanPlayerName(FManager.Network.PlayerName);
  const std::string namePair = name.empty() ? std::string() : MakePair(keys::PlayerName, name);
  SendToMaster(namePair + MakePair(keys::Join, WirePassword(FManager.Network.Password()) +
                                                   std::string(keys::JoinSeatMark) +
                                                   SeatDigit(FManager.Network.JoinSeat)));
  if (FClient) FClient->SetDeadline(FManager.Network.AnswerLimit.value_or(AnswerLimitMs));
}

void TAcgClientRole::SendCut(int position) {
  AddLog("Ma0008");
  SendToMaster(MakePair(keys::CutDeck, IntText(position)));
}

bool TAcgClientRole::RequestPlayCard(int index) {
  AddLog("Ma0011");
  const bool inDeck = index >= 1 && index <= CardsInDeck;
  if (!inDeck && FManager.TypePlay() != tpTrex) {
    AddLog("Mes 008 - " + std::to_string(index));
    return false;
  }
  const TAcgSeat seat = inDeck ? TAcgSeat(FManager.Cards[index].State) : FAssignedSeat;
  if (!FHasSeat || seat != FAssignedSeat || !CheckPlay(FManager, index, seat)) return false;
  SendToMaster(MakePair(keys::PlayCard, IntText(index)));
  return true;
}

void TAcgClientRole::AnswerRemoteChoice() {
  const TAcgManager& m = FManager;
  if (m.IsIdle()) return;
  FAborted = false;
  const std::uint64_t token = FConnectionToken;
  if (m.TypePlay() == tpTarneeb && m.Is63 && m.LevelDraw == ldPlay && m.TrumpSuit == 0) {
    AskClientTrump(token);
  } else if (m.TypePlay() == tpTarneeb) {
    const int reference = m.Is63 ? m.GetMaxBid() : m.GetScore(FAssignedSeat);
    FManager.Host().ShowIndexPlay(m.Is63, reference, m.Text(TAcgText::IndexPlayCaption), m.IsArabic,
                                  [this, alive = std::weak_ptr<bool>(FAlive), token](int bid) {
                                    if (!alive.expired()) SendChoice(token, bid);
                                  });
  } else if (m.TypePlay() == tpTrex) {
    AskClientKingdom(token);
  }
}

// The dialogs come back until the person chooses, as they do for the master's person.
void TAcgClientRole::AskClientKingdom(std::uint64_t token) {
  FManager.Host().ShowSelectTricks(FManager.KingdomChoice(),
                                   [this, alive = std::weak_ptr<bool>(FAlive), token](int code) {
                                     if (alive.expired()) return;
                                     if (code == kgNone && !FAborted && token == FConnectionToken) {
                                       AskClientKingdom(token);
                                       return;
                                     }
                                     SendChoice(token, code);
                                   });
}

void TAcgClientRole::AskClientTrump(std::uint64_t token) {
  FManager.Host().ShowSelectKindCard(FManager.SuitChoice(),
                                     [this, alive = std::weak_ptr<bool>(FAlive), token](int suit) {
                                       if (alive.expired()) return;
                                       if (suit == 0 && !FAborted && token == FConnectionToken) {
                                         AskClientTrump(token);
                                         return;
                                       }
                                       SendChoice(token, suit);
                                     });
}

void TAcgClientRole::SendChoice(std::uint64_t token, int answer) {
  // A choice the master cancelled, or made for a connection that is gone, is not sent.
  if (FAborted || token != FConnectionToken) return;
  SendToMaster(MakePair(keys::Choice, IntText(answer)));
}

// --- What the master sends

void TAcgClientRole::HandleMasterMessage(std::string_view text) {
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
      FManager.Host().ShowWinner(
          std::string(value), FManager.IsArabic, [] {}, [] {});
    } else if (key == keys::RefusalReason) {
      FRefusal = ReadRefusal(value);
    } else if (key == keys::JoinRefused && value == keys::Yes) {
      const TAcgJoinRefusal reason = FRefusal;
      FManager.CloseConnection();
      FManager.ShowAcgMessage(FManager.Text(RefusalText(reason)));
      return;
    } else if (key == keys::SeatGranted) {
      const std::int32_t seat = ReadInt(value);
      if (seat < scEast || seat > scNorth) continue;
      FAssignedSeat = static_cast<TAcgSeat>(seat);
      FManager.SetOrientation(PrevSeat(FAssignedSeat));
      FHasSeat = true;
      if (FClient) FClient->SetDeadline(0);
    } else if (key == keys::EndOfState && value == keys::EndOfStateValue) {
      FManager.RefreshTable(true);
    } else {
      ApplyStatePair(FManager, key, value, FStateIndex);
    }
    // A message may have ended the connection.
    if (token != FConnectionToken) return;
  }
  NoteCountedDeals();
}

void TAcgClientRole::NoteCountedDeals() {
  const std::int32_t counted = FManager.HistoryCount;
  // The history a player finds on joining, or a new match's, is no deal just played.
  const bool played = FHasSeat && FSummarised >= 0 && counted == FSummarised + 1;
  if (counted == FSummarised) return;
  FSummarised = FHasSeat ? counted : -1;
  // The master goes on without waiting: the summary stands until the person is done with it.
  if (played) FManager.Host().ShowDealSummary(DealSummaryOf(FManager), [] {});
}

void TAcgClientRole::LinkRenewed() {
  // The link came back after a drop: the computer answered what the master had asked, and the
  // seat comes back with a whole table once the join is granted again.
  FManager.AddLog("Ma0022 - the link to the master is made anew", true);
  FHasSeat = false;
  FSummarised = -1;
  FAborted = true;
  FManager.Host().CloseRemoteDialogs();
}

void TAcgClientRole::ClientClear() {
  // The master starts a new match: the client's logs start afresh, as a match's do.
  FManager.ComputerLog.clear();
  FManager.AllLog.clear();
  AddLog("Ma0022 - cleared");
  FAborted = true;
  FManager.Host().CloseRemoteDialogs();
}

std::string TAcgClientRole::BuildClientText() const { return WriteClientText(FManager); }

}  // namespace zelvar
