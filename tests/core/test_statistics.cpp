/*
 * Checks the statistics grid and the per-deal summary built from a TAcgManager's history. The
 * Statistics fixture records deals straight into a manager on a test host, changing the owning
 * seat every five deals. It then reads StatisticsGrid, which has a header row, a row per used deal
 * and a blank row after each owner's block. The DealSummary tests run simulated matches and
 * compare DealSummaryOf with the history record and scores at each recorded deal. They also check
 * which seat AwaitedSeat reports at the cut, during play and over a complete trick.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/uAcgStatistics.h"
#include "core/uAcgSummary.h"
#include "sim/uSimRunner.h"
#include "support/Fixtures.h"
#include "support/TestHost.h"

namespace zelvar {
namespace {

class Statistics : public ::testing::Test {
 protected:
  // The owner changes every five deals: with HistoryCount 7 it is 1 + (7/5)%4 = 2, so deals 0–4 go
  // to seat 1 and 5–9 to seat 2. The rotation relies on RecordDeal advancing HistoryCount after
  // FirstSeat is set.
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
    // The four five-deal owner blocks fill rows 1–5, 7–11, 13–17 and 19–23, so every sixth row is
    // the blank separator.
    const bool blank = row % 6 == 0;
    EXPECT_EQ(grid[row][0].empty(), blank) << row;
  }
  // Index 0 of the points is not a seat. Seats 1 and 4 show -25 and -75, and the zero scores
  // appear as empty cells.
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
  // One header, one row per deal and one blank per five-deal owner block give 1 + MaxHistory +
  // MaxHistory/5 rows.
  EXPECT_EQ(grid.size(), 1u + MaxHistory + MaxHistory / 5);
  for (const auto& row : grid) EXPECT_EQ(row.size(), 6u);
}

// What the table shows of each counted deal agrees with what was counted: the deal's points are
// its history record's, the totals the scores, and a layout's places follow its points.
TEST(DealSummary, ShowsEachCountedDealAsItWasCounted) {
  for (const sim::TSimGame game : {sim::TSimGame::Trex, sim::TSimGame::TrexCompany,
                                   sim::TSimGame::Tarneeb41, sim::TSimGame::Tarneeb63}) {
    SCOPED_TRACE(static_cast<int>(game));
    std::ostringstream trace;
    sim::TSimOptions options;
    options.Game = game;
    sim::TSimRunner runner(options, trace);
    TAcgManager& m = runner.Manager();
    int summaries = 0, layouts = 0;
    const auto scored = m.DealRecordedListener;
    // The previous listener runs first, so whatever it records is in place before the summary is
    // compared with the scores and history.
    m.DealRecordedListener = [&] {
      scored();
      const TAcgDealSummary s = DealSummaryOf(m);
      const TAcgHistoryRecord record = m.GetHistoryRecord(m.HistoryCount);
      ++summaries;
      EXPECT_EQ(s.Number, m.HistoryCount);
      EXPECT_EQ(s.Contract, record.Contract);
      EXPECT_EQ(s.Owner, record.Owner);
      EXPECT_EQ(s.Partners, m.IsMulti);
      // Indexed by place 1–4. In a layout deal the four seats must mark four different places,
      // leaving index 0 false.
      std::array<bool, SeatCount + 1> places{};
      for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
        EXPECT_EQ(s.Points[seat], record.Points[seat]);
        EXPECT_EQ(s.Totals[seat], m.Scores[seat]);
        EXPECT_EQ(s.Names[seat], m.GetSeatName(seat));
        if (s.Type == tpTarneeb) {
          // A negative bid is shown as 0.
          EXPECT_EQ(s.Bids[seat], std::max(0, m.Bids[seat]));
        }
        if (s.Type == tpTrex && s.Contract == spTrex) {
          ASSERT_GE(s.Taken[seat], 1);
          places[static_cast<std::size_t>(s.Taken[seat])] = true;
        } else {
          EXPECT_EQ(s.Taken[seat], m.Taken[seat]);
        }
      }
      if (s.Type == tpTrex && s.Contract == spTrex) {
        ++layouts;
        EXPECT_EQ(places, (std::array<bool, SeatCount + 1>{false, true, true, true, true}));
        for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
          for (TAcgSeat other = scEast; other <= scNorth; ++other) {
            if (s.Taken[seat] < s.Taken[other]) {
              // A smaller place number must carry strictly more points.
              EXPECT_GT(s.Points[seat], s.Points[other]);
            }
          }
        }
      }
    };
    runner.PlayMatch();
    EXPECT_GT(summaries, 3);
    if (game == sim::TSimGame::Trex) {
      EXPECT_EQ(layouts, 4);
    }
  }
}

// The seat the table waits for: the cutter at the cut (not the dealer), the seat to play, and
// nobody while a complete trick stays in the centre.
TEST(DealSummary, TheTableWaitsForTheCutterOrTheSeatToPlayAndNobodyOverATrick) {
  test::TestHost host;
  TAcgManager m{host};
  m.SetTypePlay(tpTarneeb);
  test::DealByHolders(m.Cards, test::DealtHolders);
  m.FirstSeat = scEast;
  m.CurrentSeat = scEast;
  m.LevelDraw = ldCut;
  // At the cut the awaited seat is North, not the current seat East.
  EXPECT_EQ(AwaitedSeat(m), scNorth);
  m.LevelDraw = ldPlay;
  EXPECT_EQ(AwaitedSeat(m), scEast);
  EXPECT_EQ(TrickTaker(m), 0);
  int order = 0;
  // Moves the first card each seat holds into the centre with trick orders 1 to 4. This completes
  // a trick, so nobody is awaited and a taker exists.
  for (const TAcgSeat seat : {scEast, scSouth, scWest, scNorth}) {
    for (int i = 1; i <= CardsInDeck; ++i) {
      if (m.Cards[i].State != seat) continue;
      m.Cards[i].State = ToCenterState(seat);
      m.Cards[i].TrickOrder = ++order;
      break;
    }
  }
  EXPECT_EQ(AwaitedSeat(m), 0);
  EXPECT_NE(TrickTaker(m), 0);
  // Outside the cut and play levels nobody is awaited either.
  m.LevelDraw = ldNone;
  EXPECT_EQ(AwaitedSeat(m), 0);
}

}  // namespace
}  // namespace zelvar
