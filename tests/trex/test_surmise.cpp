#include <gtest/gtest.h>

#include "support/Hands.h"
#include "support/TestHost.h"
#include "trex/uAcgTricks.h"
#include "trex/uAcgTricksSurmise.h"

namespace zelvar {
namespace {

struct ChoiceCase {
  const char* hand;  // East's thirteen cards
  std::vector<int> played;
  int kingdom;
  const char* label;  // "" when no clause passed
};

TEST(KingdomChoice, LadderOfHandTests) {
  const ChoiceCase cases[] = {
      {"E: C5 C6 C7 C8 C9 C10 CJ CQ CK CA D5 D6 D7", {}, kgTrex, "Sur001"},
      {"E: C2 C3 H8 H9 H10 HJ HQ HK HA D5 D6 D7 D8", {}, kgHeartKing, "Sur004"},
      // Queens is left; nothing else is tested and it passes from stage 3 on.
      {"E: C2 C3 H8 H9 H10 HJ HQ HK HA D5 D6 D7 D8",
       {kgTrex, kgHeartKing, kgCollection, kgDiamonds},
       kgQueens,
       "Sur025"},
      // Only Trex is left and two 2s fail every stage: the fallback takes it without a label.
      {"E: C2 D2 C4 C5 C6 C7 C8 C9 C10 CJ CQ CK CA",
       {kgQueens, kgHeartKing, kgCollection, kgDiamonds},
       kgTrex,
       ""},
      {"E: C2 D2 C4 C5 C6 C7 C8 C9 C10 CJ CQ CK CA",
       {kgQueens, kgDiamonds, kgHeartKing, kgCollection, kgTrex},
       kgNone,
       ""},
      // Six low diamonds and no void: Diamonds in stage 0, after Trex and Heart King fail.
      {"E: D2 D3 D4 D5 D6 D7 C2 C9 S2 S9 H2 H9 HA", {}, kgDiamonds, "Sur015"},
      // A void, two singletons and many low cards: Collection in stage 0.
      {"E: C2 D2 S3 S4 S5 S6 S7 S8 H3 H4 H5 H6 H7", {}, kgCollection, "Sur029"},
  };
  for (const auto& c : cases) {
    test::TestHost host;
    TAcgManager m{host};
    m.SetTypePlay(tpTrex);
    test::DealHands(m, c.hand);
    for (const int code : c.played) m.SetKingdomUsed(code, true);
    EXPECT_EQ(ComputerChooseKingdom(m, scEast), c.kingdom) << c.hand;
    const std::vector<std::string> expectedLog =
        *c.label ? std::vector<std::string>{"SurmiseResult --- Karim", c.label}
                 : std::vector<std::string>{"SurmiseResult --- Karim"};
    EXPECT_EQ(m.ComputerLog, expectedLog) << c.hand;
  }
}

TEST(KingdomChoice, AComputerOwnerStartsItsChoice) {
  test::TestHost host;
  TAcgManager m{host};
  TAcgTricks tricks;
  tricks.SetManager(&m);
  m.SetTypePlay(tpTrex);
  test::DealHands(m, "E: C5 C6 C7 C8 C9 C10 CJ CQ CK CA D5 D6 D7 S: C2");
  m.FirstSeat = m.CurrentSeat = scEast;
  m.LevelDraw = ldSelect;
  host.HoldSteps = true;  // stop after the owner's first lay
  tricks.StartDeal(scEast);
  EXPECT_EQ(m.StatePlay(), spTrex);
  EXPECT_TRUE(m.GetKingdomUsed(kgTrex));
  EXPECT_EQ(host.KingdomChoosers, 0);
}

}  // namespace
}  // namespace zelvar
