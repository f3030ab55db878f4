// Dealing the cards a seat cannot see among the other seats, consistently with what it saw: each
// seat gets as many cards as it holds, and none of a suit it has shown out of.
#pragma once

#include <array>

#include "expert/uExpertRandom.h"
#include "expert/uExpertView.h"

namespace zelvar::expert {

// Fills the four hands (the seat's own included); false when no deal fits the counts, which a
// table reached by play never gives.
bool SampleHands(const TExpertView& view, TExpertRandom& random, std::array<TCardSet, 4>& hands);

// How well a sampled deal fits the Tarneeb bids the other seats made with their whole hands: 1
// when nothing was bid, smaller the further a seat's bid is from what its hand is worth.
double BidWeight(const TExpertView& view, const std::array<TCardSet, 4>& hands);

// The tricks a whole Tarneeb hand may take with the trump, roughly as a bidder counts them.
double TrickEstimate(TCardSet hand, int trump);

// The view's public deal with sampled hands.
TExpertDeal DealWith(const TExpertView& view, const std::array<TCardSet, 4>& hands);

}  // namespace zelvar::expert
