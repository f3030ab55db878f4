// The Expert's choice: blind to the hidden hands, reproducible from its seed, within its budget,
// and legal through whole matches.
#include <gtest/gtest.h>

#include <cstring>

#include "core/uAcgTurns.h"
#include "expert/uExpertRandom.h"
#include "expert/uExpertSeats.h"
#include "support/Hands.h"
#include "support/TestHost.h"
#include "tests/expert/ExpertTables.h"
#include "trex/uAcgTricks.h"

namespace zelvar::test {
namespace {

bool SameView(const TExpertView& a, const TExpertView& b) {
  const TExpertDeal& x = a.Table;
  const TExpertDeal& y = b.Table;
  return a.Valid == b.Valid && a.Seat == b.Seat && a.Own == b.Own && a.Unseen == b.Unseen &&
         a.HandCount == b.HandCount && a.Voids == b.Voids && a.IndexOf == b.IndexOf &&
         x.Hands == y.Hands && x.Laid == y.Laid && x.Centre == y.Centre && x.Taken == y.Taken &&
         x.Place == y.Place && x.Winning == y.Winning && x.WinningSeat == y.WinningSeat &&
         x.ToPlay == y.ToPlay && x.Leader == y.Leader && x.InTrick == y.InTrick &&
         a.Rules.Bids == b.Rules.Bids && a.Rules.BidValues == b.Rules.BidValues &&
         a.Rules.Trump == b.Rules.Trump && a.Rules.Declarer == b.Rules.Declarer;
}

// Deals the other three hands' cards among them afresh, each keeping its number of cards.
void ShuffleHiddenHands(TAcgManager& m, TAcgSeat seat, std::uint64_t seed) {
  std::vector<int> hidden;
  std::vector<std::uint8_t> holders;
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (IsHandState(m.Cards[i].State) && m.Cards[i].State != seat) {
      hidden.push_back(i);
      holders.push_back(m.Cards[i].State);
    }
  }
  TExpertRandom random(seed);
  for (std::size_t k = holders.size(); k > 1; --k)
    std::swap(holders[k - 1], holders[random.Below(static_cast<std::uint32_t>(k))]);
  for (std::size_t k = 0; k < hidden.size(); ++k) m.Cards[hidden[k]].State = holders[k];
}

class ExpertBlindness : public testing::TestWithParam<sim::TSimGame> {};

TEST_P(ExpertBlindness, TablesThatLookTheSameFromTheSeatGetTheSameCard) {
  TWatchedMatch match(GetParam());
  int compared = 0;
  int decisions = 0;
  const TExpertBudget budget{300, 1e9};
  match.Watched().OnDecision = [&](TAcgManager& m, TAcgSeat seat) {
    if (++decisions % 3 != 0) return;
    const TExpertView view = ViewOf(m, seat);
    if (!view.Valid) return;
    const TAcgPile before = m.Cards;
    const std::uint64_t seed = 1000 + decisions;
    const TExpertDecision first = ChooseMove(view, budget, seed);
    ShuffleHiddenHands(m, seat, seed);
    const TExpertView other = ViewOf(m, seat);
    const TExpertDecision second = ChooseMove(other, budget, seed);
    const bool hiddenChanged = std::memcmp(&before, &m.Cards, sizeof before) != 0;
    m.Cards = before;
    ASSERT_TRUE(SameView(view, other));
    ASSERT_EQ(first.Bit, second.Bit);
    ASSERT_EQ(first.Moves.size(), second.Moves.size());
    for (std::size_t k = 0; k < first.Moves.size(); ++k)
      ASSERT_EQ(first.Moves[k].Value, second.Moves[k].Value);
    const std::vector<int> legal = LegalPlays(m, seat);
    ASSERT_NE(std::find(legal.begin(), legal.end(), first.Index), legal.end());
    compared += hiddenChanged && first.Moves.size() > 1;
  };
  match.Play();
  EXPECT_GT(compared, 30);
}

INSTANTIATE_TEST_SUITE_P(Variants, ExpertBlindness, testing::ValuesIn(AllVariants),
                         [](const auto& info) { return std::string(VariantName(info.param)); });

// A match in which the Expert plays East and West, the game's own players the others.
class ExpertSeatsMatch : public testing::TestWithParam<sim::TSimGame> {};

TEST_P(ExpertSeatsMatch, PlaysWholeMatchesWithOnlyLegalCards) {
  sim::TSimOptions options = ReproducibleOptions(GetParam());
  options.Levels = {sim::ExpertLevel, 0, sim::ExpertLevel, 0};
  options.ExpertBudget = TExpertBudget{600, 1e9};
  options.ExpertSeed = 42;
  std::ostringstream trace;
  sim::TSimRunner runner(options, trace);
  TAcgManager& m = runner.Manager();
  int refused = 0;
  m.LogListener = [&](std::string_view text, bool) { refused += text.starts_with("Pc refused"); };
  runner.PlayMatch();
  EXPECT_EQ(refused, 0);
  ASSERT_NE(runner.Expert(), nullptr);
  EXPECT_GT(runner.Expert()->Decisions, 50);
  EXPECT_EQ(runner.Result().Matches, 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, ExpertSeatsMatch, testing::ValuesIn(AllVariants),
                         [](const auto& info) { return std::string(VariantName(info.param)); });

TEST(ExpertChoice, LeavesTheGamesGeneratorAndKeepsItsBudget) {
  TWatchedMatch match(sim::TSimGame::Tarneeb63);
  int checked = 0;
  match.Watched().OnDecision = [&](TAcgManager& m, TAcgSeat seat) {
    const TExpertView view = ViewOf(m, seat);
    if (!view.Valid || checked >= 40) return;
    const std::uint32_t state = RandomState();
    const TExpertDecision decision = ChooseMove(view, TExpertBudget{500, 1e9}, 5);
    EXPECT_EQ(RandomState(), state);
    const int moves = static_cast<int>(decision.Moves.size());
    if (moves > 1) {
      EXPECT_GE(decision.Playouts, 500);
      EXPECT_LT(decision.Playouts, 500 + moves);
    }
    // With no time at all one sample is still weighed.
    const TExpertDecision hurried = ChooseMove(view, TExpertBudget{1000000, 0}, 5);
    if (moves > 1) {
      EXPECT_EQ(hurried.Samples, 1);
    }
    ++checked;
  };
  match.Play();
  EXPECT_EQ(checked, 40);
}

TEST(ExpertChoice, AGameWithTheExpertInstalledForNoSeatPlaysAsWithout) {
  for (const sim::TSimGame game : {sim::TSimGame::Trex, sim::TSimGame::Tarneeb41}) {
    const sim::TSimOptions options = ReproducibleOptions(game, 1);
    std::ostringstream trace;
    SetRandomState(0);
    sim::TSimRunner plain(options, trace);
    plain.PlayMatch();
    SetRandomState(0);
    sim::TSimRunner watched(options, trace);
    TAcgManager& m = watched.Manager();
    TExpertSeats trex(m, watched.Trex(), 0);
    TExpertSeats tarneeb(m, watched.Tarneeb(), 0);
    const TExpertSeats& expert = game == sim::TSimGame::Trex ? trex : tarneeb;
    watched.PlayMatch();
    EXPECT_EQ(watched.Result().Fingerprint, plain.Result().Fingerprint) << VariantName(game);
    EXPECT_EQ(expert.Decisions, 0);
  }
}

// A Queens table written by hand: North has shown out of clubs, East has led the seven of clubs
// and South holds the nine and the Queen.
class ExpertQueensTable : public testing::Test {
 protected:
  void SetUp() override {
    tricks.SetManager(&m);
    m.IsMulti = false;
    m.SetTypePlay(tpTrex);
    DealHands(m, "E: C7 SQ H9 S: C9 CQ D4 W: C10 SA H2 N: D5 HQ S3");
    RecordTrick(m, "E: C2 S: C5 W: CK N: H3");
    PlayToCentre(m, "E: C7");
    m.SetStatePlay(spQueen);
    m.LevelDraw = ldPlay;
    m.CurrentSeat = scSouth;
  }
  TestHost host;
  TAcgManager m{host};
  TAcgTricks tricks;
};

TEST_F(ExpertQueensTable, ReadsWhatSouthSawAndNothingElse) {
  const TExpertView view = ViewOf(m, scSouth);
  ASSERT_TRUE(view.Valid);
  EXPECT_EQ(view.Voids[3], 1u);  // North, out of clubs
  EXPECT_EQ(view.HandCount, (std::array<int, 4>{2, 3, 3, 3}));
  EXPECT_EQ(CountOf(view.Unseen), 8);
  EXPECT_EQ(view.Table.WinningSeat, 0);
  EXPECT_EQ(view.Table.InTrick, 1);
  // Only the seat whose turn it is has a view, and then the Expert has a card.
  EXPECT_FALSE(ViewOf(m, scWest).Valid);
  EXPECT_EQ(ExpertChooseCard(m, scWest, TExpertBudget{}, 1), 0);
}

TEST_F(ExpertQueensTable, PlaysUnderTheCardThatWillTakeTheTrickRatherThanWinWithItsQueen) {
  // West must follow with the ten: the nine lets it take the trick; the Queen takes it herself.
  EXPECT_EQ(ExpertChooseCard(m, scSouth, TExpertBudget{2000, 1e9}, 1), CardIndex("C9"));
}

TEST(ExpertMemory, APassInTheLayoutCountsOnlyInItsOwnDeal) {
  TestHost host;
  TAcgManager m{host};
  TAcgTricks tricks;
  tricks.SetManager(&m);
  m.SetTypePlay(tpTrex);
  DealHands(m, "E: D2 D6 S: C10 D3 W: C9 D4 N: H2 D5");
  m.Cards[CardIndex("CJ")].State = scTricks;
  m.SetStatePlay(spTrex);
  m.LevelDraw = ldPlay;
  m.CurrentSeat = scSouth;
  TExpertMemory memory;
  // North passed with the Jack of clubs alone in the layout: it holds no Jack, ten or Queen.
  memory.Passed(m, scNorth);
  const TExpertView view = ViewOf(m, scSouth, &memory);
  ASSERT_TRUE(view.Valid);
  EXPECT_EQ(view.Lacks[3],
            (Jacks | One(CardBit(1, 9)) | One(CardBit(1, 11))) & ~One(CardBit(1, 10)));
  // The next deal, or a layout the pass was not made on, knows nothing of it.
  m.HistoryCount = 1;
  EXPECT_EQ(ViewOf(m, scSouth, &memory).Lacks[3], 0u);
  m.HistoryCount = 0;
  m.Cards[CardIndex("CJ")].State = scRecycle;
  m.Cards[CardIndex("HJ")].State = scTricks;
  EXPECT_EQ(ViewOf(m, scSouth, &memory).Lacks[3], 0u);
}

}  // namespace
}  // namespace zelvar::test
