// A contract weighed before its first card: the seat knows only its own thirteen cards. Play-outs
// of random deals of the other hands give what the contract is worth to the seat, and in
// Tarneeb how many tricks the seat and its side may take, for the kingdom choice, the bid and
// the trump.
#pragma once

#include <array>

#include "expert/uExpertDeal.h"
#include "expert/uExpertRandom.h"

namespace zelvar::expert {

struct TExpertOpening {
  int Seat = 0;      // 0..3
  TCardSet Own = 0;  // the seat's thirteen cards
  int Leader = 0;    // the seat that plays the first card
  TExpertRules Rules;
};

struct TExpertOutlook {
  double Value = 0;  // the average of SeatValue over the play-outs
  // How often (a share of the play-outs) the seat, and its side, took exactly n tricks.
  std::array<double, 14> SeatTricks{};
  std::array<double, 14> SideTricks{};
};

TExpertOutlook WeighOpening(const TExpertOpening& opening, int playouts, TExpertRandom& random);

// What the contract is worth to the seat holding thirteen cards at random.
double RandomHandValue(const TExpertOpening& opening, int playouts, TExpertRandom& random);

// How much better the contract is with the seat's own cards than with thirteen cards at random:
// kingdoms score on different scales, so the owner compares these, not the values.
double OpeningAdvantage(const TExpertOpening& opening, int playouts, TExpertRandom& random);

}  // namespace zelvar::expert
