// Lets the Expert play the cards of some seats in a running game: it stands in front of the
// game registered for a game type, chooses the cards of its seats, and hands everything else to
// that game. For measurements (the simulator) until the game offers the level itself.
#pragma once

#include <cstdint>
#include <functional>

#include "core/uAcgManager.h"
#include "expert/uExpertChoice.h"

namespace zelvar::expert {

// The Expert's card for the seat to play, from what that seat can see: a hand-pile index, -1 for
// a pass in the layout, 0 when the table is not that seat's turn in a deal being played.
int ExpertChooseCard(const TAcgManager& manager, TAcgSeat seat, const TExpertBudget& budget,
                     std::uint64_t seed, const TExpertMemory* memory = nullptr);

// A seed for one decision that depends on nothing hidden from the seat.
std::uint64_t DecisionSeed(const TAcgManager& manager, TAcgSeat seat, std::uint64_t seed);

class TExpertSeats : public TAcgGame {
 public:
  // Registers itself for the type in place of the game; the game must outlive it. Seats is a
  // mask, bit 0 for East to bit 3 for North.
  TExpertSeats(TAcgManager& manager, TAcgGame& game, TAcgTypePlay type, unsigned seats,
               TExpertBudget budget = {}, std::uint64_t seed = 0);
  ~TExpertSeats() override;
  TExpertSeats(const TExpertSeats&) = delete;
  TExpertSeats& operator=(const TExpertSeats&) = delete;

  // Called at every computer decision before anyone chooses (measurements look at the table).
  std::function<void(const TAcgManager&, TAcgSeat)> BeforeChoice;
  // Decisions the Expert made, and those it left to the game's own player.
  int Decisions = 0;
  int LeftToGame = 0;

  void CutChosen(int index) override { FGame.CutChosen(index); }
  void StartDeal(TAcgSeat seat) override {
    FMemory.Clear();
    FGame.StartDeal(seat);
  }
  bool BeforeTurn() override { return FGame.BeforeTurn(); }
  const char* WhyStuck() const override { return FGame.WhyStuck(); }
  int ChooseCard(TAcgSeat seat) override;
  void Apply(int index, TAcgSeat seat) override {
    if (index == -1) FMemory.Passed(FManager, seat);
    FGame.Apply(index, seat);
  }
  TAcgTrickEnd ResolveTrick() override { return FGame.ResolveTrick(); }
  bool EndDeal() override { return FGame.EndDeal(); }

 private:
  TAcgManager& FManager;
  TAcgGame& FGame;
  TAcgTypePlay FType;
  unsigned FSeats;
  TExpertBudget FBudget;
  std::uint64_t FSeed;
  TExpertMemory FMemory;
};

}  // namespace zelvar::expert
