// A Tarneeb deal once it is dealt: bidding, trump, turns, tricks, the deal's score and the match
// end, for Tarneeb 41, 41 Company and 63 Company.
#pragma once

#include <array>
#include <functional>

#include "core/uAcgManager.h"

namespace zelvar {

class TAcgTarneeb;
// How a computer seat bids; tests script it.
using TAcgBidder = std::function<int(TAcgManager&, TAcgTarneeb&, TAcgSeat)>;

class TAcgTarneeb {
 public:
  TAcgTarneeb();
  TAcgTarneeb(const TAcgTarneeb&) = delete;
  TAcgTarneeb& operator=(const TAcgTarneeb&) = delete;

  // The bidding position that waits for a remote player's bid.
  int ResumePosition = 1;
  // The trump each computer seat would name as declarer in the 63 variant, by seat; 0 for none.
  TAcgPerSeat<std::uint8_t> PreferredTrump{};
  // Asks a remote declarer for its trump in the 63 variant. Unset (no network side), or when it
  // answers 0, the declarer's trump is chosen from its hand.
  std::function<int(TAcgSeat seat)> AskRemoteTrump;
  TAcgBidder ComputerBidder;

  TAcgManager* Manager() const { return FManager; }
  void SetManager(TAcgManager* manager);

  void DoNewPlay(TAcgStateCard uState, bool uEnableNetwork, int uNumber);
  void DoSelectCutCard(int uIndex);
  void DoNextPlayer(TAcgStateCard uState, bool& uResult);
  void RunBidding(TAcgSeat seat, bool resume, int value);
  int AskBid(TAcgSeat seat);
  void ChooseTrump(TAcgSeat seat);
  void SetPreferredTrump(TAcgSeat seat, int suit);
  bool TakeTurn(TAcgSeat seat);
  bool ResolveTrick();
  bool EndTrick();
  bool EndDeal();

 private:
  int AskSeatBid(TAcgSeat seat, int position, bool resume, int value, bool& waiting);
  void ShowBid();
  bool BiddingIsValid() const;
  void Rebid();
  void NameDeclarer();
  void ThrowIn();
  TAcgPerSeat<std::int32_t> DealChanges() const;
  TAcgSeat FindWinner() const;
  void StartNextDeal();
  int ChooseTrumpOf(TAcgSeat seat);

  TAcgManager* FManager = nullptr;
};

}  // namespace zelvar
