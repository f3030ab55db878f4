// The deal animation: which cards appear at each pause, and how it stops when the deal is left.
#include <gtest/gtest.h>

#include <algorithm>

#include "ViewFixtures.h"

namespace zelvar::test {
namespace {

// The cards newly shown at each pause, as the seats that hold them.
struct DealRecord {
  std::vector<std::vector<int>> Steps;  // card indexes revealed before each pause
  std::vector<bool> Shown = std::vector<bool>(CardsInDeck + 1, false);
};

// Plans the animation and draws it picture by picture, as the turn driver does.
DealRecord Animate(Table& table, TAcgSeat dealer, int packet) {
  DealRecord record;
  table.View.AnimateDeal(static_cast<TAcgStateCard>(dealer), packet);
  while (table.View.NextDealFrame()) {
    std::vector<int> revealed;
    for (int i = 1; i <= CardsInDeck; ++i) {
      if (table.View.Card(i).Shown && !record.Shown[i]) revealed.push_back(i);
      record.Shown[i] = table.View.Card(i).Shown;
    }
    record.Steps.push_back(revealed);
  }
  for (int i = 1; i <= CardsInDeck; ++i) record.Shown[i] = table.View.Card(i).Shown;
  return record;
}

std::vector<int> SeatsOf(const Table& table, const DealRecord& record, std::size_t steps) {
  std::vector<int> seats;
  for (std::size_t s = 0; s < steps && s < record.Steps.size(); ++s) {
    for (const int i : record.Steps[s]) seats.push_back(table.View.Card(i).State);
  }
  return seats;
}

int CountShown(const DealRecord& record) {
  return int(std::count(record.Shown.begin() + 1, record.Shown.end(), true));
}

TEST(DealAnimation, TrexDealsThreeAtATimeFromTheSeatAfterTheDealer) {
  Table table(tpTrex);
  table.Deal(DealtHolders, ldApportions);
  const DealRecord record = Animate(table, scWest, 3);

  // One card per pause, packets of three from North round the table.
  ASSERT_EQ(record.Steps.size(), 49u);
  for (const auto& step : record.Steps) EXPECT_EQ(step.size(), 1u);
  EXPECT_EQ(SeatsOf(table, record, 12), (std::vector<int>{4, 4, 4, 1, 1, 1, 2, 2, 2, 3, 3, 3}));
  EXPECT_EQ(record.Steps[0][0], table.HandOf(scNorth)[0]);  // in index order
  // The pass that leaves no hand with more than a packet ends it: one card of South and one of
  // the dealer come with the laid-out table.
  EXPECT_EQ(CountShown(record), 50);
  EXPECT_FALSE(record.Shown[table.HandOf(scSouth).back()]);
  EXPECT_FALSE(record.Shown[table.HandOf(scWest).back()]);
}

TEST(DealAnimation, Tarneeb41FirstTurnsTheDealersCardAndThoseBeforeHim) {
  Table table(tpTarneeb);
  table.Deal(DealtHolders, ldApportions);
  const DealRecord record = Animate(table, scSouth, 3);

  ASSERT_EQ(record.Steps.size(), 52u);
  // The dealer, then East, North and West: each seat's highest card, face up.
  const TAcgSeat turned[] = {scSouth, scEast, scNorth, scWest};
  for (int k = 0; k < 4; ++k) {
    const int index = table.HandOf(turned[k]).back();
    EXPECT_EQ(record.Steps[k], std::vector<int>{index}) << k;
    EXPECT_FALSE(table.View.Card(index).FaceDown) << k;
  }
  // Then packets of three from West, the seat after the dealer.
  EXPECT_EQ(SeatsOf(table, record, 10), (std::vector<int>{2, 1, 4, 3, 3, 3, 3, 4, 4, 4}));
  EXPECT_EQ(CountShown(record), 52);
}

TEST(DealAnimation, Tarneeb63DealsThreeWholeHandsAndLeavesTheDealers) {
  Table table(tpTarneeb);
  table.Manager.Is63 = true;
  table.Deal(DealtHolders, ldApportions);
  const DealRecord record = Animate(table, scNorth, 13);

  ASSERT_EQ(record.Steps.size(), 39u);
  std::vector<int> expected(13, scEast);
  expected.insert(expected.end(), 13, scSouth);
  expected.insert(expected.end(), 13, scWest);
  EXPECT_EQ(SeatsOf(table, record, 39), expected);
  for (const int i : table.HandOf(scNorth)) EXPECT_FALSE(record.Shown[i]);
}

TEST(DealAnimation, StopsAfterTheCurrentCardWhenTheDealIsLeft) {
  struct Case {
    const char* Name;
    std::function<void(TAcgManager&)> Leave;
  };
  const Case cases[] = {
      {"stage moved on", [](TAcgManager& m) { m.LevelDraw = ldNone; }},
      {"new match", [](TAcgManager& m) { m.AbandonMatch(); }},
  };
  for (const Case& c : cases) {
    Table table(tpTrex);
    table.Deal(DealtHolders, ldApportions);
    int pauses = 0;
    table.Host.OnPause = [&] {
      if (++pauses == 5) c.Leave(table.Manager);
    };
    table.Manager.FirstSeat = scWest;
    table.Manager.FinishDeal();
    int shown = 0;
    for (int i = 1; i <= CardsInDeck; ++i) shown += table.View.Card(i).Shown;
    EXPECT_EQ(pauses, 5) << c.Name;
    EXPECT_EQ(shown, 5) << c.Name;
    EXPECT_NE(table.Manager.LevelDraw, ldSelect) << c.Name;
  }
}

TEST(DealAnimation, WithoutAnimationsTheHandsAppearAtOnce) {
  Table table(tpTrex);
  table.View.IsAnimations = false;
  table.Deal(DealtHolders, ldApportions);
  const int redraws = table.View.RedrawCount();
  const DealRecord record = Animate(table, scWest, 3);
  EXPECT_TRUE(record.Steps.empty());
  EXPECT_EQ(CountShown(record), 52);
  EXPECT_EQ(table.View.RedrawCount(), redraws + 1);
}

TEST(DealAnimation, RunsInsideARealDealAndEveryCardShowsAfterwards) {
  Table table(tpTrex);
  int pauses = 0;
  table.Host.OnPause = [&] { ++pauses; };
  table.Manager.StartMatch();
  // A computer cut goes straight on to the deal; the person's cut waits for a click.
  if (table.Manager.LevelDraw == ldCut) table.Manager.CutAndDeal(scWest, 3, 20);
  EXPECT_EQ(table.Manager.LevelDraw, ldSelect);
  EXPECT_GE(pauses, 49);
  for (int i = 1; i <= CardsInDeck; ++i) EXPECT_TRUE(table.View.Card(i).Shown) << i;
  EXPECT_EQ(table.HandOf(scSouth).size(), 13u);
}

}  // namespace
}  // namespace zelvar::test
