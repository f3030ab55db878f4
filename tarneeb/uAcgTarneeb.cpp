#include "tarneeb/uAcgTarneeb.h"

#include <algorithm>
#include <string>

#include "core/uAcgQueries.h"
#include "tarneeb/uAcgTarneebComputer.h"
#include "tarneeb/uAcgTarneebSurmise.h"

namespace zelvar {

namespace {

constexpr int PacketSize = 3;
constexpr int LastPosition = 4;
constexpr int MinValid63Bid = 7;
constexpr int MinBidSum41 = 11;
constexpr int MinProfessionalBid = 5;
constexpr int Target41 = 41;
constexpr int Target63 = 61;

// The trump is the other suit of the cut card's colour.
int TrumpOfCutSuit(int suit) {
  switch (suit) {
    case SuitClub: return SuitSpade;
    case SuitDiamond: return SuitHeart;
    case SuitSpade: return SuitClub;
    case SuitHeart: return SuitDiamond;
    default: return 0;
  }
}

}  // namespace

TAcgTarneeb::TAcgTarneeb() : ComputerBidder(&ComputerBid) {}

void TAcgTarneeb::SetManager(TAcgManager* manager) {
  FManager = manager;
  if (!manager) return;
  manager->AddLog("Tr0034");
  manager->OnNewPlayTarneebEvent = [this](TAcgStateCard s, bool network, int number) {
    DoNewPlay(s, network, number);
  };
  manager->OnSelectCutCardTarneebEvent = [this](int index, TAcgStateCard) {
    DoSelectCutCard(index);
  };
  manager->OnNextPlayerTarneebEvent = [this](TAcgStateCard s, bool& result) {
    DoNextPlayer(s, result);
  };
}

void TAcgTarneeb::DoSelectCutCard(int uIndex) {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0031");
  m.TrumpSuit = 0;
  if (uIndex >= 1 && uIndex <= CardsInDeck && !m.Is63) {
    m.AddLog("Tr0032");
    m.TrumpSuit = static_cast<std::uint8_t>(TrumpOfCutSuit(m.Cards[uIndex].Suit));
  }
  m.AddLog("Tr0033");
  m.SetStatePlay(static_cast<TAcgStatePlay>(m.TrumpSuit));
}

void TAcgTarneeb::DoNewPlay(TAcgStateCard uState, bool uEnableNetwork, int uNumber) {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0027");
  m.LevelDraw = ldSelect;
  if (uEnableNetwork) {
    m.AddLog("Tr0028");
    RunBidding(uState, true, uNumber);
    return;
  }
  m.AddLog("Tr0029");
  ResumePosition = 1;
  RunBidding(m.CurrentSeat, false, 0);
}

void TAcgTarneeb::DoNextPlayer(TAcgStateCard uState, bool& uResult) {
  FManager->AddLog("Tr0030");
  uResult = TakeTurn(uState);
  if (!uResult) uResult = EndTrick();
}

// The seat's bid at this position; waiting is set when a remote player is being asked.
int TAcgTarneeb::AskSeatBid(TAcgSeat seat, int position, bool resume, int value, bool& waiting) {
  TAcgManager& m = *FManager;
  if (m.IsPersonSeat(seat)) {
    m.AddLog("Tr0002");
    m.RefreshTable(true);  // the bids so far are on the table while the person bids
    const int reference = m.Is63 ? m.GetMaxBid() : m.GetScore(seat);
    return m.Host().ShowIndexPlay(m.Is63, reference, m.IndexPlayCaption);
  }
  if (m.IsRemoteSeat(seat)) {
    m.AddLog("Tr0003");
    if (resume && position == ResumePosition) {
      m.AddLog("Tr0004");
      return value;
    }
    m.AddLog("Tr0005");
    // The network side asks the remote player; its bid comes back through DoNewPlay.
    ResumePosition = position;
    waiting = true;
    return 0;
  }
  m.AddLog("Tr0006");
  return ComputerBidder(m, *this, seat);
}

void TAcgTarneeb::ShowBid() {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0007");
  m.DoRefreshDrawEvent();
}

void TAcgTarneeb::RunBidding(TAcgSeat seat, bool resume, int value) {
  if (!FManager) return;
  TAcgManager& m = *FManager;
  const int start = resume ? ResumePosition : 1;
  m.AddLog("Tr0001");
  m.AddLog("StartSelectNumber: " + std::to_string(ResumePosition));
  m.AddLog("Start: " + std::to_string(start));
  if (resume) seat = PrevSeat(seat);
  const auto token = m.MatchToken();
  for (int position = start; position <= LastPosition; ++position) {
    if (m.IsIdle() || !m.IsMatchAlive(token)) return;
    seat = NextPlayer(seat);
    m.AddLog("State: " + m.GetSeatName(seat));
    bool waiting = false;
    const int bid = AskSeatBid(seat, position, resume, value, waiting);
    if (waiting || !m.IsMatchAlive(token) || m.IsIdle()) return;
    m.SetSeatBid(seat, bid);
    ShowBid();
    if (!m.PauseLong()) return;
    m.SyncClients();
  }
  // The dealer bid last; the declarer decides the 63 variant.
  if (!BiddingIsValid()) {
    ThrowIn();
    return;
  }
  if (m.Is63) {
    Rebid();
    if (!m.IsMatchAlive(token)) return;
    NameDeclarer();
    seat = m.FirstSeat;
  }
  m.AddLog("Tr0008");
  m.LevelDraw = ldPlay;
  TakeTurn(seat);
}

bool TAcgTarneeb::BiddingIsValid() const {
  const TAcgManager& m = *FManager;
  const auto first = m.Bids.begin() + 1;
  if (m.Is63) return std::any_of(first, m.Bids.end(), [](int bid) { return bid >= MinValid63Bid; });
  int sum = 0;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) sum += std::max(0, m.Bids[seat]);
  const bool strong =
      std::any_of(first, m.Bids.end(), [](int bid) { return bid >= MinProfessionalBid; });
  return sum >= MinBidSum41 && (m.RulesMode != 1 || strong);
}

