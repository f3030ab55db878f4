/*
 * Scores a finished deal per seat, then turns those points into one number for a seat that
 * play-outs can average. DealPoints scores the layout by finishing place and the other Trex
 * kingdoms by a fixed penalty per unit taken. Tarneeb is scored bid against tricks, with 63
 * scoring the declarer alone. SeatValue sets the seat's side against the rest.
 */
#include "expert/uExpertDeal.h"

namespace zelvar::expert {

namespace {

// Indexed by place less one: the first hand to empty scores 200, the fourth 50.
constexpr std::array<int, 4> FinishPoints{200, 150, 100, 50};
constexpr double TrickWeight = 0.05;

int PenaltyOf(TExpertContract contract) {
  switch (contract) {
    case TExpertContract::HeartKing: return -75;
    case TExpertContract::Queens: return -25;
    case TExpertContract::Diamonds: return -10;
    case TExpertContract::Collection: return -15;
    default: return 0;
  }
}

}  // namespace

std::array<int, 4> DealPoints(const TExpertDeal& deal, const TExpertRules& rules) {
  std::array<int, 4> points{};
  switch (rules.Contract) {
    case TExpertContract::Layout:
      for (int seat = 0; seat < 4; ++seat) {
        // Place 0 means a hand not yet emptied when the passes ended the deal, and it scores
        // nothing.
        if (deal.Place[seat] != 0) points[seat] = FinishPoints[deal.Place[seat] - 1];
      }
      return points;
    case TExpertContract::Tarneeb: break;
    default:
      for (int seat = 0; seat < 4; ++seat)
        points[seat] = PenaltyOf(rules.Contract) * deal.Taken[seat];
      return points;
  }
  if (rules.Is63) {
    const int declarer = rules.Declarer;
    const int partner = PartnerOf(declarer);
    const int bid = rules.Bids[declarer];
    // The partnership's total moves through the declarer alone.
    if (bid > deal.Taken[declarer] + deal.Taken[partner]) {
      // A failed bid costs at most 13, and each opponent then scores its own tricks; the partner
      // scores nothing either way.
      points[declarer] = -(bid < 13 ? bid : 13);
      points[NextOf(declarer)] = deal.Taken[NextOf(declarer)];
      points[NextOf(partner)] = deal.Taken[NextOf(partner)];
    } else {
      points[declarer] = rules.BidValues[declarer];
    }
    return points;
  }
  for (int seat = 0; seat < 4; ++seat) {
    const int value = rules.BidValues[seat];
    points[seat] = deal.Taken[seat] >= rules.Bids[seat] ? value : -value;
  }
  return points;
}

double SeatValue(const TExpertDeal& deal, const TExpertRules& rules, int seat) {
  const std::array<int, 4> points = DealPoints(deal, rules);
  double value = 0;
  int tricks = 0;
  if (rules.Partners) {
    const int partner = PartnerOf(seat);
    value = points[seat] + points[partner] - points[NextOf(seat)] - points[NextOf(partner)];
    tricks = deal.Taken[seat] + deal.Taken[partner];
  } else {
    const int others = points[0] + points[1] + points[2] + points[3] - points[seat];
    // The others' integer total is divided as a double: points {-50, 0, -25, -25} give seat 0 a
    // value of -50 - (-50 / 3.0), about -33.3.
    value = points[seat] - others / 3.0;
    tricks = deal.Taken[seat];
  }
  if (rules.Contract == TExpertContract::Tarneeb) value += TrickWeight * tricks;
  return value;
}

}  // namespace zelvar::expert
