/*
 * Chooses a card by weighted sampling. DistinctMoves first reduces the legal cards to one per run
 * of equivalent cards. ChooseMove then repeatedly samples the unseen hands, plays every candidate
 * on the same sampled deal with the same random stream, and adds each result scaled by how well
 * the deal fits the bids. It finally divides by the total weight and keeps the highest mean.
 */
#include "expert/uExpertChoice.h"

#include <chrono>

#include "expert/uExpertPlayout.h"
#include "expert/uExpertSample.h"

namespace zelvar::expert {

namespace {

// Cards whose place in the deal's score is their own, whatever touches them.
TCardSet SpecialCards(TExpertContract contract) {
  switch (contract) {
    case TExpertContract::HeartKing: return One(HeartKingBit);
    case TExpertContract::Queens: return Queens;
    default: return 0;
  }
}

// A pass (-1) maps to index -1.
int IndexOfMove(const TExpertView& view, int bit) { return bit < 0 ? -1 : view.IndexOf[bit]; }

}  // namespace

TCardSet DistinctMoves(const TExpertView& view, TCardSet legal) {
  // In Layout every legal card is weighed apart.
  if (view.Rules.Contract == TExpertContract::Layout) return legal;
  const TCardSet special = SpecialCards(view.Rules.Contract);
  const TCardSet between = view.Unseen | view.Table.Centre;
  TCardSet kept = 0;
  for (int block = 0; block < 4; ++block) {
    int previous = -1;
    for (TCardSet rest = legal & BlockCards(block); rest != 0; rest &= rest - 1) {
      const int bit = LowestOf(rest);
      // If the 5 and 6 are legal and no card between them is unseen or in the centre, the 6 is
      // dropped. Because previous moves on even past dropped cards, a run of 5, 6 and 7 keeps only
      // the 5.
      const bool touches = previous >= 0 && (BelowIn(bit) & AboveIn(previous) & between) == 0 &&
                           ((One(bit) | One(previous)) & special) == 0;
      if (!touches) kept |= One(bit);
      previous = bit;
    }
  }
  return kept;
}

TExpertDecision ChooseMove(const TExpertView& view, const TExpertBudget& budget,
                           std::uint64_t seed) {
  TExpertDecision decision;
  if (!view.Valid) return decision;
  const TCardSet legal = LegalMoves(view.Table);
  const TCardSet distinct = DistinctMoves(view, legal);
  // With zero or one distinct card nothing is sampled; zero gives Bit -1.
  if ((distinct & (distinct - 1)) == 0) {
    decision.Bit = distinct == 0 ? -1 : LowestOf(distinct);
    decision.Index = IndexOfMove(view, decision.Bit);
    decision.Moves.push_back({decision.Bit, 0});
    return decision;
  }
  for (TCardSet rest = distinct; rest != 0; rest &= rest - 1)
    decision.Moves.push_back({LowestOf(rest), 0});
  const int count = static_cast<int>(decision.Moves.size());
  const auto start = std::chrono::steady_clock::now();
  const auto stop = start + std::chrono::duration<double, std::milli>(budget.Milliseconds);
  TExpertRandom random(seed);
  std::array<TCardSet, 4> hands{};
  double weights = 0;
  // At least one sample is always taken. Playouts counts per card, so with three cards and a
  // budget of 40000 the loop stops after 13334 samples.
  while (decision.Playouts < budget.Playouts || decision.Samples == 0) {
    if (!SampleHands(view, random, hands)) break;
    const TExpertDeal dealt = DealWith(view, hands);
    // Deals that fit the bids badly count for less.
    const double weight = BidWeight(view, hands);
    weights += weight;
    // Every card meets the same deal and the same chances in its play-out.
    const TExpertRandom fork(random.Next());
    for (TExpertMove& move : decision.Moves) {
      TExpertDeal deal = dealt;
      TExpertRandom chances = fork;
      Play(deal, move.Bit);
      PlayOut(deal, view.Rules, chances);
      move.Value += weight * SeatValue(deal, view.Rules, view.Seat);
    }
    ++decision.Samples;
    decision.Playouts += count;
    if (std::chrono::steady_clock::now() > stop) break;
  }
  const TExpertMove* best = &decision.Moves.front();
  for (TExpertMove& move : decision.Moves) {
    // Turns the weighted sums into weighted means; if the weights sum to 0, the sums are left
    // unchanged.
    if (weights > 0) move.Value /= weights;
    // Strict comparison keeps the lowest bit on ties, because Moves was filled lowest bit first.
    if (move.Value > best->Value) best = &move;
  }
  decision.Bit = best->Bit;
  decision.Index = IndexOfMove(view, decision.Bit);
  return decision;
}

}  // namespace zelvar::expert
