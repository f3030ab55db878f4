#include "uAcgTarneebQueries.h"

#include <algorithm>
#include <array>
#include <string>

namespace zelvar {

namespace {

constexpr int BigBid = 5;
constexpr int MatchTarget = 41;

bool IsSeat(int seat) { return seat >= scEast && seat <= scNorth; }
bool IsSuit(int suit) { return suit >= SuitClub && suit <= SuitHeart; }

int PlayedEnd(const TAcgManager& m) { return std::clamp(m.PlayedCount(), 0, CardsInDeck); }

// Per suit, bit r set when the seat holds the card of rank r.
std::array<unsigned, SuitHeart + 1> RanksHeld(const TAcgManager& m, int seat) {
  std::array<unsigned, SuitHeart + 1> ranks{};
  if (!IsSeat(seat)) return ranks;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.Cards[i];
    if (card.State == seat && IsSuit(card.Suit) && card.Rank >= RankTwo && card.Rank <= RankAce) {
      ranks[card.Suit] |= 1u << card.Rank;
    }
  }
  return ranks;
}

int TopRun(unsigned ranks) {
  int count = 0;
  for (int r = RankAce; r >= RankTwo && (ranks & (1u << r)) != 0; --r) ++count;
  return count;
}

}  // namespace

bool WasLeadTrumped(TAcgManager& m, int seat) {
  const int trump = m.TrumpSuit;
  if (!IsSeat(seat) || !IsSuit(trump)) return false;
  const int end = PlayedEnd(m);
  for (int k = 1; k <= end; ++k) {
    const TAcgCard& led = m.PlayedCards[k];
    if (led.TrickOrder != 1 || led.State != seat || led.Suit == trump) continue;
    // Deliberately the three entries after the led card in pile order: a trick's cards lie in
    // hand-pile order, so these need not be the ones played to this lead. That is how the
    // player reads the pile.
    for (int j = k + 1; j <= std::min(k + 3, end); ++j) {
      if (m.PlayedCards[j].Suit != trump) continue;
      if (!PartnerNeedsTricks(m, seat)) return true;
    }
  }
  return false;
}

int CountTopCards(const TAcgManager& m, int seat, int suit) {
  return IsSuit(suit) ? TopRun(RanksHeld(m, seat)[suit]) : 0;
}

int CountHigherInOtherHands(const TAcgManager& m, int seat, int suit, int rank) {
  if (!IsSeat(seat) || !IsSuit(suit)) return 0;
  int count = 0;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.Cards[i];
    if (card.Suit == suit && card.Rank > rank && IsHandState(card.State) && card.State != seat) {
      ++count;
    }
  }
  return count;
}

bool PartnerNeedsTricks(TAcgManager& m, int seat) {
  if (!m.IsMulti || !IsSeat(seat)) return false;
  const int partner = PartnerSeat(static_cast<TAcgSeat>(seat));
  // Making its bid would carry the partner to the target, in every variant.
  if (m.GetBidValue(partner) + m.GetScore(partner) >= MatchTarget) return true;
  const int bid = m.GetBid(partner);
  m.AddLog("Copartner: " + std::to_string(bid), true);
  m.AddLog("Now: " + std::to_string(m.GetTaken(partner)));
  // A seat with a big bid of its own plays for itself.
  if (m.GetBid(seat) >= BigBid) return false;
  return bid >= BigBid && m.GetTaken(partner) < bid;
}

int BestTopCardsSuit(const TAcgManager& m, int seat) {
  const auto ranks = RanksHeld(m, seat);
  int best = 0;
  int result = 0;
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    if (s == m.TrumpSuit) continue;
    const int count = TopRun(ranks[s]);
    if (count > best) {
      best = count;
      result = s;
    }
  }
  return result;
}

}  // namespace zelvar
