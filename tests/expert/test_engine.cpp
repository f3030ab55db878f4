// The engine against the game: the cards it allows, the table it reads and the score it gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/uAcgTurns.h"
#include "expert/uExpertOpening.h"
#include "expert/uExpertPlayout.h"
#include "expert/uExpertSample.h"
#include "tests/expert/ExpertChecks.h"
#include "tests/expert/ExpertTables.h"

namespace zelvar::test {
namespace {

std::vector<int> EngineLegalPlays(const TExpertView& view) {
  const TCardSet legal = LegalMoves(view.Table);
  if (legal == 0) return {-1};
  std::vector<int> plays;
  for (TCardSet rest = legal; rest != 0; rest &= rest - 1)
    plays.push_back(view.IndexOf[LowestOf(rest)]);
  std::sort(plays.begin(), plays.end());
  return plays;
}

// What the seat reads agrees with the whole table, and a deal sampled from it fits the counts and
// the suits shown out.
void CheckView(const TAcgManager& m, TAcgSeat seat, const TExpertMemory& memory,
               TExpertRandom& random, int& checked) {
  const TExpertView view = ViewOf(m, seat, &memory);
  const std::vector<int> game = LegalPlays(m, seat);
  if (!view.Valid) {
    // Only an empty hand in the layout leaves the Expert nothing to read: it passes.
    ASSERT_EQ(game, std::vector<int>{-1});
    ASSERT_EQ(view.Own, 0u);
    return;
  }
  ++checked;
  ASSERT_EQ(EngineLegalPlays(view), game);
  // The true hands fit what the seat read, and so does a deal sampled from it.
  ASSERT_TRUE(FitsView(view, TrueDeal(m, view).Hands));
  std::array<TCardSet, 4> hands{};
  ASSERT_TRUE(SampleHands(view, random, hands));
  ASSERT_TRUE(FitsView(view, hands));
}

class ExpertOnGameTables : public testing::TestWithParam<sim::TSimGame> {};

TEST_P(ExpertOnGameTables, ReadsEveryTableAndScoresEveryDealAsTheGame) {
  TWatchedMatch match(GetParam());
  TExpertRandom random(7);
  int checked = 0;
  int deals = 0;
  match.Watched().OnDecision = [&](TAcgManager& m, TAcgSeat seat) {
    CheckView(m, seat, match.Watched().Memory, random, checked);
  };
  match.Watched().OnRecorded = [&](const TAcgManager& m, const TExpertDeal& deal,
                                   const TExpertRules& rules) {
    ++deals;
    EXPECT_TRUE(deal.Over);
    const TAcgHistoryRecord record = m.GetHistoryRecord(m.HistoryCount);
    const std::array<int, 4> points = DealPoints(deal, rules);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(points[s], record.Points[s + 1]) << "seat " << s + 1;
  };
  match.Play();
  EXPECT_GT(checked, 100);
  EXPECT_GT(deals, 3);
  EXPECT_EQ(match.Runner().Result().Matches, 1);
}

// The hand-pile index of a card, -1 for a pass.
int IndexOfBit(const TAcgManager& m, int bit) {
  if (bit < 0) return -1;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.GetCard(i);
    if (CardNumberOf(card) != 0 && CardBit(card.Suit, card.Rank) == bit) return i;
  }
  return 0;
}

// A deal the engine played out from a position in its middle, move by move (seat 0..3 and
// card), to be played on the game's table.
struct TPlayedOut {
  bool Active = false;
  std::vector<std::pair<int, int>> Moves;
  std::size_t Next = 0;
  std::array<int, 4> Points{};
};

TPlayedOut PlayOutAtRandom(TExpertDeal deal, const TExpertRules& rules, TExpertRandom& random) {
  TPlayedOut out;
  out.Active = true;
  while (!deal.Over) {
    const TCardSet legal = LegalMoves(deal);
    int bit = -1;
    if (legal != 0) {
      int skip = static_cast<int>(random.Below(static_cast<std::uint32_t>(CountOf(legal))));
      TCardSet rest = legal;
      while (skip-- > 0) rest &= rest - 1;
      bit = LowestOf(rest);
    }
    out.Moves.push_back({deal.ToPlay, bit});
    Play(deal, bit);
  }
  out.Points = DealPoints(deal, rules);
  return out;
}

// From positions in the middle of deals, layouts with two hands or more emptied among them, the
// engine plays the true deal out; the game, made to play the same cards, scores it the same.
TEST_P(ExpertOnGameTables, ScoresDealsPlayedOutFromTheirMiddleAsTheGame) {
  TExpertRandom random(23);
  int compared = 0, layoutsEmptied = 0;
  for (int match = 0; match < 4; ++match) {
    TWatchedMatch game(GetParam());
    TWatchedGame& watched = game.Watched();
    TPlayedOut out;
    int deal = 0, startAt = 0;
    watched.Forced = [&](TAcgManager& m, TAcgSeat seat) {
      if (watched.Deals != deal) {
        deal = watched.Deals;
        out = {};
        startAt = static_cast<int>(random.Below(CardsInDeck - SeatCount));
      }
      if (!out.Active) {
        const TExpertView view = ViewOf(m, seat, &watched.Memory);
        int held = 0, emptied = 0;
        for (const int count : view.HandCount) {
          held += count;
          emptied += count == 0;
        }
        const bool layout = view.Rules.Contract == TExpertContract::Layout;
        const bool due = layout && deal % 2 == 0 ? emptied >= 2 : CardsInDeck - held >= startAt;
        if (!view.Valid || !due) return 0;
        out = PlayOutAtRandom(TrueDeal(m, view), view.Rules, random);
        layoutsEmptied += layout && emptied >= 2;
      }
      if (out.Next >= out.Moves.size()) {
        ADD_FAILURE() << "the game plays on after the engine's deal is over";
        return 0;
      }
      const auto [player, bit] = out.Moves[out.Next++];
      EXPECT_EQ(player + 1, seat) << "the engine and the game disagree on whose turn it is";
      return IndexOfBit(m, bit);
    };
    watched.OnRecorded = [&](const TAcgManager& m, const TExpertDeal&, const TExpertRules&) {
      if (!out.Active) return;
      EXPECT_EQ(out.Next, out.Moves.size()) << "the game ended the deal before the engine";
      const TAcgHistoryRecord record = m.GetHistoryRecord(m.HistoryCount);
      for (int s = 0; s < 4; ++s) EXPECT_EQ(out.Points[s], record.Points[s + 1]) << "seat " << s;
      out.Active = false;
      ++compared;
    };
    game.Play();
  }
  EXPECT_GT(compared, 30);
  if (TypeOf(GetParam()) == tpTrex) {
    EXPECT_GT(layoutsEmptied, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, ExpertOnGameTables, testing::ValuesIn(AllVariants),
                         [](const auto& info) { return std::string(VariantName(info.param)); });

// --- The engine on its own

TExpertDeal RandomDeal(TExpertRandom& random, TExpertContract contract) {
  std::array<int, 52> cards{};
  for (int i = 0; i < 52; ++i) cards[i] = i;
  for (int i = 51; i > 0; --i)
    std::swap(cards[i], cards[random.Below(static_cast<std::uint32_t>(i + 1))]);
  TExpertDeal deal;
  deal.Contract = contract;
  for (int i = 0; i < 52; ++i) deal.Hands[i / 13] |= One(cards[i]);
  deal.ToPlay = deal.Leader = static_cast<std::uint8_t>(random.Below(4));
  return deal;
}

struct TPlayOutCase {
  TExpertContract Contract;
  int Trump;
  int TotalPoints;  // what the four seats score together; 0 when it depends on the bids
  int TotalTaken;   // the units all seats take in a deal played to its end
};

class ExpertPlayOut : public testing::TestWithParam<TPlayOutCase> {};

TEST_P(ExpertPlayOut, EndsWithEveryCardPlayedOrEveryPenaltyTaken) {
  const TPlayOutCase c = GetParam();
  TExpertRandom random(11);
  TExpertRules rules;
  rules.Contract = c.Contract;
  rules.Trump = c.Trump;
  for (int run = 0; run < 2000; ++run) {
    TExpertDeal deal = RandomDeal(random, c.Contract);
    deal.Trump = static_cast<std::int8_t>(c.Trump);
    PlayOut(deal, rules, random);
    ASSERT_TRUE(deal.Over);
    const TCardSet left = deal.Hands[0] | deal.Hands[1] | deal.Hands[2] | deal.Hands[3];
    int taken = 0;
    for (int s = 0; s < 4; ++s) taken += deal.Taken[s];
    // Only a kingdom whose penalty cards are all taken ends before the last trick.
    if (left != 0) {
      ASSERT_EQ(taken, c.TotalTaken);
    }
    if (c.Contract == TExpertContract::Layout) {
      ASSERT_EQ(left, 0u);
      ASSERT_EQ(deal.Laid, FullDeck);
    } else {
      ASSERT_EQ(deal.Centre, 0u);
      ASSERT_EQ(taken, c.TotalTaken);
    }
    const std::array<int, 4> points = DealPoints(deal, rules);
    if (c.TotalPoints != 0) {
      ASSERT_EQ(points[0] + points[1] + points[2] + points[3], c.TotalPoints);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Contracts, ExpertPlayOut,
                         testing::Values(TPlayOutCase{TExpertContract::Tarneeb, 3, 0, 13},
                                         TPlayOutCase{TExpertContract::Tarneeb, -1, 0, 13},
                                         TPlayOutCase{TExpertContract::HeartKing, -1, -75, 1},
                                         TPlayOutCase{TExpertContract::Queens, -1, -100, 4},
                                         TPlayOutCase{TExpertContract::Diamonds, -1, -130, 13},
                                         TPlayOutCase{TExpertContract::Collection, -1, -195, 13},
                                         TPlayOutCase{TExpertContract::Layout, -1, 500, 0}));

TEST(ExpertDeal, LayoutTakesJacksAndTheCardsBesideLaidOnesWithinTheirSuit) {
  struct {
    TCardSet Laid;
    TCardSet Fits;
  } cases[] = {
      {0, Jacks},
      {One(CardBit(1, 10)), Jacks | One(CardBit(1, 9)) | One(CardBit(1, 11))},
      // An Ace or a two never reaches into the next suit.
      {One(CardBit(1, 13)), Jacks | One(CardBit(1, 12))},
      {One(CardBit(2, 1)), Jacks | One(CardBit(2, 2))},
      {One(CardBit(4, 13)), Jacks | One(CardBit(4, 12))},
  };
  for (const auto& c : cases) EXPECT_EQ(LayoutFits(c.Laid) & ~c.Laid, c.Fits & ~c.Laid);
}

TEST(ExpertDeal, TheHighestTrumpOrElseTheHighestCardOfTheLedSuitTakesTheTrick) {
  struct {
    int Trump;
    std::array<int, 4> Cards;  // in the order of play, from East
    int Winner;
  } cases[] = {
      {-1, {CardBit(3, 5), CardBit(3, 12), CardBit(4, 13), CardBit(3, 13)}, 3},
      {3, {CardBit(3, 5), CardBit(3, 12), CardBit(4, 1), CardBit(3, 13)}, 2},
      {3, {CardBit(3, 5), CardBit(4, 2), CardBit(4, 1), CardBit(3, 13)}, 1},
      {0, {CardBit(3, 5), CardBit(2, 13), CardBit(3, 4), CardBit(3, 6)}, 3},
  };
  for (const auto& c : cases) {
    TExpertDeal deal;
    deal.Trump = static_cast<std::int8_t>(c.Trump);
    for (int s = 0; s < 4; ++s) deal.Hands[s] = One(c.Cards[s]) | One(CardBit(1, 2 + s));
    for (int s = 0; s < 4; ++s) Play(deal, c.Cards[s]);
    EXPECT_EQ(deal.Leader, c.Winner);
    EXPECT_EQ(deal.Taken[c.Winner], 1);
  }
}

// --- A contract weighed before its first card

TEST(ExpertOpening, ThirteenTrumpsTakeEveryTrick) {
  TExpertOpening opening;
  opening.Seat = 1;
  opening.Own = SuitCards(3);
  opening.Leader = 0;
  opening.Rules.Trump = 2;
  TExpertRandom random(2);
  const TExpertOutlook outlook = WeighOpening(opening, 200, random);
  EXPECT_DOUBLE_EQ(outlook.SeatTricks[13], 1.0);
}

TEST(ExpertOpening, LowCardsSuitCollectionAndHighCardsDoNot) {
  TCardSet low = One(CardBit(1, 5));
  TCardSet high = One(CardBit(1, 9));
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 3; ++rank) low |= One(CardBit(suit, rank));
    for (int rank = 11; rank <= 13; ++rank) high |= One(CardBit(suit, rank));
  }
  TExpertOpening opening;
  opening.Seat = 0;
  opening.Leader = 0;
  opening.Rules.Contract = TExpertContract::Collection;
  TExpertRandom random(4);
  opening.Own = low;
  EXPECT_GT(OpeningAdvantage(opening, 500, random), 0);
  opening.Own = high;
  EXPECT_LT(OpeningAdvantage(opening, 500, random), 0);
}

}  // namespace
}  // namespace zelvar::test
