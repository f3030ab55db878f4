#include "tarneeb/uAcgTarneebSurmise.h"

#include "tarneeb/uAcgTarneeb.h"

namespace zelvar {

// Interim bidder until the evaluation of the hand is built: the lowest bid allowed.
int ComputerBid(TAcgManager& m, TAcgTarneeb& tarneeb, TAcgSeat seat) {
  if (m.Is63) {
    ChoosePreferredTrump(m, tarneeb, AnalyseHand(m, seat));
    return m.GetMaxBid() < 7 ? 7 : -1;
  }
  const int score = m.GetScore(seat);
  return score >= 40 ? 4 : 3;
}

int ChoosePreferredTrump(TAcgManager& m, TAcgTarneeb& tarneeb, const TAcgHandProfile& profile) {
  const int suit = LongestSuit(m, profile);
  tarneeb.SetPreferredTrump(profile.Seat, suit);
  return suit;
}

}  // namespace zelvar
