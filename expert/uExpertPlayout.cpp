#include "expert/uExpertPlayout.h"

#include <array>

namespace zelvar::expert {

namespace {

// One play in 2^WildBits is any legal card, so that the policy does not always agree with
// itself (one in 25 measured better than one in 10 or in 100).
constexpr int WildBits = 5;

// Random bits drawn a word at a time: most choices of the policy need only a few of them.
class TChances {
 public:
  explicit TChances(TExpertRandom& random) : FRandom(random) {}
  unsigned Bits(int n) {
    if (FLeft < n) {
      FPool = FRandom.Next();
      FLeft = 64;
    }
    const auto bits = static_cast<unsigned>(FPool & ((1u << n) - 1));
    FPool >>= n;
    FLeft -= n;
    return bits;
  }
  TExpertRandom& Random() { return FRandom; }

 private:
  TExpertRandom& FRandom;
  std::uint64_t FPool = 0;
  int FLeft = 0;
};

int AnyOf(TCardSet set, TExpertRandom& random) {
  for (int k = static_cast<int>(random.Below(static_cast<std::uint32_t>(CountOf(set)))); k > 0; --k)
    set &= set - 1;
  return LowestOf(set);
}

// The rank (0..12) of a card within its suit.
int RankIn(int bit) { return bit % 13; }

// The lowest-ranked card of the set, whatever its suit; the first suit found keeps a tie.
int LowestRanked(TCardSet set) {
  int best = -1;
  for (int block = 0; block < 4; ++block) {
    const TCardSet cards = set & BlockCards(block);
    if (cards != 0 && (best < 0 || RankIn(LowestOf(cards)) < RankIn(best))) best = LowestOf(cards);
  }
  return best;
}

// The highest-ranked card of the set; on a tie, the one of the shorter suit.
int HighestRanked(TCardSet set) {
  int best = -1;
  int bestLength = 0;
  for (int block = 0; block < 4; ++block) {
    const TCardSet cards = set & BlockCards(block);
    if (cards == 0) continue;
    const int top = HighestOf(cards);
    const int length = CountOf(cards);
    if (best < 0 || RankIn(top) > RankIn(best) ||
        (RankIn(top) == RankIn(best) && length < bestLength)) {
      best = top;
      bestLength = length;
    }
  }
  return best;
}

// No card still out in another hand is higher in its suit.
bool IsTop(int bit, TCardSet others) { return (AboveIn(bit) & others) == 0; }

struct TSeatCards {
  int Seat;
  TCardSet Hand;
  TCardSet Others;  // what the other hands still hold, as a whole: the cards not yet played
};

TSeatCards CardsOf(const TExpertDeal& deal) {
  const int seat = deal.ToPlay;
  const TCardSet all = deal.Hands[0] | deal.Hands[1] | deal.Hands[2] | deal.Hands[3];
  return {seat, deal.Hands[seat], all & ~deal.Hands[seat]};
}

// --- Tarneeb: take tricks, the partner's among them.

int TarneebDiscard(TCardSet hand, TCardSet trumps) {
  const TCardSet plain = hand & ~trumps;
  return LowestRanked(plain != 0 ? plain : hand);
}

int TarneebLead(const TExpertDeal& deal, const TSeatCards& c, TChances& chances) {
  const TCardSet trumps = deal.Trump >= 0 ? BlockCards(deal.Trump) : 0;
  const int start = static_cast<int>(chances.Bits(2));
  for (int k = 0; k < 4; ++k) {
    const int block = (start + k) & 3;
    const TCardSet cards = c.Hand & BlockCards(block) & ~trumps;
    if (cards != 0 && IsTop(HighestOf(cards), c.Others) && (c.Others & BlockCards(block)) != 0)
      return HighestOf(cards);
  }
  const TCardSet ownTrumps = c.Hand & trumps;
  if (ownTrumps != 0 && (c.Others & trumps) != 0 && IsTop(HighestOf(ownTrumps), c.Others))
    return HighestOf(ownTrumps);
  const TCardSet plain = c.Hand & ~trumps;
  if (plain == 0) return LowestOf(ownTrumps);
  for (int k = 0; k < 4; ++k) {
    const TCardSet cards = plain & BlockCards((start + k) & 3);
    if (cards != 0) return LowestOf(cards);
  }
  return LowestOf(plain);
}

int TarneebFollow(const TExpertDeal& deal, const TExpertRules& rules, const TSeatCards& c) {
  const TCardSet trumps = deal.Trump >= 0 ? BlockCards(deal.Trump) : 0;
  const TCardSet follow = c.Hand & BlockCards(deal.LedBlock);
  const bool last = deal.InTrick == 3;
  const bool partnerHolds = rules.Partners && deal.WinningSeat == PartnerOf(c.Seat) &&
                            (last || IsTop(deal.Winning, c.Others));
  const bool ruffed = BlockOf(deal.Winning) != deal.LedBlock;
  if (follow != 0) {
    const TCardSet higher = follow & AboveIn(deal.Winning);
    if (ruffed || partnerHolds || higher == 0) return LowestOf(follow);
    if (last) return LowestOf(higher);
    if (IsTop(HighestOf(follow), c.Others) || deal.InTrick == 2) return HighestOf(higher);
    return LowestOf(follow);
  }
  if (partnerHolds) return TarneebDiscard(c.Hand, trumps);
  const TCardSet ownTrumps = c.Hand & trumps;
  if (ownTrumps == 0) return TarneebDiscard(c.Hand, trumps);
  if (!ruffed) return LowestOf(ownTrumps);
  const TCardSet over = ownTrumps & AboveIn(deal.Winning);
  return over != 0 ? LowestOf(over) : TarneebDiscard(c.Hand, trumps);
}

// --- The Trex trick kingdoms: take nothing, the penalty cards least of all.

TCardSet PenaltyCards(TExpertContract contract) {
  switch (contract) {
    case TExpertContract::HeartKing: return One(HeartKingBit);
    case TExpertContract::Queens: return Queens;
    case TExpertContract::Diamonds: return SuitCards(2);
    default: return 0;
  }
}

// The lowest card of the suit in which most cards out in other hands are higher.
int TrexLead(const TExpertDeal& deal, const TSeatCards& c) {
  const TCardSet penalty = PenaltyCards(deal.Contract);
  int best = -1;
  int bestScore = -100;
  for (int block = 0; block < 4; ++block) {
    const TCardSet cards = c.Hand & BlockCards(block);
    if (cards == 0) continue;
    const int low = LowestOf(cards);
    int score = CountOf(AboveIn(low) & c.Others);
    if ((One(low) & penalty) != 0 || (penalty & BlockCards(block)) == BlockCards(block)) score -= 3;
    if ((c.Hand & penalty & BlockCards(block)) != 0) score -= 2;
    if (score > bestScore) {
      best = low;
      bestScore = score;
    }
  }
  return best;
}

int TrexFollow(const TExpertDeal& deal, const TExpertRules& rules, const TSeatCards& c) {
  const TCardSet penalty = PenaltyCards(deal.Contract);
  const TCardSet follow = c.Hand & BlockCards(deal.LedBlock);
  if (follow == 0) {
    const TCardSet dump = c.Hand & penalty;
    // A penalty card thrown on the partner's trick counts against the side.
    const bool partnerTakes = rules.Partners && deal.WinningSeat == PartnerOf(c.Seat);
    if (partnerTakes && dump != c.Hand) return HighestRanked(c.Hand & ~penalty);
    return dump != 0 ? HighestOf(dump) : HighestRanked(c.Hand);
  }
  const TCardSet below = follow & BelowIn(deal.Winning);
  if (below != 0) return HighestOf(below);
  const TCardSet safe = follow & ~penalty;
  const TCardSet pick = safe != 0 ? safe : follow;
  // Taking it anyway: the last seat takes with its highest, the others hope to be overtaken.
  return deal.InTrick == 3 ? HighestOf(pick) : LowestOf(pick);
}

// --- The layout: open the way to one's own cards, not to the others'.

// The cards a laid card opens the way to: the rest of its suit for a Jack, the higher cards for
// one above the Jack, the lower ones for one below.
struct TBeyond {
  std::array<TCardSet, 52> Cards{};
  constexpr TBeyond() {
    for (int bit = 0; bit < 52; ++bit) {
      const TCardSet suit = BlockCards(bit / 13);
      const int rank = bit % 13;
      Cards[bit] = rank == 9  ? suit & ~(TCardSet{1} << bit)
                   : rank > 9 ? ~((TCardSet{2} << bit) - 1) & suit
                              : ((TCardSet{1} << bit) - 1) & suit;
    }
  }
};
constexpr TBeyond Beyond{};

int LayoutMove(TCardSet legal, const TSeatCards& c, TChances& chances) {
  int best = -1;
  int bestScore = -1000;
  const int jitter = static_cast<int>(chances.Bits(2));
  int k = 0;
  for (TCardSet rest = legal; rest != 0; rest &= rest - 1, ++k) {
    const int bit = LowestOf(rest);
    const TCardSet beyond = Beyond.Cards[bit];
    const int score =
        3 * CountOf(c.Hand & beyond) - CountOf(c.Others & beyond) + ((k ^ jitter) & 1);
    if (score > bestScore) {
      best = bit;
      bestScore = score;
    }
  }
  return best;
}

// The policy's choice among two or more legal cards.
int ChooseAmong(const TExpertDeal& deal, TCardSet legal, const TExpertRules& rules,
                TChances& chances) {
  if (chances.Bits(WildBits) == 0) return AnyOf(legal, chances.Random());
  const TSeatCards c = CardsOf(deal);
  switch (deal.Contract) {
    case TExpertContract::Layout: return LayoutMove(legal, c, chances);
    case TExpertContract::Tarneeb:
      return deal.InTrick == 0 ? TarneebLead(deal, c, chances) : TarneebFollow(deal, rules, c);
    default: return deal.InTrick == 0 ? TrexLead(deal, c) : TrexFollow(deal, rules, c);
  }
}

}  // namespace

int PolicyMove(const TExpertDeal& deal, const TExpertRules& rules, TExpertRandom& random) {
  const TCardSet legal = LegalMoves(deal);
  if (legal == 0) return -1;
  if ((legal & (legal - 1)) == 0) return LowestOf(legal);
  TChances chances(random);
  return ChooseAmong(deal, legal, rules, chances);
}

void PlayOut(TExpertDeal& deal, const TExpertRules& rules, TExpertRandom& random) {
  TChances chances(random);
  while (!deal.Over) {
    // A pass or a forced card needs no policy.
    const TCardSet legal = LegalMoves(deal);
    const bool forced = (legal & (legal - 1)) == 0;
    Play(deal,
         forced ? (legal == 0 ? -1 : LowestOf(legal)) : ChooseAmong(deal, legal, rules, chances));
  }
}

}  // namespace zelvar::expert
