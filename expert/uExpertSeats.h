// The Expert at some seats of a running game: it stands in front of the game registered for a
// game type, makes the choices of its seats, and hands everything else to that game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/uAcgManager.h"
#include "expert/uExpertChoice.h"
#include "expert/uExpertContracts.h"
#include "tarneeb/uAcgTarneeb.h"
#include "trex/uAcgTricks.h"

namespace zelvar::expert {

// The Expert's card for the seat to play, from what that seat can see: a hand-pile index, -1 for
// a pass in the layout, 0 when the table is not that seat's turn in a deal being played.
int ExpertChooseCard(const TAcgManager& manager, TAcgSeat seat, const TExpertBudget& budget,
                     std::uint64_t seed, const TExpertMemory* memory = nullptr);

// A seed for one decision that depends on nothing hidden from the seat.
std::uint64_t DecisionSeed(const TAcgManager& manager, TAcgSeat seat, std::uint64_t seed);

class TExpertSeats : public TAcgGame {
 public:
  // Registers itself in place of the game for its type, and answers the game's kingdom choice or
  // bid and trump for its seats; the game must outlive it. Seats is a mask, bit 0 for East to
  // bit 3 for North.
  TExpertSeats(TAcgManager& manager, TAcgTricks& trex, unsigned seats, TExpertBudget budget = {},
               std::uint64_t seed = 0);
  TExpertSeats(TAcgManager& manager, TAcgTarneeb& tarneeb, unsigned seats,
               TExpertBudget budget = {}, std::uint64_t seed = 0);
  ~TExpertSeats() override;
  TExpertSeats(const TExpertSeats&) = delete;
  TExpertSeats& operator=(const TExpertSeats&) = delete;

  unsigned Seats() const { return FSeats; }
  void SetSeats(unsigned seats) { FSeats = seats; }
  const TExpertBudget& Budget() const { return FBudget; }
  void SetBudget(const TExpertBudget& budget) { FBudget = budget; }
  // The table's pauses: the next card of an Expert seat is weighed on a thread of its own while
  // the table pauses, within the pause, so that the table never waits longer for it.
  bool ThinkAhead = false;
  // What the table showed of the deal so far that the manager does not keep (layout passes).
  const TExpertMemory& Memory() const { return FMemory; }

  // Called at every computer decision before anyone chooses (measurements look at the table).
  std::function<void(const TAcgManager&, TAcgSeat)> BeforeChoice;
  // Decisions the Expert made, and those it left to the game's own player.
  int Decisions = 0;
  int LeftToGame = 0;
  int ThoughtAhead = 0;  // of the decisions, those weighed during the pause before them
  int Openings = 0;      // kingdoms and bids the Expert chose
  int OpeningsAhead = 0;

  void CutChosen(int index) override { FGame.CutChosen(index); }
  void StartDeal(TAcgSeat seat) override;
  bool BeforeTurn() override { return FGame.BeforeTurn(); }
  const char* WhyStuck() const override { return FGame.WhyStuck(); }
  int ChooseCard(TAcgSeat seat) override;
  void Apply(int index, TAcgSeat seat) override;
  TAcgTrickEnd ResolveTrick() override { return FGame.ResolveTrick(); }
  bool EndDeal() override { return FGame.EndDeal(); }
  void AfterDeal() override { FGame.AfterDeal(); }
  void Pausing(int milliseconds) override;

 private:
  TExpertSeats(TAcgManager& manager, TAcgGame& game, TAcgTypePlay type, unsigned seats,
               TExpertBudget budget, std::uint64_t seed);
  bool Plays(TAcgSeat seat) const { return IsHandState(seat) && ((FSeats >> (seat - 1)) & 1) != 0; }
  // A seat of the Expert's that the computer plays, not a person or a remote player.
  bool ThinksFor(TAcgSeat seat) const;
  void ThinkOfCard(int milliseconds);
  void ThinkOfOpening(int milliseconds);
  // The kingdom (in Bid) or the bid and trump of the seat: the thought of a pause when it was of
  // this very table, or weighed now.
  TExpertBid Opening(bool bid, TAcgSeat seat);
  // The thought of the last pause was of this decision.
  bool IsAhead(std::uint64_t seed, const TExpertView& view) const;
  void DropAhead();
  void DropOpening();

  TAcgManager& FManager;
  TAcgGame& FGame;
  TAcgTypePlay FType;
  unsigned FSeats;
  TExpertBudget FBudget;
  std::uint64_t FSeed;
  TExpertMemory FMemory;
  TAcgTricks* FTrex = nullptr;
  TAcgTarneeb* FTarneeb = nullptr;
  std::function<int(TAcgManager&, TAcgSeat)> FGameKingdom;
  TAcgBidder FGameBidder;
  // The card weighed during the last pause, for the seat and the table it was weighed on.
  struct TAhead;
  std::unique_ptr<TAhead> FAhead;
  struct TOpening;
  std::unique_ptr<TOpening> FOpening;
};

}  // namespace zelvar::expert
