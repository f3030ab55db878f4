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
  manager->RegisterGame(tpTarneeb, this);
}

void TAcgTarneeb::CutChosen(int index) {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0031");
  m.TrumpSuit = 0;
  if (index >= 1 && index <= CardsInDeck && !m.Is63) {
    m.AddLog("Tr0032");
    m.TrumpSuit = static_cast<std::uint8_t>(TrumpOfCutSuit(m.Cards[index].Suit));
  }
  m.AddLog("Tr0033");
  m.SetStatePlay(static_cast<TAcgStatePlay>(m.TrumpSuit));
}

void TAcgTarneeb::StartDeal(TAcgSeat) {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0027");
  m.LevelDraw = ldSelect;
  m.AddLog("Tr0029");
  ResumePosition = 1;
  FDealer = m.CurrentSeat;
  FBidPosition = 0;
  FRebidNext = 0;
  m.AddLog("Tr0001");
  m.AddLog("StartSelectNumber: " + std::to_string(ResumePosition));
  m.AddLog("Start: 1");
  BidAt(1);
}

// The dealer bids last.
void TAcgTarneeb::BidAt(int position) {
  TAcgManager& m = *FManager;
  if (position > LastPosition) {
    EndBidding();
    return;
  }
  FBidPosition = position;
  const TAcgSeat seat = BidderAt(position);
  m.AddLog("State: " + m.GetSeatName(seat));
  const auto next = [this, position] { BidAt(position + 1); };
  if (m.IsPersonSeat(seat)) {
    m.AddLog("Tr0002");
    m.RefreshTable(true);  // the bids so far are on the table while the person bids
    const int reference = m.Is63 ? m.GetMaxBid() : m.GetScore(seat);
    m.Host().ShowIndexPlay(
        m.Is63, reference, m.Text(TAcgText::IndexPlayCaption), m.IsArabic,
        m.Turns().Answering([this, seat, next](int bid) { SeatBid(seat, bid, next); }));
    return;
  }
  if (m.IsRemoteSeat(seat)) {
    m.AddLog("Tr0003");
    m.AddLog("Tr0005");
    ResumePosition = position;
    AskRemoteBid(seat, next);
    return;
  }
  m.AddLog("Tr0006");
  SeatBid(seat, ComputerBidder(m, *this, seat), next);
}

// The remote player is offered what its bid dialog offers; the bidding goes on with its bid.
void TAcgTarneeb::AskRemoteBid(TAcgSeat seat, const std::function<void()>& next) {
  TAcgManager& m = *FManager;
  const bool is63 = m.Is63;
  const int reference = is63 ? m.GetMaxBid() : m.GetScore(seat);
  const auto offered = [is63, reference](int bid) {
    const std::vector<int> bids = OfferedBids(is63, reference);
    return (is63 && bid == -1) || std::find(bids.begin(), bids.end(), bid) != bids.end();
  };
  m.AskRemoteChoice(
      {seat, offered, [this, seat] { return ComputerBidder(*FManager, *this, seat); },
       m.Turns().Answering([this, seat, next](int bid) { SeatBid(seat, bid, next); })});
}

// The bid goes on the table, and the next seat is asked after a pause.
void TAcgTarneeb::SeatBid(TAcgSeat seat, int bid, const std::function<void()>& next) {
  TAcgManager& m = *FManager;
  m.SetSeatBid(seat, bid);
  m.AddLog("Tr0007");
  m.DoRefreshDrawEvent();
  m.Turns().NextLong([this, next] {
    FManager->SyncRemotePlayers();
    next();
  });
}

// The declarer decides the 63 variant.
void TAcgTarneeb::EndBidding() {
  if (!BiddingIsValid()) {
    ThrowIn();
    return;
  }
  if (FManager->Is63) {
    RebidFrom(scEast);
    return;
  }
  StartPlay();
}

