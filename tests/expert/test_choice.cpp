// The Expert's choice: blind to the hidden hands, reproducible from its seed, within its budget,
// and legal through whole matches.
#include <gtest/gtest.h>

#include <cstring>

#include "core/uAcgTurns.h"
#include "expert/uExpertRandom.h"
#include "expert/uExpertSample.h"
#include "expert/uExpertSeats.h"
#include "support/Hands.h"
#include "support/TestHost.h"
#include "tarneeb/uAcgTarneeb.h"
#include "tests/expert/ExpertTables.h"
#include "trex/uAcgTricks.h"

namespace zelvar::test {
namespace {

// The table as another deal that looks the same from the seat: the cards hidden from it dealt
// afresh as the hands given (which fit what it saw), the hand pile in another order, the hidden
// cards' other fields and the game's generator scrambled. The table comes back when it ends.
class TScrambledTable {
 public:
  TScrambledTable(TAcgManager& m, TAcgSeat seat, const std::array<TCardSet, 4>& hands,
                  TExpertRandom& random)
      : FManager(m), FCards(m.Cards), FState(RandomState()) {
    for (int i = 1; i <= CardsInDeck; ++i) {
      TAcgCard& card = m.Cards[i];
      if (!IsHandState(card.State) || card.State == seat) continue;
      for (int s = 0; s < 4; ++s) {
        if ((hands[s] >> CardBit(card.Suit, card.Rank)) & 1)
          card.State = static_cast<std::uint8_t>(s + 1);
      }
      card.FaceDown = random.Below(2) != 0;
      card.Shown = random.Below(2) != 0;
      card.TrickOrder = static_cast<std::int32_t>(random.Below(5));
      card.PlayedBy = static_cast<TAcgSeat>(random.Below(5));
      card.TrickNumber = static_cast<std::int32_t>(random.Below(CardsInHand));
    }
    for (int i = CardsInDeck; i > 1; --i)
      std::swap(m.Cards[i], m.Cards[1 + random.Below(static_cast<std::uint32_t>(i))]);
    SetRandomState(static_cast<std::uint32_t>(random.Next()));
  }
  ~TScrambledTable() {
    FManager.Cards = FCards;
    SetRandomState(FState);
  }
  bool Changed() const { return std::memcmp(&FCards, &FManager.Cards, sizeof FCards) != 0; }

 private:
  TAcgManager& FManager;
  TAcgPile FCards;
  std::uint32_t FState;
};

// The other seats' cards before the first card: shared out afresh, each seat keeping its count.
std::array<TCardSet, 4> RedealOthers(const TAcgManager& m, TAcgSeat seat, TExpertRandom& random) {
  std::vector<int> bits;
  std::vector<int> holders;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.GetCard(i);
    if (!IsHandState(card.State)) continue;
    if (card.State == seat) continue;
    bits.push_back(CardBit(card.Suit, card.Rank));
    holders.push_back(card.State - 1);
  }
  for (std::size_t k = holders.size(); k > 1; --k)
    std::swap(holders[k - 1], holders[random.Below(static_cast<std::uint32_t>(k))]);
  std::array<TCardSet, 4> hands{};
  for (std::size_t k = 0; k < bits.size(); ++k) hands[holders[k]] |= One(bits[k]);
  return hands;
}

void ExpectSameChoice(const TExpertDecision& first, const TExpertDecision& second) {
  ASSERT_EQ(first.Bit, second.Bit);
  ASSERT_EQ(first.Samples, second.Samples);
  ASSERT_EQ(first.Moves.size(), second.Moves.size());
  for (std::size_t k = 0; k < first.Moves.size(); ++k) {
    ASSERT_EQ(first.Moves[k].Bit, second.Moves[k].Bit);
    ASSERT_EQ(first.Moves[k].Value, second.Moves[k].Value);
  }
}

// What the Expert would choose before the first card, with every candidate's worth and the seed.
struct TOpeningAnswer {
  std::uint64_t Seed = 0;
  TExpertOpeningTable Table;
  int Choice = 0;
  int Trump = 0;
  std::vector<double> Worths;
  bool operator==(const TOpeningAnswer&) const = default;
};

enum TDecisionKind {
  dkLead,
  dkSecond,
  dkThird,
  dkFourth,
  dkLayout,
  dkKingdom,
  dkBid41,
  dkBid63,
  dkTrump,
  dkKinds
};

class ExpertBlindness : public testing::TestWithParam<sim::TSimGame> {
 protected:
  static constexpr std::uint64_t Seed = 42;
  const TExpertBudget FBudget{300, 1e9};
  TExpertRandom FRandom{99};
  std::array<int, dkKinds> FAsked{};

