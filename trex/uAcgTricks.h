// The Trex match: owners and their five kingdoms, turns, tricks, the layout, scoring and the
// winner. The manager deals and moves the cards; this component decides what is particular to Trex.
#pragma once

#include <array>
#include <functional>

#include "core/uAcgManager.h"

namespace zelvar {

// A card fits the Trex layout when it is a Jack or touches a laid card of its suit.
bool FitsLayout(const TAcgPile& cards, const TAcgCard& card);

class TAcgTricks {
 public:
  TAcgTricks() = default;
  TAcgTricks(const TAcgTricks&) = delete;
  TAcgTricks& operator=(const TAcgTricks&) = delete;

  // Seats in the order they emptied their hands in the current Trex layout; 0 = empty.
  std::array<TAcgSeat, SeatCount> FinishOrder{};
  // Raised with -1 and a seat to make a person's or remote seat pass with an empty hand.
  std::function<void(int uIndex, TAcgStateCard uState)> SelectPassEvent;

  TAcgManager* Manager() const { return FManager; }
  void SetManager(TAcgManager* manager);

  void DoNewPlay(TAcgStateCard uState, bool uEnableNetwork, int uNumber);
  void StartKingdom(int code);
  // Gives the turn to the seat: true when a computer played and the turn moved on.
  bool PlayTurn(TAcgSeat seat);
  // Resolves a complete trick and plays on; answers whether the deal is over.
  bool EndTrick();
  void DoNextPlayer(TAcgStateCard uState, bool& uResult);
  void DoSelectCutCard(int uIndex, TAcgStateCard uState);

  // The layout: a card is playable when it is a Jack or touches a laid card of its suit.
  bool IsLayoutPlayable(int index) const;
  bool HasLayoutPlayable(TAcgSeat seat) const;
  bool CheckTrexLayout(int index, TAcgSeat seat);
  bool PlayLayout(int index, TAcgSeat seat);
  bool CheckEmptyHand(TAcgSeat seat);
  void CheckFinishers();
  bool EndDeal();

 private:
  enum class TAcgTrickEnd { None, Resolved, DealEnded };
  TAcgTrickEnd ResolveTrick();
  int ChooseKingdom(TAcgSeat seat);
  void StartNextDeal(bool shuffle);
  void FinishMatch();
  bool HandsEmpty() const;
  // Why the deal cannot be played on, or nullptr while it can.
  const char* WhyStuck() const;
  bool HoldsCards(TAcgSeat seat) const;
  TAcgPerSeat<std::int32_t> DealPoints() const;

  TAcgManager* FManager = nullptr;
  int FPassesInRow = 0;  // in the layout
};

}  // namespace zelvar