// The contract stands on the table a moment before the first card: a computer leader thinks
// of its lead meanwhile, and a computer declarer has named its trump by then.
void TAcgTarneeb::StartPlay() {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0008");
  m.LevelDraw = ldPlay;
  const TAcgSeat declarer = m.FirstSeat;
  if (m.Is63 && m.TrumpSuit == 0 && !m.IsPersonSeat(declarer) && !m.IsRemoteSeat(declarer))
    SetTrump(ChooseTrumpOf(declarer));
  m.Turns().NextLong([this] { FManager->Turns().PlayOn(); });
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

// One round, East first whoever dealt; the highest bid is taken afresh for each seat.
void TAcgTarneeb::RebidFrom(TAcgSeat first) {
  TAcgManager& m = *FManager;
  const TAcgSeat seat = RebidderFrom(first);
  if (seat == 0) {
    NameDeclarer();
    StartPlay();
    return;
  }
  FBidPosition = LastPosition + 1;
  FRebidNext = static_cast<TAcgSeat>(seat + 1);
  const auto next = [this, seat] { RebidFrom(static_cast<TAcgSeat>(seat + 1)); };
  if (m.IsPersonSeat(seat)) {
    m.Host().ShowIndexPlay(
        m.Is63, m.GetMaxBid(), m.Text(TAcgText::IndexPlayCaption), m.IsArabic,
        m.Turns().Answering([this, seat, next](int bid) { SeatBid(seat, bid, next); }));
    return;
  }
  // Remote players are not asked again: they are out of the re-bid as if they passed.
  SeatBid(seat, m.IsRemoteSeat(seat) ? -1 : ComputerBidder(m, *this, seat), next);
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
  int total = 0;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) total += std::max(0, m.Bids[seat]);
  const TAcgThrowIn why = m.Is63                ? TAcgThrowIn::AllPassed
                          : total < MinBidSum41 ? TAcgThrowIn::BidsTooLow
                                                : TAcgThrowIn::NoStrongBid;
  m.Host().ShowThrownIn(why, total);
  m.LevelDraw = ldNone;
  m.Turns().NextLong([this] { FManager->Turns().NextLong([this] { FManager->DealNext(true); }); });
}

TAcgSeat TAcgTarneeb::BidderAt(int position) const {
  TAcgSeat seat = FDealer;
  for (int p = 0; p < position; ++p) seat = NextPlayer(seat);
  return seat;
}

TAcgSeat TAcgTarneeb::RebidderFrom(TAcgSeat first) const {
  const TAcgManager& m = *FManager;
  for (TAcgSeat seat = first; seat >= scEast && seat <= scNorth; ++seat) {
    if (m.Bids[seat] > 0 && m.Bids[seat] < m.GetMaxBid()) return seat;
  }
  return 0;
}

TAcgSeat TAcgTarneeb::NextBidder() const {
  const TAcgManager& m = *FManager;
  // While the deck is dealt, the seat after the dealer bids first.
  if (m.LevelDraw == ldApportions) return NextPlayer(m.CurrentSeat);
  if (m.LevelDraw != ldSelect || FBidPosition < 1) return 0;
  if (FBidPosition < LastPosition) return BidderAt(FBidPosition + 1);
  if (!m.Is63) return 0;
  return RebidderFrom(FBidPosition == LastPosition ? TAcgSeat(scEast) : FRebidNext);
}

void TAcgTarneeb::SetPreferredTrump(TAcgSeat seat, int suit) {
  if (seat >= scEast && seat <= scNorth && suit >= 0 && suit <= SuitHeart) {
    PreferredTrump[seat] = static_cast<std::uint8_t>(suit);
  }
}

// A computer or remote declarer's trump.
int TAcgTarneeb::ChooseTrumpOf(TAcgSeat seat) {
  TAcgManager& m = *FManager;
  int suit = PreferredTrump[seat];
  // A declarer reloaded from a save, or a remote one that left, names its hand's best suit.
  if (suit < SuitClub || suit > SuitHeart)
    suit = ChoosePreferredTrump(m, *this, AnalyseHand(m, seat));
  return suit;
}