  void CheckCard(TAcgManager& m, TAcgSeat seat, const TExpertMemory& memory) {
    const TExpertView view = ViewOf(m, seat, &memory);
    if (!view.Valid) return;
    const auto ask = [&] {
      const std::uint64_t seed = DecisionSeed(m, seat, Seed);
      return std::pair{seed, ChooseMove(ViewOf(m, seat, &memory), FBudget, seed)};
    };
    const auto [seed, first] = ask();
    std::array<TCardSet, 4> hands{};
    ASSERT_TRUE(SampleHands(view, FRandom, hands));
    TScrambledTable scrambled(m, seat, hands, FRandom);
    const auto [seedAgain, second] = ask();
    ASSERT_EQ(seed, seedAgain);
    ExpectSameChoice(first, second);
    if (second.Index > 0) {
      const TAcgCard& card = m.GetCard(second.Index);
      ASSERT_EQ(CardBit(card.Suit, card.Rank), first.Bit) << "the index names another card";
    }
    const bool layout = view.Rules.Contract == TExpertContract::Layout;
    if (scrambled.Changed() && first.Moves.size() > 1)
      ++FAsked[layout ? dkLayout : dkLead + view.Table.InTrick];
  }

  void CheckOpening(TAcgManager& m, TAcgSeat seat, TDecisionKind kind) {
    const auto ask = [&] {
      TOpeningAnswer answer;
      answer.Seed = DecisionSeed(m, seat, Seed);
      answer.Table = OpeningTableOf(m, seat);
      if (kind == dkKingdom) {
        answer.Choice = ChooseKingdom(answer.Table, FBudget, answer.Seed, &answer.Worths);
      } else {
        const TExpertBid bid = ChooseBid(answer.Table, FBudget, answer.Seed, &answer.Worths);
        answer.Choice = bid.Bid;
        answer.Trump = bid.Trump;
        if (kind == dkBid63)
          answer.Trump = ChooseTrump(answer.Table, FBudget, answer.Seed, &answer.Worths);
      }
      return answer;
    };
    const TOpeningAnswer first = ask();
    TScrambledTable scrambled(m, seat, RedealOthers(m, seat, FRandom), FRandom);
    const TOpeningAnswer second = ask();
    ASSERT_EQ(first.Seed, second.Seed);
    ASSERT_TRUE(first.Table == second.Table);
    ASSERT_EQ(first.Choice, second.Choice);
    ASSERT_EQ(first.Trump, second.Trump);
    ASSERT_EQ(first.Worths, second.Worths);
    if (scrambled.Changed() && first.Worths.size() > 1) {
      ++FAsked[kind];
      FAsked[dkTrump] += kind == dkBid63;
    }
  }
};

// Re-dealing what the seat cannot see, in any way that fits what it saw, changes none of its
// choices, none of the values it weighed them at, and not its seed.
TEST_P(ExpertBlindness, TablesThatLookTheSameFromTheSeatGetTheSameChoices) {
  TWatchedMatch match(GetParam());
  TWatchedGame& watched = match.Watched();
  int decisions = 0;
  watched.OnDecision = [&](TAcgManager& m, TAcgSeat seat) {
    if (++decisions % 3 == 0) CheckCard(m, seat, watched.Memory);
  };
  TAcgTricks& trex = match.Runner().Trex();
  const auto kingdom = trex.ComputerKingdom;
  trex.ComputerKingdom = [&](TAcgManager& m, TAcgSeat owner) {
    CheckOpening(m, owner, dkKingdom);
    return kingdom(m, owner);
  };
  TAcgTarneeb& tarneeb = match.Runner().Tarneeb();
  const auto bidder = tarneeb.ComputerBidder;
  tarneeb.ComputerBidder = [&](TAcgManager& m, TAcgTarneeb& game, TAcgSeat seat) {
    CheckOpening(m, seat, m.Is63 ? dkBid63 : dkBid41);
    return bidder(m, game, seat);
  };
  match.Play();
  std::vector<TDecisionKind> kinds{dkLead, dkSecond, dkThird, dkFourth};
  if (TypeOf(GetParam()) == tpTrex) {
    kinds.insert(kinds.end(), {dkLayout, dkKingdom});
  } else {
    const bool is63 = GetParam() == sim::TSimGame::Tarneeb63;
    kinds.insert(kinds.end(), is63 ? std::initializer_list<TDecisionKind>{dkBid63, dkTrump}
                                   : std::initializer_list<TDecisionKind>{dkBid41});
  }
  for (const TDecisionKind kind : kinds) EXPECT_GT(FAsked[kind], 2) << "decision kind " << kind;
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
