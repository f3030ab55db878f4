#include "trex/uAcgTricks.h"

#include <algorithm>
#include <string>

#include "core/uAcgSummary.h"
#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksSurmise.h"

namespace zelvar {

namespace {

constexpr int DrawWord = 0;
constexpr std::int32_t NoCandidate = -1000000;
constexpr std::array<int, SeatCount> FinishPoints{200, 150, 100, 50};

// Penalty per counted card or trick in each trick kingdom.
int PenaltyOf(TAcgStatePlay kingdom) {
  switch (kingdom) {
    case spKing: return -75;
    case spQueen: return -25;
    case spDiamonds: return -10;
    case spCollection: return -15;
    default: return 0;
  }
}

}  // namespace

TAcgTricks::TAcgTricks() : ComputerKingdom(&ComputerChooseKingdom) {}

void TAcgTricks::SetManager(TAcgManager* manager) {
  FManager = manager;
  if (!manager) return;
  manager->AddLog("Tk0003");
  manager->RegisterGame(tpTrex, this);
}

void TAcgTricks::CutChosen(int) { FManager->TrumpSuit = 0; }

void TAcgTricks::StartDeal(TAcgSeat owner) {
  TAcgManager& m = *FManager;
  m.AddLog("Tk0001");
  m.LevelDraw = ldSelect;
  FinishOrder.fill(0);
  FOrderMatch = m.MatchToken();
  if (m.IsRemoteSeat(owner)) {
    m.AskRemoteChoice(
        {owner,
         [&m](int code) { return code >= kgQueens && code <= kgTrex && !m.GetKingdomUsed(code); },
         [this, owner] { return ComputerKingdom(*FManager, owner); },
         m.Turns().Answering([this](int code) { StartKingdom(code); })});
    return;
  }
  if (m.IsPersonSeat(owner)) {
    // The table shows who owns the deal before the person is asked.
    m.RefreshTable(true);
    AskKingdom(owner);
    return;
  }
  StartKingdom(ComputerKingdom(m, owner));
}

void TAcgTricks::AskKingdom(TAcgSeat owner) {
  TAcgManager& m = *FManager;
  // The chooser comes back until a kingdom is chosen or the person leaves the game.
  m.Host().ShowSelectTricks(m.KingdomChoice(), m.Turns().Answering([this, owner](int code) {
    if (code == kgNone) {
      AskKingdom(owner);
    } else {
      StartKingdom(code);
    }
  }));
}

void TAcgTricks::StartKingdom(int code) {
  TAcgManager& m = *FManager;
  const TAcgStatePlay kingdom = KingdomStatePlay(code);
  if (kingdom == spNone || m.GetKingdomUsed(code) || m.LevelDraw != ldSelect) {
    m.AddLog("Tk0002 " + std::to_string(code));
    return;
  }
  m.SetStatePlay(kingdom);
  m.SetKingdomUsed(code, true);
  FPassesInRow = 0;
  m.LevelDraw = ldPlay;
  m.DoRefreshDrawEvent();
  m.SyncRemotePlayers();
  // The kingdom stands on the table a moment before the first card: a computer owner thinks of
  // its lead meanwhile.
  m.Turns().NextLong([this] { FManager->Turns().PlayOn(); });
}

bool TAcgTricks::BeforeTurn() {
  CheckFinishers();
  return true;
}

int TAcgTricks::ChooseCard(TAcgSeat seat) { return ChooseTrexCard(*FManager, seat); }

void TAcgTricks::Apply(int index, TAcgSeat seat) {
  TAcgManager& m = *FManager;
  if (m.StatePlay() != spTrex) {
    m.PlayToCentre(index);
    return;
  }
  FPassesInRow = index == -1 ? FPassesInRow + 1 : 0;
  if (index != -1) {
    TAcgCard& card = m.Cards[index];
    card.State = scTricks;
    card.FaceDown = false;
    card.Shown = true;
    m.DoSoundEvent(soCardPlace);
  }
  m.CurrentSeat = NextPlayer(seat);
}

TAcgTrickEnd TAcgTricks::ResolveTrick() {
  TAcgManager& m = *FManager;
  const auto trick = m.GetTrickCards();
  if (trick.Count != SeatCount || std::count(trick.Order.begin() + 1, trick.Order.end(), 0) != 0) {
    return TAcgTrickEnd::None;
  }
  // No trumps in Trex: the highest card of the led suit takes the trick.
  const int winner = TrickWinner(m.Cards, trick, 0);
  if (winner == 0) {
    m.ShowError("Mes 002");
    return TAcgTrickEnd::None;
  }
  const TAcgSeat winnerSeat = FromCenterState(m.Cards[winner].State);
  // What the winner takes is counted in the kingdom's own unit.
  for (int position = 1; position <= SeatCount; ++position) {
    const TAcgCard& card = m.Cards[trick.Order[position]];
    switch (m.StatePlay()) {
      case spQueen: m.Taken[winnerSeat] += card.Rank == RankQueen; break;
      case spDiamonds: m.Taken[winnerSeat] += card.Suit == SuitDiamond; break;
      case spKing: m.Taken[winnerSeat] += card.Suit == SuitHeart && card.Rank == RankKing; break;
      default: break;
    }
  }
  if (m.StatePlay() == spCollection) ++m.Taken[winnerSeat];
  int taken = 0;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) taken += m.Taken[seat];
  // Once every penalty card is out the rest of the deal cannot change the score.
  const bool early = (m.StatePlay() == spQueen && taken == 4) ||
                     (m.StatePlay() == spKing && taken == 1) ||
                     (m.StatePlay() == spDiamonds && taken == CardsInHand);
  if (early) {
    m.CollectHands();
    EndDeal();
    return TAcgTrickEnd::DealEnded;
  }
  m.CurrentSeat = winnerSeat;
  return TAcgTrickEnd::Resolved;
}

