// What a deal must be to fit what a seat saw.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "expert/uExpertView.h"

namespace zelvar::test {

// The seat's own hand, the unseen cards shared out with each seat's count, and no seat holding a
// card of a suit it has shown out of or a card it is known to lack.
inline testing::AssertionResult FitsView(const expert::TExpertView& view,
                                         const std::array<expert::TCardSet, 4>& hands) {
  using namespace zelvar::expert;
  TCardSet dealt = 0;
  for (int s = 0; s < 4; ++s) {
    const std::string seat = "seat " + std::to_string(s);
    if (CountOf(hands[s]) != view.HandCount[s])
      return testing::AssertionFailure() << seat << " count";
    if ((dealt & hands[s]) != 0)
      return testing::AssertionFailure() << seat << " holds a dealt card";
    dealt |= hands[s];
    if ((view.Lacks[s] & hands[s]) != 0)
      return testing::AssertionFailure() << seat << " lacks a card";
    for (int block = 0; block < 4; ++block) {
      if (((view.Voids[s] >> block) & 1) && (hands[s] & BlockCards(block)) != 0)
        return testing::AssertionFailure() << seat << " has shown out of suit " << block + 1;
    }
  }
  if (hands[view.Seat] != view.Own) return testing::AssertionFailure() << "not the seat's hand";
  if ((dealt & ~view.Own) != view.Unseen)
    return testing::AssertionFailure() << "not the unseen cards";
  return testing::AssertionSuccess();
}

}  // namespace zelvar::test
