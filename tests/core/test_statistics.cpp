#include <gtest/gtest.h>

#include "core/uAcgStatistics.h"
#include "support/TestHost.h"

namespace zelvar {
namespace {

class Statistics : public ::testing::Test {
 protected:
  void Record(int deals, TAcgStatePlay contract, TAcgPerSeat<std::int32_t> points) {
    for (int i = 0; i < deals; ++i) {
      m.FirstSeat = static_cast<TAcgSeat>(1 + (m.HistoryCount / 5) % 4);
      m.SetStatePlay(contract);
      m.RecordDeal(points);
    }
  }
  test::TestHost host;
  TAcgManager m{host};
};

TEST_F(Statistics, TrexMatchHasABlankRowAfterEachOwner) {
  m.SetTypePlay(tpTrex);
  Record(20, spQueen, {0, -25, 0, 0, -75});
  const TAcgGrid grid = StatisticsGrid(m, "Player", "Game Type");
  ASSERT_EQ(grid.size(), 45u);
  EXPECT_EQ(grid[0],
            (std::vector<std::string>{"Player", "Game Type", "Karim", "Walid", "Maya", "Fadi"}));
  for (int row = 1; row <= 23; ++row) {
    const bool blank = row % 6 == 0;
    EXPECT_EQ(grid[row][0].empty(), blank) << row;
  }
  EXPECT_EQ(grid[1], (std::vector<std::string>{"Karim", "Queen", "-25", "", "", "-75"}));
  EXPECT_EQ(grid[7][0], "Walid");
  EXPECT_TRUE(grid[24][0].empty());
}

TEST_F(Statistics, AnUnusedRecordHasNoRowNotEvenTheBlankOne) {
  m.SetTypePlay(tpTrex);
  Record(10, spQueen, {0, -25, 0, 0, -75});
  TAcgHistoryRecord fifth = m.GetHistoryRecord(5);
  fifth.Used = false;
  m.SetHistoryRecord(5, fifth);
  const TAcgGrid grid = StatisticsGrid(m, "Player", "Game Type");
  // Four deals of the first owner, then straight on to the second owner's five and their blank.
  for (int row = 1; row <= 4; ++row) EXPECT_FALSE(grid[row][0].empty()) << row;
  for (int row = 5; row <= 9; ++row) EXPECT_FALSE(grid[row][0].empty()) << row;
  EXPECT_TRUE(grid[10][0].empty());
}

TEST_F(Statistics, AllZeroDealStillShowsItsOwnerAndContract) {
  m.SetTypePlay(tpTarneeb);
  Record(1, spSpades, {});
  const TAcgGrid grid = StatisticsGrid(m, "Player", "Game Type");
  EXPECT_EQ(grid.size(), 26u);
  EXPECT_EQ(grid[1], (std::vector<std::string>{"Karim", "Spades", "", "", "", ""}));
}

TEST_F(Statistics, LongTrexHistoryFitsItsBlankRows) {
  m.SetTypePlay(tpTrex);
  Record(MaxHistory, spCollection, {0, 15, 0, 0, 0});
  const TAcgGrid grid = StatisticsGrid(m, "", "");
  EXPECT_EQ(grid.size(), 1u + MaxHistory + MaxHistory / 5);
  for (const auto& row : grid) EXPECT_EQ(row.size(), 6u);
}

}  // namespace
}  // namespace zelvar