const char* TAcgTricks::WhyStuck() const {
  const TAcgManager& m = *FManager;
  // The turn driver sees a trick that cannot be completed; the layout is Trex's own.
  if (m.LevelDraw != ldPlay || m.StatePlay() != spTrex) return nullptr;
  // Four passes in a row change nothing: unless a hand can lay now, no hand ever will.
  if (FPassesInRow < SeatCount || !AnyHandHoldsCard(m.Cards)) return nullptr;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (HasLayoutPlayable(seat)) return nullptr;
  }
  return "a layout in which no hand can lay";
}

void TAcgTricks::CheckFinishers() {
  TAcgManager& m = *FManager;
  if (m.StatePlay() != spTrex) return;
  // A game loaded since the order was kept is another deal: the table does not say in which
  // order its empty hands emptied, so they take their places in seat order.
  if (FOrderMatch != m.MatchToken()) {
    FinishOrder.fill(0);
    FOrderMatch = m.MatchToken();
  }
  bool laid = false;
  for (int i = 1; i <= CardsInDeck; ++i) laid = laid || m.Cards[i].State == scTricks;
  // Back at the owner after the first round: the twos are counted for the table.
  if (m.PlayedCount() == 0 && m.CurrentSeat == m.FirstSeat && laid) m.SetPlayedCount(1);
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (HoldsCardIn(m.Cards, seat)) continue;
    if (std::find(FinishOrder.begin(), FinishOrder.end(), seat) != FinishOrder.end()) continue;
    const auto free = std::find(FinishOrder.begin(), FinishOrder.end(), 0);
    if (free != FinishOrder.end()) *free = seat;
  }
}

bool TAcgTricks::IsLayoutPlayable(int index) const {
  return FitsLayout(FManager->Cards, FManager->Cards[index]);
}

bool TAcgTricks::HasLayoutPlayable(TAcgSeat seat) const {
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (FManager->Cards[i].State == seat && IsLayoutPlayable(i)) return true;
  }
  return false;
}

TAcgPerSeat<std::int32_t> TAcgTricks::DealPoints() const {
  const TAcgManager& m = *FManager;
  TAcgPerSeat<std::int32_t> points{};
  if (m.StatePlay() == spTrex) {
    for (int place = 0; place < SeatCount; ++place) {
      if (FinishOrder[place] != 0) points[FinishOrder[place]] = FinishPoints[place];
    }
    return points;
  }
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    points[seat] = PenaltyOf(m.StatePlay()) * m.Taken[seat];
  }
  return points;
}

bool TAcgTricks::EndDeal() {
  TAcgManager& m = *FManager;
  // A deal is scored once: after that it is no longer in play.
  if (AnyHandHoldsCard(m.Cards) || m.LevelDraw != ldPlay) return false;
  CheckFinishers();
  m.RecordDeal(DealPoints());
  m.SummariseDeal([this] { AfterDeal(); });
  return true;
}

void TAcgTricks::AfterDeal() {
  TAcgManager& m = *FManager;
  m.LevelDraw = ldNone;
  const bool shuffle = m.StatePlay() == spTrex;
  bool ownerDone = true;
  for (int code = kgQueens; code <= kgTrex; ++code) ownerDone = ownerDone && m.GetKingdomUsed(code);
  if (ownerDone) {
    for (int code = kgQueens; code <= kgTrex; ++code) m.SetKingdomUsed(code, false);
    m.FirstSeat = NextPlayer(m.FirstSeat);
    if (m.FirstSeat == m.MatchFirstSeat) {
      FinishMatch();
      return;
    }
  }
  StartNextDeal(shuffle);
}

void TAcgTricks::StartNextDeal(bool shuffle) { FManager->DealNext(shuffle); }

void TAcgTricks::FinishMatch() {
  TAcgManager& m = *FManager;
  std::array<std::int32_t, SeatCount> candidates;
  candidates.fill(NoCandidate);
  if (m.IsMulti) {
    candidates[0] = m.Scores[scEast] + m.Scores[scWest];
    candidates[1] = m.Scores[scSouth] + m.Scores[scNorth];
  } else {
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) candidates[seat - 1] = m.Scores[seat];
  }
  int winner = DrawWord;
  for (int c = 0; c < SeatCount && winner == DrawWord; ++c) {
    bool best = true;
    for (int other = 0; other < SeatCount; ++other) {
      if (other != c && candidates[other] >= candidates[c]) best = false;
    }
    if (best) winner = c + 1;
  }
  m.DoRefreshDrawEvent();
  // A partnership is named after East or South.
  m.EndMatch(winner == DrawWord ? std::string(DrawWinnerText) : m.GetSeatName(winner));
}

}  // namespace zelvar