// The person declares: the trump dialog comes back until a suit is chosen.
void TAcgTarneeb::AskTrump(TAcgSeat declarer) {
  TAcgManager& m = *FManager;
  m.Host().ShowSelectKindCard(m.SuitChoice(), m.Turns().Answering([this, declarer](int suit) {
    if (suit < SuitClub || suit > SuitHeart) {
      AskTrump(declarer);
      return;
    }
    SetTrump(suit);
    FManager->Turns().PlayOn();
  }));
}

void TAcgTarneeb::SetTrump(int suit) {
  TAcgManager& m = *FManager;
  if (suit < SuitClub || suit > SuitHeart) return;
  m.TrumpSuit = static_cast<std::uint8_t>(suit);
  m.SetStatePlay(static_cast<TAcgStatePlay>(suit));
  m.DoRefreshDrawEvent();
}

// Only the declarer names trump, whoever's turn it is.
bool TAcgTarneeb::BeforeTurn() {
  TAcgManager& m = *FManager;
  if (!m.Is63 || m.TrumpSuit != 0) return true;
  if (m.IsPersonSeat(m.FirstSeat)) {
    AskTrump(m.FirstSeat);
    return false;
  }
  if (m.IsRemoteSeat(m.FirstSeat)) {
    const TAcgSeat declarer = m.FirstSeat;
    // A client that knows only the bid question answers this one with a bid: the declarer's
    // best suit is then named for it, so the deal never waits on an answer that cannot come.
    m.AskRemoteChoice({declarer, [](int) { return true; },
                       [this, declarer] { return ChooseTrumpOf(declarer); },
                       m.Turns().Answering([this, declarer](int suit) {
                         if (suit < SuitClub || suit > SuitHeart) suit = ChooseTrumpOf(declarer);
                         SetTrump(suit);
                         FManager->Turns().PlayOn();
                       })});
    return false;
  }
  SetTrump(ChooseTrumpOf(m.FirstSeat));
  return true;
}

// The turn driver sees a trick that cannot be completed; nothing else stops a Tarneeb deal.
const char* TAcgTarneeb::WhyStuck() const { return nullptr; }

int TAcgTarneeb::ChooseCard(TAcgSeat seat) {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0012");
  m.AddLog("State: " + m.GetSeatName(seat));
  return ChooseTarneebCard(m, seat);
}

void TAcgTarneeb::Apply(int index, TAcgSeat) { FManager->PlayToCentre(index); }

TAcgTrickEnd TAcgTarneeb::ResolveTrick() {
  TAcgManager& m = *FManager;
  m.AddLog("Tr0015");
  const auto trick = m.GetTrickCards();
  if (std::count(trick.Order.begin() + 1, trick.Order.end(), 0) != 0) return TAcgTrickEnd::None;
  m.AddLog("Tr0016");
  const int winner = TrickWinner(m.Cards, trick, m.TrumpSuit);
  if (winner == 0) {
    m.ShowError("Mes 002");
    return TAcgTrickEnd::None;
  }
  m.AddLog("Tr0017");
  const TAcgSeat seat = FromCenterState(m.Cards[winner].State);
  ++m.Taken[seat];
  m.CurrentSeat = seat;
  return TAcgTrickEnd::Resolved;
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
  m.SummariseDeal([this] { AfterDeal(); });
  return true;
}

void TAcgTarneeb::AfterDeal() {
  TAcgManager& m = *FManager;
  m.LevelDraw = ldNone;
  m.AddLog("Tr0021");
  if (const TAcgSeat winner = FindWinner(); winner != 0) {
    m.AddLog("Tr0022");
    m.DoRefreshDrawEvent();
    m.EndMatch(m.GetSeatName(winner));
    return;
  }
  m.AddLog("Tr0023");
  m.AddLog("CheckResultEnd");
  StartNextDeal();
}

void TAcgTarneeb::StartNextDeal() { FManager->DealNext(false); }

}  // namespace zelvar
