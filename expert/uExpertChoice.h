// The Expert's card: for each legal card, deal the unseen cards at random many times, play the
// card and the rest of the deal out with the fast policy, and keep the card with the best
// average result for the seat or its partnership.
#pragma once

#include <cstdint>
#include <vector>

#include "expert/uExpertView.h"

namespace zelvar::expert {

struct TExpertBudget {
  // Play-outs per decision; the clock below only stops a decision on a slow machine, so that the
  // same table and seed give the same card.
  int Playouts = 40000;
  double Milliseconds = 150;
};

struct TExpertMove {
  int Bit = -1;  // -1: a pass
  double Value = 0;
};

struct TExpertDecision {
  int Bit = -1;   // the chosen card, -1 for a pass
  int Index = 0;  // its hand-pile index; -1 for a pass; 0 when the view is not valid
  int Samples = 0;
  int Playouts = 0;
  std::vector<TExpertMove> Moves;  // each card weighed, with its average value
};

// The legal cards worth weighing apart: of touching cards of a suit (nothing between them out in
// another hand or in the centre) only the lowest, except a penalty card of the contract.
TCardSet DistinctMoves(const TExpertView& view, TCardSet legal);

TExpertDecision ChooseMove(const TExpertView& view, const TExpertBudget& budget,
                           std::uint64_t seed);

}  // namespace zelvar::expert
