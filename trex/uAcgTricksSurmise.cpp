/*
 * Picks the kingdom the computer owner declares. It first reads the owner's thirteen cards into
 * one set of counts. It then tries tables of hand tests over six stages, from strict to loose,
 * skipping kingdoms already played. Within a stage, each table's clauses for that stage are tried
 * in turn, and the first clause that holds logs its label and decides. If no clause holds at any
 * stage, the first unplayed kingdom by code is returned.
 */
#include "trex/uAcgTricksSurmise.h"

#include <algorithm>

#include "core/uAcgQueries.h"
#include "trex/uAcgTricks.h"

namespace zelvar {

namespace {

// Stages run from 0 to 5, the highest stage any table uses.
constexpr int StageCount = 6;

// What the tests read off the owner's thirteen cards.
struct THandShape {
  int Twos = 0, Threes = 0, Fours = 0;
  int Hearts = 0;
  bool HeartKing = false;
  int ShortestSide = 0;  // clubs, diamonds, spades
  int Shortest = 0;
  int Voids = 0, Singletons = 0, Doubletons = 0;
  int HonourSuits = 0, WeakSuits = 0;
  int LowCards = 0;  // 2 to 8
  int Diamonds = 0, DiamondTens = 0, DiamondHonours = 0;
  int LowDiamonds = 0;  // 2 to 7
};

// Rank counts come from one pass over the deck's cards held by the owner, and suit counts come
// from the hand profile. Rank 1 is the two, so ranks below 8 cover two to eight, and ranks up to 6
// cover two to seven.
THandShape ShapeOf(const TAcgManager& m, TAcgSeat owner) {
  const TAcgHandProfile profile = AnalyseHand(m, owner);
  THandShape h;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.Cards[i];
    if (card.State != owner) continue;
    h.Twos += card.Rank == 1;
    h.Threes += card.Rank == 2;
    h.Fours += card.Rank == 3;
    h.LowCards += card.Rank < 8;
    h.HeartKing = h.HeartKing || (card.Suit == SuitHeart && card.Rank == RankKing);
    h.LowDiamonds += card.Suit == SuitDiamond && card.Rank <= 6;
  }
  // Both minima start at the hand size, so any real suit count replaces them.
  h.ShortestSide = CardsInHand;
  h.Shortest = CardsInHand;
  for (int suit = SuitClub; suit <= SuitHeart; ++suit) {
    const TAcgSuitProfile& s = profile.Suits[suit];
    if (suit != SuitHeart) h.ShortestSide = std::min(h.ShortestSide, s.Count);
    h.Shortest = std::min(h.Shortest, s.Count);
    // These counts are cumulative: a void also counts as a singleton and a doubleton. For example,
    // suits of 0, 1, 4 and 8 cards give Voids 1, Singletons 2 and Doubletons 2.
    h.Voids += s.Count == 0;
    h.Singletons += s.Count <= 1;
    h.Doubletons += s.Count <= 2;
    h.HonourSuits += s.QueenCount > 0;
    h.WeakSuits += s.TenCount <= 2;
  }
  h.Hearts = profile.Suits[SuitHeart].Count;
  h.Diamonds = profile.Suits[SuitDiamond].Count;
  h.DiamondTens = profile.Suits[SuitDiamond].TenCount;
  h.DiamondHonours = profile.Suits[SuitDiamond].QueenCount;
  return h;
}

// One clause of a test: the stage it belongs to, its condition and its label.
struct TClause {
  int Stage;
  bool (*Holds)(const THandShape&);
  const char* Label;
};

// Stage 1 drops the fours condition of stage 0. A hand with no twos or threes but with a four
// therefore first passes a Trex test at stage 1.
constexpr TClause TrexClauses[] = {
    {0, [](const THandShape& h) { return h.Twos == 0 && h.Threes == 0 && h.Fours == 0; }, "Sur001"},
    {1, [](const THandShape& h) { return h.Twos == 0 && h.Threes == 0; }, "Sur002"},
    {2, [](const THandShape& h) { return h.Twos == 0 && h.Threes == 1; }, "Sur026"},
    {3, [](const THandShape& h) { return h.Twos == 1 && h.Threes == 0; }, "Sur003"},
};

// Example: a hand with one four, no twos or threes, and six hearts including the King fails the
// Trex test at stage 0. It passes Sur004 here in the same stage, so this kingdom wins before Trex
// could pass at stage 1.
constexpr TClause HeartKingClauses[] = {
    {0, [](const THandShape& h) { return h.HeartKing && h.Hearts >= 6; }, "Sur004"},
    {0, [](const THandShape& h) { return h.HeartKing && h.Hearts >= 5 && h.ShortestSide <= 1; },
     "Sur005"},
    {1, [](const THandShape& h) { return h.HeartKing && h.Hearts >= 5; }, "Sur006"},
    {1, [](const THandShape& h) { return h.HeartKing && h.Hearts >= 4 && h.ShortestSide <= 1; },
     "Sur007"},
    {2, [](const THandShape& h) { return h.HeartKing && h.Hearts >= 4; }, "Sur008"},
    {2, [](const THandShape& h) { return h.HeartKing && h.Hearts >= 3 && h.ShortestSide <= 1; },
     "Sur009"},
};

// Labels repeat across stages, so the log shows which test passed but not at which stage.
constexpr TClause CollectionClauses[] = {
    {0, [](const THandShape& h) { return h.Voids >= 1 && h.Singletons >= 2 && h.LowCards >= 6; },
     "Sur029"},
    {1,
     [](const THandShape& h) { return h.Singletons >= 1 && h.Doubletons >= 2 && h.LowCards >= 6; },
     "Sur029"},
    {1, [](const THandShape& h) { return h.HonourSuits == 0; }, "Sur010"},
    {2, [](const THandShape& h) { return h.Doubletons >= 2 && h.LowCards >= 5; }, "Sur029"},
    {2, [](const THandShape& h) { return h.HonourSuits == 0; }, "Sur010"},
    {2, [](const THandShape& h) { return h.Shortest <= 1 && h.HonourSuits <= 1; }, "Sur011"},
    {3, [](const THandShape& h) { return h.HonourSuits == 1; }, "Sur027"},
    {3, [](const THandShape& h) { return h.Shortest <= 1 && h.HonourSuits <= 2; }, "Sur028"},
    {4, [](const THandShape& h) { return h.WeakSuits == 4; }, "Sur012"},
    {4, [](const THandShape& h) { return h.WeakSuits == 3 && h.HonourSuits <= 1; }, "Sur013"},
    {5, [](const THandShape& h) { return h.WeakSuits == 3; }, "Sur014"},
};

constexpr TClause DiamondsClauses[] = {
    {0, [](const THandShape& h) { return h.Diamonds >= 6 && h.DiamondTens <= 1; }, "Sur015"},
    {0, [](const THandShape& h) { return h.Diamonds >= 6 && h.LowDiamonds >= 3; }, "Sur016"},
    {0, [](const THandShape& h) { return h.Diamonds >= 6 && h.Shortest >= 1; }, "Sur017"},
    {1, [](const THandShape& h) { return h.Diamonds >= 5 && h.DiamondHonours <= 1; }, "Sur018"},
    {1, [](const THandShape& h) { return h.Diamonds >= 5 && h.LowDiamonds >= 2; }, "Sur019"},
    {1, [](const THandShape& h) { return h.Diamonds >= 5 && h.Shortest >= 1; }, "Sur020"},
    {2, [](const THandShape& h) { return h.Diamonds >= 4 && h.DiamondHonours == 0; }, "Sur018"},
    {2, [](const THandShape& h) { return h.Diamonds >= 4 && h.LowDiamonds >= 2; }, "Sur019"},
    {2, [](const THandShape& h) { return h.Diamonds >= 4 && h.Shortest >= 1; }, "Sur020"},
    {4, [](const THandShape& h) { return h.Diamonds >= 3 && h.DiamondHonours <= 1; }, "Sur021"},
    {5, [](const THandShape& h) { return h.LowDiamonds >= 3; }, "Sur024"},
};

// These clauses hold for any hand, so while Queens is unplayed the choice is settled by stage 3 at
// the latest.
constexpr TClause QueensClauses[] = {
    {3, [](const THandShape&) { return true; }, "Sur025"},
    {4, [](const THandShape&) { return true; }, "Sur025"},
    {5, [](const THandShape&) { return true; }, "Sur025"},
};

// Only clauses of the given stage are tried, in table order. The first that holds is logged and
// ends the search; a search that fails logs nothing.
template <std::size_t N>
bool Wants(TAcgManager& m, const TClause (&clauses)[N], int stage, const THandShape& hand) {
  for (const TClause& clause : clauses) {
    if (clause.Stage == stage && clause.Holds(hand)) {
      m.AddLog(clause.Label, true);
      return true;
    }
  }
  return false;
}

}  // namespace

