#include "expert/uExpertSample.h"

#include <bit>
#include <cmath>
#include <utility>

namespace zelvar::expert {

namespace {

// The unseen cards grouped by the seats that may hold them: one group per set of seats (a bit
// per seat), so that the checks below count groups, not cards.
struct TDealing {
  std::array<int, 4> Need{};   // cards each seat still takes
  std::array<int, 16> Left{};  // cards of each group still to give
  unsigned Seats = 0;          // the other three seats
};

// Hall's condition: every group of seats can be filled from the cards that one of them may take.
bool CanFinish(const TDealing& d) {
  for (unsigned seats = d.Seats; seats != 0; seats = (seats - 1) & d.Seats) {
    int need = 0;
    int cards = 0;
    for (int seat = 0; seat < 4; ++seat) {
      if ((seats >> seat) & 1) need += d.Need[seat];
    }
    for (unsigned group = 1; group < 16; ++group) {
      if ((group & seats) != 0) cards += d.Left[group];
    }
    if (need > cards) return false;
  }
  return true;
}

// A seat that may take a card of the group, drawn in proportion to the cards it still takes,
// among those after which the rest can still be dealt.
int DrawTaker(TDealing& d, unsigned group, TExpertRandom& random) {
  unsigned allowed = group;
  --d.Left[group];
  for (;;) {
    int total = 0;
    for (int seat = 0; seat < 4; ++seat) {
      if ((allowed >> seat) & 1) total += d.Need[seat];
    }
    if (total == 0) return -1;
    int pick = static_cast<int>(random.Below(static_cast<std::uint32_t>(total)));
    int seat = 0;
    for (; seat < 4; ++seat) {
      if (((allowed >> seat) & 1) == 0) continue;
      if (pick < d.Need[seat]) break;
      pick -= d.Need[seat];
    }
    --d.Need[seat];
    if (CanFinish(d)) return seat;
    ++d.Need[seat];
    allowed &= ~(1u << seat);
  }
}

// The seats that may hold the card: not one that has shown out of its suit or is known to lack it.
unsigned TakersOf(const TExpertView& view, unsigned seats, int bit) {
  unsigned takers = seats;
  for (int seat = 0; seat < 4; ++seat) {
    const bool out = ((view.Voids[seat] >> BlockOf(bit)) & 1) || ((view.Lacks[seat] >> bit) & 1);
    if (out) takers &= ~(1u << seat);
  }
  return takers;
}

// Deals the shuffled cards in order, the groups fewest seats may take first.
bool DealKnowingLacks(const TExpertView& view, TDealing& d, const std::array<int, 52>& cards,
                      int count, TExpertRandom& random, std::array<TCardSet, 4>& hands) {
  std::array<unsigned, 52> takers{};
  for (int i = 0; i < count; ++i) {
    takers[i] = TakersOf(view, d.Seats, cards[i]);
    ++d.Left[takers[i]];
  }
  if (d.Left[0] != 0 || !CanFinish(d)) return false;
  for (int size = 1; size <= 3; ++size) {
    for (int i = 0; i < count; ++i) {
      if (std::popcount(takers[i]) != size) continue;
      const int seat = DrawTaker(d, takers[i], random);
      if (seat < 0) return false;
      hands[seat] |= One(cards[i]);
    }
  }
  return true;
}

}  // namespace

bool SampleHands(const TExpertView& view, TExpertRandom& random, std::array<TCardSet, 4>& hands) {
  hands = {};
  hands[view.Seat] = view.Own;
  std::array<int, 52> cards{};
  int count = 0;
  for (TCardSet rest = view.Unseen; rest != 0; rest &= rest - 1) cards[count++] = LowestOf(rest);
  TDealing d;
  int needed = 0;
  bool known = false;
  for (int seat = 0; seat < 4; ++seat) {
    if (seat == view.Seat) continue;
    d.Seats |= 1u << seat;
    d.Need[seat] = view.HandCount[seat];
    needed += d.Need[seat];
    for (int block = 0; block < 4; ++block) {
      if ((view.Voids[seat] >> block) & 1) known = known || (view.Unseen & BlockCards(block)) != 0;
    }
    known = known || (view.Lacks[seat] & view.Unseen) != 0;
  }
  if (needed != count) return false;
  for (int i = count - 1; i > 0; --i) {
    const int j = static_cast<int>(random.Below(static_cast<std::uint32_t>(i + 1)));
    std::swap(cards[i], cards[j]);
  }
  if (known) {
    std::array<TCardSet, 4> dealt = hands;
    if (DealKnowingLacks(view, d, cards, count, random, dealt)) {
      hands = dealt;
      return true;
    }
    // What was seen fits no deal: a damaged table; the counts still hold.
  }
  int next = 0;
  for (int seat = 0; seat < 4; ++seat) {
    if (seat == view.Seat) continue;
    for (int k = 0; k < view.HandCount[seat]; ++k) hands[seat] |= One(cards[next++]);
  }
  return true;
}

double TrickEstimate(TCardSet hand, int trump) {
  const int trumps = trump >= 0 ? CountOf(hand & BlockCards(trump)) : 0;
  double tricks = 0;
  for (int block = 0; block < 4; ++block) {
    const TCardSet suit = hand & BlockCards(block);
    const int length = CountOf(suit);
    const bool ace = (suit >> (13 * block + 12)) & 1;
    const bool king = (suit >> (13 * block + 11)) & 1;
    const bool queen = (suit >> (13 * block + 10)) & 1;
    tricks += ace ? 1.0 : 0.0;
    if (king) tricks += length >= 2 ? (ace ? 1.0 : 0.6) : 0.2;
    if (queen && length >= 3) tricks += ace && king ? 0.8 : 0.3;
    if (block == trump) {
      tricks += 0.9 * (length > 3 ? length - 3 : 0);
    } else if (trumps >= 3) {
      tricks += length == 0 ? 1.0 : length == 1 ? 0.5 : 0.0;
    }
  }
  return tricks;
}

double BidWeight(const TExpertView& view, const std::array<TCardSet, 4>& hands) {
  constexpr double Spread = 1.6;
  const TExpertRules& rules = view.Rules;
  if (rules.Contract != TExpertContract::Tarneeb) return 1;
  double misfit = 0;
  for (int seat = 0; seat < 4; ++seat) {
    const int bid = rules.Bids[seat];
    if (seat == view.Seat || bid <= 0) continue;
    const double worth = TrickEstimate(hands[seat] | view.Played[seat], rules.Trump);
    double gap = bid - worth;
    // The lowest bid offered says only that the hand was worth no more.
    if (!rules.Is63 && bid <= view.LowestBid[seat] && gap > 0) gap = 0;
    misfit += gap * gap;
  }
  return std::exp(-misfit / (2 * Spread * Spread));
}

TExpertDeal DealWith(const TExpertView& view, const std::array<TCardSet, 4>& hands) {
  TExpertDeal deal = view.Table;
  deal.Hands = hands;
  return deal;
}

}  // namespace zelvar::expert
