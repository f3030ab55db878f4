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

class TAcgTarneeb : public TAcgGame {
 public:
  TAcgTarneeb();
  TAcgTarneeb(const TAcgTarneeb&) = delete;
  TAcgTarneeb& operator=(const TAcgTarneeb&) = delete;

  // The bidding position that waits for a remote player's bid.
  int ResumePosition = 1;
  // The trump each computer seat would name as declarer in the 63 variant, by seat; 0 for none.
  TAcgPerSeat<std::uint8_t> PreferredTrump{};
  TAcgBidder ComputerBidder;

  TAcgManager* Manager() const { return FManager; }
  void SetManager(TAcgManager* manager);

  // --- The game, as the turn driver sees it
  void CutChosen(int index) override;
  void StartDeal(TAcgSeat dealer) override;
  bool BeforeTurn() override;
  const char* WhyStuck() const override;
  int ChooseCard(TAcgSeat seat) override;
  void Apply(int index, TAcgSeat seat) override;
  TAcgTrickEnd ResolveTrick() override;
  bool EndDeal() override;
  void AfterDeal() override;

  void SetPreferredTrump(TAcgSeat seat, int suit);
  // The seat whose bid the bidding asks for after the pause under way; 0 when none is due.
  TAcgSeat NextBidder() const;

 private:
  // The bidding runs position by position, East first in the 63 re-bid.
  void BidAt(int position);
  void AskRemoteBid(TAcgSeat seat, const std::function<void()>& next);
  void SeatBid(TAcgSeat seat, int bid, const std::function<void()>& next);
  void EndBidding();
  void RebidFrom(TAcgSeat seat);
  void StartPlay();
  bool BiddingIsValid() const;
  void NameDeclarer();
  void ThrowIn();
  void AskTrump(TAcgSeat declarer);
  void SetTrump(int suit);
  TAcgPerSeat<std::int32_t> DealChanges() const;
  TAcgSeat FindWinner() const;
  void StartNextDeal();
  int ChooseTrumpOf(TAcgSeat seat);

  TAcgManager* FManager = nullptr;
  TAcgSeat BidderAt(int position) const;
  // The first seat from first on whose 63 bid is below the highest; 0 when there is none.
  TAcgSeat RebidderFrom(TAcgSeat first) const;

  TAcgSeat FDealer = 0;  // the seat before the first bidder
  int FBidPosition = 0;  // the position last asked; past the last one in the 63 re-bid
  TAcgSeat FRebidNext = 0;
};

}  // namespace zelvar