int ComputerChooseKingdom(TAcgManager& m, TAcgSeat owner) {
  m.AddLog("SurmiseResult --- " + m.GetSeatName(owner), true);
  const THandShape hand = ShapeOf(m, owner);
  // All kingdoms are tried at one stage before the next, looser stage. A strict test of a later
  // kingdom therefore wins over a loose test of an earlier one.
  for (int stage = 0; stage < StageCount; ++stage) {
    // Tried in this order in every stage; the first kingdom whose test passes is chosen.
    if (!m.GetKingdomUsed(kgTrex) && Wants(m, TrexClauses, stage, hand)) return kgTrex;
    if (!m.GetKingdomUsed(kgHeartKing) && Wants(m, HeartKingClauses, stage, hand))
      return kgHeartKing;
    if (!m.GetKingdomUsed(kgCollection) && Wants(m, CollectionClauses, stage, hand))
      return kgCollection;
    if (!m.GetKingdomUsed(kgDiamonds) && Wants(m, DiamondsClauses, stage, hand)) return kgDiamonds;
    if (!m.GetKingdomUsed(kgQueens) && Wants(m, QueensClauses, stage, hand)) return kgQueens;
  }
  // This is reached only when no clause of an unplayed kingdom held at any stage. That requires
  // Queens to be played already, since its clauses always hold.
  for (int code = kgQueens; code <= kgTrex; ++code) {
    if (!m.GetKingdomUsed(code)) return code;
  }
  return kgNone;
}

}  // namespace zelvar