void TAcgTarneeb::Rebid() {
  TAcgManager& m = *FManager;
  // One round, East first whoever dealt; the highest bid is taken afresh for each seat.
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (m.Bids[seat] <= 0 || m.Bids[seat] >= m.GetMaxBid()) continue;
    const auto token = m.MatchToken();
    const int bid = AskBid(seat);
    if (!m.IsMatchAlive(token)) return;
    m.SetSeatBid(seat, bid);
    ShowBid();
    if (!m.PauseLong()) return;
    m.SyncClients();
  }
}

int TAcgTarneeb::AskBid(TAcgSeat seat) {
  TAcgManager& m = *FManager;
  if (m.IsPersonSeat(seat))
    return m.Host().ShowIndexPlay(m.Is63, m.GetMaxBid(), m.IndexPlayCaption);
  // Remote players are not asked again: they are out of the re-bid as if they passed.
  if (m.IsRemoteSeat(seat)) return -1;
  return ComputerBidder(m, *this, seat);
}

void TAcgTarneeb::NameDeclarer() {
  TAcgManager& m = *FManager;
  TAcgSeat declarer = scEast;
  // An earlier seat keeps a tie.
  for (TAcgSeat seat = scSouth; seat <= scNorth; ++seat) {
    if (m.Bids[seat] > m.Bids[declarer]) declarer = seat;
  }
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (seat != declarer) m.Bids[seat] = 0;
  }
  m.CurrentSeat = m.FirstSeat = declarer;
}

void TAcgTarneeb::ThrowIn() {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0009");
  m.LevelDraw = ldNone;
  if (!m.PauseLong() || !m.PauseLong()) return;
  const auto token = m.MatchToken();
  m.Defer([this, token] {
    if (FManager->IsMatchAlive(token)) FManager->NewPlay(true);
  });
}

void TAcgTarneeb::SetPreferredTrump(TAcgSeat seat, int suit) {
  if (seat >= scEast && seat <= scNorth && suit >= 0 && suit <= SuitHeart) {
    PreferredTrump[seat] = static_cast<std::uint8_t>(suit);
  }
}

