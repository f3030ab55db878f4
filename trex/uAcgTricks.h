// The Trex match: owners and their five kingdoms, turns, tricks, the layout, scoring and the
// winner. The manager deals and moves the cards; this component decides what is particular to Trex.
#pragma once

#include <array>
#include <functional>

#include "core/uAcgManager.h"

namespace zelvar {

// How a computer owner chooses its kingdom; the Expert answers it for its seats.
using TAcgKingdomChooser = std::function<int(TAcgManager&, TAcgSeat)>;

class TAcgTricks : public TAcgGame {
 public:
  TAcgTricks();
  TAcgTricks(const TAcgTricks&) = delete;
  TAcgTricks& operator=(const TAcgTricks&) = delete;

  TAcgKingdomChooser ComputerKingdom;
  // Seats in the order they emptied their hands in the current Trex layout; 0 = empty.
  std::array<TAcgSeat, SeatCount> FinishOrder{};

  TAcgManager* Manager() const { return FManager; }
  void SetManager(TAcgManager* manager);

  // --- The game, as the turn driver sees it
  void CutChosen(int index) override;
  void StartDeal(TAcgSeat owner) override;
  bool BeforeTurn() override;
  const char* WhyStuck() const override;
  int ChooseCard(TAcgSeat seat) override;
  void Apply(int index, TAcgSeat seat) override;
  TAcgTrickEnd ResolveTrick() override;
  bool EndDeal() override;
  void AfterDeal() override;

  // The owner's kingdom (a code 1..5): a stale or forged code, or one already played, starts
  // nothing.
  void StartKingdom(int code);
  // The layout: a card is playable when it is a Jack or touches a laid card of its suit.
  bool IsLayoutPlayable(int index) const;
  bool HasLayoutPlayable(TAcgSeat seat) const;
  void CheckFinishers();

 private:
  void AskKingdom(TAcgSeat owner);
  void StartNextDeal(bool shuffle);
  void FinishMatch();
  TAcgPerSeat<std::int32_t> DealPoints() const;

  TAcgManager* FManager = nullptr;
  int FPassesInRow = 0;           // in the layout
  std::uint64_t FOrderMatch = 0;  // the match FinishOrder was kept in
};

}  // namespace zelvar
