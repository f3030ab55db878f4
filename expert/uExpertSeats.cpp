#include "expert/uExpertSeats.h"

#include <algorithm>
#include <future>

#include "expert/uExpertRandom.h"

namespace zelvar::expert {

namespace {

// A pause shorter than this leaves no time to think ahead worth the thread.
constexpr int ShortestThought = 5;
// What the pause keeps back for handing the card over.
constexpr int ThoughtMargin = 10;
// The pauses of a deal being dealt that a thought may span: far fewer than its cards.
constexpr int DealingPauses = 8;

// The same table as far as the seat can see, with the cards where they were.
bool SameView(const TExpertView& a, const TExpertView& b) {
  return a.Valid && b.Valid && a.Seat == b.Seat && a.Own == b.Own && a.Unseen == b.Unseen &&
         a.HandCount == b.HandCount && a.Voids == b.Voids && a.Played == b.Played &&
         a.Lacks == b.Lacks && a.Table.Centre == b.Table.Centre && a.Table.Laid == b.Table.Laid &&
         a.Table.Place == b.Table.Place && a.Table.Taken == b.Table.Taken &&
         a.Table.ToPlay == b.Table.ToPlay && a.Rules.Contract == b.Rules.Contract &&
         a.Rules.Trump == b.Rules.Trump && a.Rules.Bids == b.Rules.Bids && a.IndexOf == b.IndexOf;
}

struct TOpeningKey {
  bool Bid = false;
  std::uint64_t Match = 0;
  std::uint64_t Seed = 0;
  TExpertOpeningTable Table;
  bool operator==(const TOpeningKey&) const = default;
};

TOpeningKey KeyOf(const TAcgManager& m, bool bid, TAcgSeat seat, std::uint64_t seed) {
  return {bid, m.MatchToken(), DecisionSeed(m, seat, seed), OpeningTableOf(m, seat)};
}

TExpertBid OpeningChoice(const TOpeningKey& key, const TExpertBudget& budget) {
  if (key.Bid) return ChooseBid(key.Table, budget, key.Seed);
  return {ChooseKingdom(key.Table, budget, key.Seed), 0};
}

}  // namespace

struct TExpertSeats::TOpening {
  TOpeningKey Key;
  std::future<TExpertBid> Choice;
};

struct TExpertSeats::TAhead {
  std::uint64_t Match = 0;
  std::uint64_t Seed = 0;
  TExpertView View;
  std::future<TExpertDecision> Decision;
};

std::uint64_t DecisionSeed(const TAcgManager& m, TAcgSeat seat, std::uint64_t seed) {
  // The deal's number, the cards gone from the hands and the seat: public, and new at each turn.
  int gone = 0;
  for (int i = 1; i <= CardsInDeck; ++i) gone += IsHandState(m.GetCard(i).State) ? 0 : 1;
  std::uint64_t mixed = MixSeed(seed, static_cast<std::uint64_t>(m.HistoryCount));
  mixed = MixSeed(mixed, static_cast<std::uint64_t>(gone));
  return MixSeed(mixed, seat);
}

int ExpertChooseCard(const TAcgManager& m, TAcgSeat seat, const TExpertBudget& budget,
                     std::uint64_t seed, const TExpertMemory* memory) {
  const TExpertView view = ViewOf(m, seat, memory);
  if (!view.Valid) return 0;
  return ChooseMove(view, budget, seed).Index;
}

TExpertSeats::TExpertSeats(TAcgManager& manager, TAcgGame& game, TAcgTypePlay type, unsigned seats,
                           TExpertBudget budget, std::uint64_t seed)
    : FManager(manager), FGame(game), FType(type), FSeats(seats), FBudget(budget), FSeed(seed) {
  FManager.RegisterGame(FType, this);
}

TExpertSeats::TExpertSeats(TAcgManager& manager, TAcgTricks& trex, unsigned seats,
                           TExpertBudget budget, std::uint64_t seed)
    : TExpertSeats(manager, static_cast<TAcgGame&>(trex), tpTrex, seats, budget, seed) {
  FTrex = &trex;
  FGameKingdom = trex.ComputerKingdom;
  trex.ComputerKingdom = [this](TAcgManager& m, TAcgSeat owner) {
    const int code = Plays(owner) ? Opening(false, owner).Bid : 0;
    return code > 0 ? code : FGameKingdom(m, owner);
  };
}

TExpertSeats::TExpertSeats(TAcgManager& manager, TAcgTarneeb& tarneeb, unsigned seats,
                           TExpertBudget budget, std::uint64_t seed)
    : TExpertSeats(manager, static_cast<TAcgGame&>(tarneeb), tpTarneeb, seats, budget, seed) {
  FTarneeb = &tarneeb;
  FGameBidder = tarneeb.ComputerBidder;
  tarneeb.ComputerBidder = [this](TAcgManager& m, TAcgTarneeb& game, TAcgSeat seat) {
    if (!Plays(seat)) return FGameBidder(m, game, seat);
    const TExpertBid choice = Opening(true, seat);
    // The declarer names the suit its bid counted on.
    if (choice.Trump != 0) game.SetPreferredTrump(seat, choice.Trump);
    return choice.Bid;
  };
}

TExpertSeats::~TExpertSeats() {
  DropAhead();
  DropOpening();
  if (FTrex != nullptr) FTrex->ComputerKingdom = FGameKingdom;
  if (FTarneeb != nullptr) FTarneeb->ComputerBidder = FGameBidder;
  FManager.RegisterGame(FType, &FGame);
}

void TExpertSeats::StartDeal(TAcgSeat seat) {
  DropAhead();
  FMemory.Clear();
  FGame.StartDeal(seat);
}

void TExpertSeats::Apply(int index, TAcgSeat seat) {
  if (index == -1) FMemory.Passed(FManager, seat);
  FGame.Apply(index, seat);
  if (index != -1) FMemory.Played(FManager, seat);
}

bool TExpertSeats::IsAhead(std::uint64_t seed, const TExpertView& view) const {
  return FAhead && FAhead->Match == FManager.MatchToken() && FAhead->Seed == seed &&
         SameView(FAhead->View, view);
}

void TExpertSeats::DropAhead() {
  // A thought still running is waited for: it reads nothing but its own copy of the view.
  if (FAhead && FAhead->Decision.valid()) FAhead->Decision.wait();
  FAhead.reset();
}

bool TExpertSeats::ThinksFor(TAcgSeat seat) const {
  return Plays(seat) && !FManager.IsPersonSeat(seat) && !FManager.IsRemoteSeat(seat);
}

void TExpertSeats::DropOpening() {
  if (FOpening && FOpening->Choice.valid()) FOpening->Choice.wait();
  FOpening.reset();
}

TExpertBid TExpertSeats::Opening(bool bid, TAcgSeat seat) {
  const TOpeningKey key = KeyOf(FManager, bid, seat, FSeed);
  ++Openings;
  if (FOpening && FOpening->Key == key) {
    ++OpeningsAhead;
    const TExpertBid choice = FOpening->Choice.get();
    FOpening.reset();
    return choice;
  }
  DropOpening();
  return OpeningChoice(key, FBudget);
}

void TExpertSeats::Pausing(int milliseconds) {
  if (!ThinkAhead) return;
  if (FManager.LevelDraw == ldPlay) {
    ThinkOfCard(milliseconds);
  } else {
    ThinkOfOpening(milliseconds);
  }
}

// The owner's kingdom, or the next bid, once the deck is dealt.
void TExpertSeats::ThinkOfOpening(int milliseconds) {
  const bool dealing = FManager.LevelDraw == ldApportions;
  if (!dealing && FManager.LevelDraw != ldSelect) return;
  const bool bid = FTarneeb != nullptr;
  const TAcgSeat seat = bid ? FTarneeb->NextBidder() : FManager.FirstSeat;
  if (!ThinksFor(seat)) return;
  const TOpeningKey key = KeyOf(FManager, bid, seat, FSeed);
  if (FOpening && FOpening->Key == key) return;
  // The deck is dealt card by card, each a short pause: a thought as long as eight of them is
  // over before the last card. Between bids it keeps to the pause.
  const int pause = dealing ? DealingPauses * milliseconds : milliseconds;
  if (pause - ThoughtMargin < ShortestThought) return;
  TExpertBudget budget = FBudget;
  budget.Milliseconds = std::min(budget.Milliseconds, double(pause - ThoughtMargin));
  DropOpening();
  FOpening = std::make_unique<TOpening>();
  FOpening->Key = key;
  FOpening->Choice =
      std::async(std::launch::async, [key, budget] { return OpeningChoice(key, budget); });
}

void TExpertSeats::ThinkOfCard(int milliseconds) {
  // During the pause over a complete trick, its taker thinks of its lead; the short pause while
  // the trick is gathered leaves that thought running.
  TExpertView view = ViewOf(FManager, FManager.CurrentSeat, &FMemory);
  if (!view.Valid) view = ViewAfterTrick(FManager, &FMemory);
  const auto seat = static_cast<TAcgSeat>(view.Seat + 1);
  const std::uint64_t seed = DecisionSeed(FManager, seat, FSeed);
  if (IsAhead(seed, view)) return;
  DropAhead();
  if (milliseconds - ThoughtMargin < ShortestThought || !view.Valid || !ThinksFor(seat)) return;
  TExpertBudget budget = FBudget;
  budget.Milliseconds = std::min(budget.Milliseconds, double(milliseconds - ThoughtMargin));
  auto ahead = std::make_unique<TAhead>();
  ahead->Match = FManager.MatchToken();
  ahead->Seed = seed;
  ahead->View = view;
  ahead->Decision = std::async(std::launch::async,
                               [view, budget, seed] { return ChooseMove(view, budget, seed); });
  FAhead = std::move(ahead);
}

int TExpertSeats::ChooseCard(TAcgSeat seat) {
  if (BeforeChoice) BeforeChoice(FManager, seat);
  if (Plays(seat)) {
    const TExpertView view = ViewOf(FManager, seat, &FMemory);
    if (view.Valid) {
      const std::uint64_t seed = DecisionSeed(FManager, seat, FSeed);
      const bool ahead = IsAhead(seed, view);
      const TExpertDecision decision =
          ahead ? FAhead->Decision.get() : ChooseMove(view, FBudget, seed);
      DropAhead();
      ++Decisions;
      ThoughtAhead += ahead ? 1 : 0;
      return decision.Index;
    }
  }
  DropAhead();
  ++LeftToGame;
  return FGame.ChooseCard(seat);
}

}  // namespace zelvar::expert
