// A Trex table on the dealt hands of test::DealtHolders; the game stops at every pause.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "support/Fixtures.h"
#include "support/TestHost.h"
#include "trex/uAcgTricks.h"

namespace zelvar::test {

// Hand-pile indexes of the dealt hands used below (suit-then-rank order).
namespace idx {
constexpr int C2 = 1, C3 = 2, C4 = 3, CK = 12, CA = 13;
constexpr int D2 = 14, D9 = 21, DJ = 23, DK = 25;
constexpr int S10 = 35, SJ = 36, SQ = 37;
constexpr int H7 = 45, H8 = 46, HQ = 50, HK = 51, HA = 52;
}  // namespace idx

class TrexTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // Table cases call SetUp again for a fresh match on the same table.
    SetRandomState(0);
    m.NewGame();
    m.ClearPlayCounters();
    host.Winners.clear();
    host.Messages.clear();
    host.Held.clear();
    tricks.SetManager(&m);
    m.SetTypePlay(tpTrex);
    DealByHolders(m.Cards, DealtHolders);
    m.FirstSeat = m.MatchFirstSeat = m.CurrentSeat = scEast;
    m.HistoryCount = 0;
    // Whatever follows a pause, the next deal included, waits in host.Held.
    host.HoldSteps = true;
  }

  void StartPlay(TAcgStatePlay kingdom) {
    m.SetStatePlay(kingdom);
    m.LevelDraw = ldPlay;
  }

  // Puts cards in the centre in the order given, as their holders would have played them.
  void LayTrick(std::initializer_list<int> cards) {
    int order = 0;
    for (const int i : cards) {
      m.Cards[i].State = ToCenterState(m.Cards[i].State);
      m.Cards[i].TrickOrder = ++order;
    }
  }

  void EmptyHands() {
    for (int i = 1; i <= CardsInDeck; ++i) {
      if (IsHandState(m.Cards[i].State)) m.Cards[i].State = scRecycle;
    }
  }

  TestHost host;
  TAcgManager m{host};
  TAcgTricks tricks;
};

}  // namespace zelvar::test
