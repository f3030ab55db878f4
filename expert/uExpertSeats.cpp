#include "expert/uExpertSeats.h"

#include "expert/uExpertRandom.h"

namespace zelvar::expert {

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

TExpertSeats::~TExpertSeats() { FManager.RegisterGame(FType, &FGame); }

int TExpertSeats::ChooseCard(TAcgSeat seat) {
  if (BeforeChoice) BeforeChoice(FManager, seat);
  if (IsHandState(seat) && ((FSeats >> (seat - 1)) & 1) != 0) {
    const int card =
        ExpertChooseCard(FManager, seat, FBudget, DecisionSeed(FManager, seat, FSeed), &FMemory);
    if (card != 0) {
      ++Decisions;
      return card;
    }
  }
  ++LeftToGame;
  return FGame.ChooseCard(seat);
}

}  // namespace zelvar::expert