int TAcgTarneeb::ChooseTrumpOf(TAcgSeat seat) {
  TAcgManager& m = *FManager;
  if (m.IsPersonSeat(seat)) {
    TAcgSuitChoice choice;
    choice.Arabic = m.IsArabic;
    for (int suit = SuitClub; suit <= SuitHeart; ++suit) choice.Labels[suit] = m.GetPlayName(suit);
    const auto token = m.MatchToken();
    int suit = 0;
    while (suit == 0 && m.IsMatchAlive(token) && m.TypePlay() != tpStandard && !m.IsIdle()) {
      suit = m.Host().ShowSelectKindCard(choice);
    }
    return suit;
  }
  int suit = PreferredTrump[seat];
  if (suit == 0 && m.IsRemoteSeat(seat) && AskRemoteTrump) suit = AskRemoteTrump(seat);
  // A declarer reloaded from a save, or a remote one not asked, names its hand's best suit.
  if (suit < SuitClub || suit > SuitHeart)
    suit = ChoosePreferredTrump(m, *this, AnalyseHand(m, seat));
  return suit;
}

void TAcgTarneeb::ChooseTrump(TAcgSeat seat) {
  TAcgManager& m = *FManager;
  const int suit = ChooseTrumpOf(seat);
  if (suit < SuitClub || suit > SuitHeart) return;
  m.TrumpSuit = static_cast<std::uint8_t>(suit);
  m.SetStatePlay(static_cast<TAcgStatePlay>(suit));
  m.DoRefreshDrawEvent();
}

bool TAcgTarneeb::TakeTurn(TAcgSeat seat) {
  if (!FManager) return false;
  TAcgManager& m = *FManager;
  // Turns belong to trick play; a deal still being cut or bid has none.
  if (m.LevelDraw != ldPlay) return false;
  const auto token = m.MatchToken();
  // Only the declarer names trump, whoever's turn it is.
  if (m.Is63 && m.TrumpSuit == 0) ChooseTrump(m.FirstSeat);
  if (!m.IsMatchAlive(token)) return true;
  m.AddLog("Tr0010      - " + m.GetSeatName(seat));
  bool handsEmpty = true;
  for (int i = 1; i <= CardsInDeck && handsEmpty; ++i) handsEmpty = !IsHandState(m.Cards[i].State);
  if (m.IsTrickStuck()) {
    m.AbortDeal("a trick that cannot be completed");
    return true;
  }
  if (m.IsPersonSeat(seat) || !m.HasNotPlayed(seat) || handsEmpty) {
    m.AddLog("Tr0014");
    EndTrick();
    return false;
  }
  if (m.IsRemoteSeat(seat)) {
    m.AddLog("Tr0011");
    m.SyncClients();
    return false;
  }
  m.AddLog("Tr0012");
  m.AddLog("State: " + m.GetSeatName(seat));
  const bool played = ComputerPlay(m, seat);
  // An abandoned chain stops here; true keeps the callers from touching the new match.
  if (!m.IsMatchAlive(token)) return true;
  if (!played) {
    m.AddLog("Tr0035");
    return false;
  }
  m.AddLog("Tr0013");
  m.SyncClients();
  if (!TakeTurn(NextPlayer(seat))) EndTrick();
  return true;
}

bool TAcgTarneeb::ResolveTrick() {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0015");
  const auto trick = m.GetTrickCards();
  if (std::count(trick.Order.begin() + 1, trick.Order.end(), 0) != 0) return false;
  m.AddLog("Tr0016");
  const auto highestOf = [&](int suit) {
    int best = 0;
    for (int position = 1; position <= LastPosition; ++position) {
      const int card = trick.Order[position];
      if (m.Cards[card].Suit == suit && (best == 0 || m.Cards[card].Rank > m.Cards[best].Rank)) {
        best = card;
      }
    }
    return best;
  };
  int winner = m.TrumpSuit != 0 ? highestOf(m.TrumpSuit) : 0;
  if (winner == 0) winner = highestOf(m.Cards[trick.Order[1]].Suit);
  if (winner == 0) {
    m.ShowError("Mes 002");
    return false;
  }
  m.AddLog("Tr0017");
  const TAcgSeat seat = FromCenterState(m.Cards[winner].State);
  ++m.Taken[seat];
  m.CurrentSeat = seat;
  return true;
}

