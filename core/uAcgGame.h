// What the turn driver asks of the game being played: Trex and Tarneeb each answer it once.
#pragma once

#include "uAcgConst.h"

namespace zelvar {

class TAcgManager;

// How a complete trick ended.
enum class TAcgTrickEnd { None, Resolved, DealEnded };

class TAcgGame {
 public:
  virtual ~TAcgGame() = default;

  // The cut card is known; the deal is not dealt yet.
  virtual void CutChosen(int index) = 0;
  // The hands are dealt and sorted: the contract choice or the bidding begins with the seat.
  virtual void StartDeal(TAcgSeat seat) = 0;
  // Before each turn of trick play; false when the turn must wait (a question is being asked).
  virtual bool BeforeTurn() = 0;
  // Why the deal cannot be played on, or nullptr while it can.
  virtual const char* WhyStuck() const = 0;
  // The computer's choice for the seat: a card index, or -1 for a pass in the Trex layout.
  virtual int ChooseCard(TAcgSeat seat) = 0;
  // Moves a checked card (or pass) of the seat to the table.
  virtual void Apply(int index, TAcgSeat seat) = 0;
  // A complete trick in the centre: who takes it and what it counts; the winner leads next.
  virtual TAcgTrickEnd ResolveTrick() = 0;
  // Every card is played: the deal is scored once, then the next deal or the match end starts.
  virtual bool EndDeal() = 0;
  // The deal is counted (a game loaded at that moment comes here too): the next deal or the
  // match end starts, and nothing is counted again.
  virtual void AfterDeal() = 0;
  // A pause of that many milliseconds begins: a player may think of its next choice during it.
  virtual void Pausing(int /*milliseconds*/) {}
};

}  // namespace zelvar
