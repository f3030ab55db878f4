// Saved games that could not have been reached by play are refused; every position play does
// reach is written, loads back and plays on; and a deal that still cannot go on ends instead of
// looping.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "sim/uSimRunner.h"
#include "support/Fixtures.h"
#include "support/TestHost.h"
#include "tarneeb/uAcgTarneeb.h"
#include "trex/uAcgTricks.h"

namespace zelvar {
namespace {

std::string ReadSave(const std::string& name) {
  std::ifstream file(std::string(ZELVAR_TEST_SAVES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool LogHas(const TAcgManager& m, const std::string& line) {
  return std::find(m.AllLog.begin(), m.AllLog.end(), line) != m.AllLog.end();
}

// Texts found by loading damaged saves and playing on: each passed the loader once and then
// looped, crashed or overflowed.
TEST(SavesReached, TextsThatBrokeTheGameAreRefusedAndTheRunningGameKept) {
  struct Case {
    const char* file;
    const char* why;
    // Appended, so that the fault the text was found for is the one refused.
    std::string mend;
  };
  std::string earlierTricks;  // all but the last trick collected before it
  for (int i = 1; i <= 44; ++i) earlierTricks += "10=" + std::to_string(i) + "^6;";
  const Case cases[] = {
      {"tarneeb-played-pile-full.txt", "played count", ""},
      {"trex-queens-played-pile-full.txt", "contract", ""},
      {"trex-queens-played-pile-full.txt", "played count", "581=-1;"},
      {"trex-layout-nobody-can-lay.txt", "card state", "585=-1;"},
      {"trex-layout-nobody-can-lay-south-empty.txt", "card state", "585=-1;"},
      {"tarneeb-played-pile-empty-last-trick.txt", "last trick", ""},
      {"tarneeb-played-pile-empty-last-trick.txt", "played pile copies", earlierTricks},
      {"tarneeb-taken-int-max.txt", "taken", ""},
      {"tarneeb-scores-int-max.txt", "score", ""},
      {"trex-queens-taken-int-max.txt", "taken", "581=-1;"},
  };
  test::TestHost host;
  TAcgManager m{host};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = ReadSave(c.file) + c.mend;
    ASSERT_GT(text.size(), 1000u);
    m.SetTypePlay(tpStandard);
    host.Messages.clear();
    EXPECT_FALSE(m.LoadSaveText(text));
    EXPECT_EQ(m.AllLog.back(), std::string("Saved game refused - ") + c.why);
    EXPECT_EQ(host.Messages, std::vector<std::string>{"Error in the settings"});
    EXPECT_EQ(m.TypePlay(), tpStandard);
  }
}

// A Trex layout deal: South has laid the Jack of clubs and the cards the case names.
TEST(SavesReached, LaidCardsMustFormRunsThroughTheirJack) {
  struct Case {
    const char* layout;
    std::vector<int> laid;  // hand-pile indexes besides the Jack of clubs (index 10)
    bool accepted;
  };
  const Case cases[] = {
      {"the Jack alone", {}, true},
      {"a run down and up", {9, 8, 11}, true},
      {"a gap below the Jack", {8}, false},
      {"a run without its Jack", {22, 21}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    test::TestHost host;
    TAcgManager m{host};
    m.SetTypePlay(tpTrex);
    test::DealByHolders(m.Cards, test::DealtHolders);
    m.Cards[10].State = scTricks;
    for (const int i : c.laid) m.Cards[i].State = scTricks;
    m.SetKingdomUsed(kgTrex, true);
    m.SetStatePlay(spTrex);
    m.LevelDraw = ldPlay;
    m.FirstSeat = m.CurrentSeat = scEast;
    const std::string text = m.BuildSaveText();
    EXPECT_EQ(!text.empty(), c.accepted);
  }
}

TEST(SavesReached, ScoresStopAtTheLimitAndNamesAtSixtyFourCharacters) {
  test::TestHost host;
  TAcgManager m{host};
  m.Scores = {0, ScoreLimit - 10, -ScoreLimit + 10, 5, 0};
  m.RecordDeal({0, MaxDealPoints, -MaxDealPoints, -5, 0});
  EXPECT_EQ(m.Scores, (TAcgPerSeat<std::int32_t>{0, ScoreLimit, -ScoreLimit, 0, 0}));

  const std::string arabic = "\xd9\x83";  // one two-byte letter
  struct Case {
    std::string name;
    std::string kept;
  };
  const Case cases[] = {
      {"Karim", "Karim"},
      {std::string(64, 'a'), std::string(64, 'a')},
      {std::string(1 << 20, 'a'), std::string(64, 'a')},
      {std::string(63, 'a') + arabic + arabic, std::string(63, 'a') + arabic},
  };
  for (const Case& c : cases) {
    m.SetSeatName(scEast, c.name);
    EXPECT_EQ(m.GetSeatName(scEast), c.kept);
  }
}

// --- A deal that cannot go on, whatever put it there, ends with a message instead of looping.

class StuckDeal : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRandomState(0);
    m.ComputerPlaysSouth = true;
    host.HoldSteps = true;
    tricks.SetManager(&m);
    tarneeb.SetManager(&m);
    test::DealByHolders(m.Cards, test::DealtHolders);
    m.LevelDraw = ldPlay;
    m.FirstSeat = m.CurrentSeat = scEast;
  }

  // Plays on from the table, pause by pause, until the deal is given up.
  void ExpectAbandoned(const std::string& why) {
    const std::string line = "Deal abandoned - " + why;
    m.Turns().PlayOn();
    for (int pause = 0; pause < 100 && !LogHas(m, line) && !host.Held.empty(); ++pause) {
      host.RunHeld();
    }
    EXPECT_TRUE(LogHas(m, line));
    EXPECT_EQ(host.Messages, std::vector<std::string>{"Error in the settings"});
    EXPECT_EQ(m.LevelDraw, ldNone);
    // The next deal is dealt afresh.
    EXPECT_EQ(host.Held.size(), 1u);
  }

  test::TestHost host;
  TAcgManager m{host};
  TAcgTricks tricks;
  TAcgTarneeb tarneeb;
};

TEST_F(StuckDeal, ATrickWithNoRoomInThePlayedPile) {
  m.SetTypePlay(tpTarneeb);
  const int trick[] = {1, 2, 3, 4};  // cards of East, West, South and North
  int order = 0;
  for (const int i : trick) {
    m.Cards[i].State = ToCenterState(m.Cards[i].State);
    m.Cards[i].TrickOrder = ++order;
  }
  m.SetPlayedCount(CardsInDeck);
  m.CurrentSeat = FromCenterState(m.Cards[1].State);
  ExpectAbandoned("no room for the trick in the played pile");
}

TEST_F(StuckDeal, ASeatToPlayWithNoCard) {
  m.SetTypePlay(tpTarneeb);
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (m.Cards[i].State == scEast) m.Cards[i].State = scRecycle;
  }
  ExpectAbandoned("a trick that cannot be completed");
}

TEST_F(StuckDeal, ALayoutInWhichNoHandCanLay) {
  m.SetTypePlay(tpTrex);
  // The four Jacks are gone, so no card can ever be laid.
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (m.Cards[i].Rank == RankJack) m.Cards[i].State = scRecycle;
  }
  m.SetKingdomUsed(kgTrex, true);
  m.SetStatePlay(spTrex);
  ExpectAbandoned("a layout in which no hand can lay");
  // The owner chooses the contract again.
  EXPECT_FALSE(m.GetKingdomUsed(kgTrex));
}

// --- Every position play reaches is written, and the written game loads back and plays on.

class PositionsReached : public ::testing::TestWithParam<sim::TSimGame> {};

TEST_P(PositionsReached, AreSavedAndPlayOnFromTheirSave) {
  constexpr int Matches = 1000;
  constexpr int SampleEvery = 211;  // refreshes; prime, so samples drift through the deal
  SetRandomState(0);
  std::ostringstream trace;
  sim::TSimOptions options;
  options.Game = GetParam();
  sim::TSimRunner table(options, trace);
  sim::TSimRunner resumed({}, trace);
  TAcgManager& m = table.Manager();
  int refreshes = 0, resumes = 0;
  const auto check = m.OnPostionMatrixEvent;
  m.OnPostionMatrixEvent = [&](bool refresh) {
    check(refresh);
    if (++refreshes % SampleEvery != 0 || m.LevelDraw == ldNone || m.IsIdle()) return;
    const std::string text = m.BuildSaveText();
    ASSERT_FALSE(text.empty()) << "a position reached by play was not written";
    ASSERT_TRUE(resumed.PlayOn(text, 1)) << text;
    ++resumes;
  };
  for (int match = 0; match < Matches; ++match) table.PlayMatch();
  EXPECT_GT(resumes, Matches);
  EXPECT_EQ(table.Result().Matches, Matches);
}

// --- A deal saved the moment it is counted holds the finished deal and goes on to the next once.

class RecordedDeals : public ::testing::TestWithParam<sim::TSimGame> {};

TEST_P(RecordedDeals, LoadWithTheDealCountedAndPlayOnToTheNextDealCountingItOnce) {
  constexpr int Matches = 200;
  SetRandomState(0);
  std::ostringstream trace;
  sim::TSimOptions options;
  options.Game = GetParam();
  sim::TSimRunner table(options, trace);
  sim::TSimRunner resumed(options, trace);
  TAcgManager& m = table.Manager();
  const TAcgManager& r = resumed.Manager();
  int recorded = 0, matchEnds = 0;
  const auto scored = m.DealRecordedListener;
  m.DealRecordedListener = [&] {
    scored();
    ++recorded;
    const std::string text = m.BuildSaveText();
    ASSERT_FALSE(text.empty()) << "deal " << m.HistoryCount << " of match "
                               << table.Result().Matches;
    // The resumed table draws from the same generator: the first table's matches stay as they were.
    const std::uint32_t state = RandomState();
    const int dealt = resumed.Result().Deals;
    const int ended = resumed.Result().Matches;
    try {
      ASSERT_TRUE(resumed.PlayOn(text, 1)) << text;
    } catch (const sim::TSimBreach& breach) {
      FAIL() << breach.what() << " after loading " << text;
    }
    SetRandomState(state);
    const int count = m.HistoryCount;
    for (int n = 1; n <= count; ++n) {
      ASSERT_EQ(r.History[n].Points, m.History[n].Points) << "record " << n;
      ASSERT_EQ(r.History[n].Contract, m.History[n].Contract) << "record " << n;
    }
    if (r.HistoryCount == count) {
      // The counted deal was the match's last: the match ends on the scores it had.
      ++matchEnds;
      ASSERT_EQ(resumed.Result().Matches, ended + 1);
      ASSERT_EQ(resumed.Result().LastScores, m.Scores);
      ASSERT_EQ(resumed.Result().Deals, dealt);
      return;
    }
    // One deal more, dealt afresh (a Tarneeb deal thrown in is dealt again): the loaded one was
    // not counted again.
    ASSERT_EQ(r.HistoryCount, count + 1);
    ASSERT_GT(resumed.Result().Deals, dealt);
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
      ASSERT_EQ(r.Scores[seat], m.Scores[seat] + r.History[count + 1].Points[seat]);
    }
  };
  for (int match = 0; match < Matches; ++match) table.PlayMatch();
  EXPECT_EQ(table.Result().Matches, Matches);
  EXPECT_EQ(matchEnds, Matches);
  EXPECT_GT(recorded, 2 * Matches);
}

std::string VariantName(const ::testing::TestParamInfo<sim::TSimGame>& info) {
  static const char* const names[] = {"Trex", "TrexCompany", "Tarneeb41", "Tarneeb41Company",
                                      "Tarneeb63"};
  return names[static_cast<int>(info.param)];
}

const auto EveryGame =
    ::testing::Values(sim::TSimGame::Trex, sim::TSimGame::TrexCompany, sim::TSimGame::Tarneeb41,
                      sim::TSimGame::Tarneeb41Company, sim::TSimGame::Tarneeb63);

INSTANTIATE_TEST_SUITE_P(EveryVariant, PositionsReached, EveryGame, VariantName);
INSTANTIATE_TEST_SUITE_P(EveryVariant, RecordedDeals, EveryGame, VariantName);

}  // namespace
}  // namespace zelvar