bool TAcgTarneeb::EndTrick() {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0024");
  if (ResolveTrick()) {
    m.AddLog("Tr0025");
    if (!m.CollectTrick()) {
      m.AbortDeal("no room for the trick in the played pile");
      return true;
    }
    m.RefreshTable(true);
    if (!m.PauseShort()) return true;
    if (!EndDeal()) TakeTurn(m.CurrentSeat);  // the winner leads
  }
  m.AddLog("Tr0026");
  return EndDeal();
}

TAcgPerSeat<std::int32_t> TAcgTarneeb::DealChanges() const {
  const TAcgManager& m = *FManager;
  TAcgPerSeat<std::int32_t> changes{};
  if (m.Is63) {
    TAcgSeat declarer = m.FirstSeat;
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
      if (m.Bids[seat] > 0) declarer = seat;
    }
    const TAcgSeat partner = PartnerSeat(declarer);
    // The partnership's total moves through the declarer alone.
    if (m.Bids[declarer] > m.Taken[declarer] + m.Taken[partner]) {
      changes[declarer] = -std::min(m.Bids[declarer], 13);
      for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
        if (seat != declarer && seat != partner) changes[seat] = m.Taken[seat];
      }
    } else {
      changes[declarer] = m.GetBidValue(declarer);
    }
    return changes;
  }
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    const int value = m.GetBidValue(seat);
    changes[seat] = m.Taken[seat] >= m.Bids[seat] ? value : -value;
  }
  return changes;
}

TAcgSeat TAcgTarneeb::FindWinner() const {
  const TAcgManager& m = *FManager;
  TAcgPerSeat<bool> candidate{};
  if (m.Is63) {
    candidate[scEast] = m.Scores[scEast] + m.Scores[scWest] >= Target63;
    candidate[scSouth] = m.Scores[scSouth] + m.Scores[scNorth] >= Target63;
  } else {
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
      candidate[seat] =
          m.Scores[seat] >= Target41 && (!m.IsMulti || m.Scores[PartnerSeat(seat)] >= 0);
    }
  }
  // A tie for the best value between non-partners leaves no winner.
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (!candidate[seat]) continue;
    bool best = true;
    for (TAcgSeat other = scEast; other <= scNorth; ++other) {
      const bool rival = other != seat && !(m.IsMulti && other == PartnerSeat(seat));
      if (rival && candidate[other] && m.Scores[other] >= m.Scores[seat]) best = false;
    }
    if (best) return seat;
  }
  return 0;
}

bool TAcgTarneeb::EndDeal() {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0019");
  if (m.TypePlay() != tpTarneeb) return true;
  bool over = true;
  for (int i = 1; i <= CardsInDeck && over; ++i) {
    over = !(m.Cards[i].Shown && IsHandState(m.Cards[i].State));
  }
  if (!over) {
    m.AddLog("Tr0036");
    return false;
  }
  // A deal is scored once: after that it is no longer in play.
  if (m.LevelDraw != ldPlay) return true;
  m.AddLog("Tr0020");
  m.RecordDeal(DealChanges());
  m.LevelDraw = ldNone;
  m.AddLog("Tr0021");
  if (const TAcgSeat winner = FindWinner(); winner != 0) {
    m.AddLog("Tr0022");
    m.DoRefreshDrawEvent();
    m.EndMatch(m.GetSeatName(winner));
    return true;
  }
  m.AddLog("Tr0023");
  m.AddLog("CheckResultEnd");
  StartNextDeal();
  return true;
}

void TAcgTarneeb::StartNextDeal() {
  const auto token = FManager->MatchToken();
  FManager->Defer([this, token] {
    TAcgManager& m = *FManager;
    if (!m.IsMatchAlive(token)) return;
    m.NewPlay(false);
    if (m.IsMatchAlive(token)) TakeTurn(m.CurrentSeat);
  });
}

}  // namespace zelvar
