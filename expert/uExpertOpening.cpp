/*
 * Estimates what a contract is worth to a seat that knows only its own hand, by dealing the unseen
 * cards at random and playing each deal out with the policy. WeighOpening averages SeatValue and
 * tallies tricks over such deals, RandomHandValue does the same for random hands, and
 * OpeningAdvantage takes the difference. Every draw comes from the one stream passed in, so the
 * order of calls changes the results.
 */
#include "expert/uExpertOpening.h"

#include "expert/uExpertPlayout.h"

namespace zelvar::expert {

namespace {

// The other hands dealt at random from the cards the seat does not hold.
TExpertDeal DealAround(const TExpertOpening& opening, TExpertRandom& random) {
  std::array<int, 52> cards{};
  int count = 0;
  for (TCardSet rest = FullDeck & ~opening.Own; rest != 0; rest &= rest - 1)
    cards[count++] = LowestOf(rest);
  for (int i = count - 1; i > 0; --i)
    std::swap(cards[i], cards[random.Below(static_cast<std::uint32_t>(i + 1))]);
  TExpertDeal deal;
  deal.Contract = opening.Rules.Contract;
  deal.Trump = static_cast<std::int8_t>(opening.Rules.Trump);
  deal.ToPlay = deal.Leader = static_cast<std::uint8_t>(opening.Leader);
  deal.Hands[opening.Seat] = opening.Own;
  int next = 0;
  for (int seat = 0; seat < 4; ++seat) {
    if (seat == opening.Seat) continue;
    // Each other seat gets as many cards as the seat holds, dealt in seat order; next < count
    // stops when the cards run out.
    const int size = CountOf(opening.Own);
    for (int k = 0; k < size && next < count; ++k) deal.Hands[seat] |= One(cards[next++]);
  }
  return deal;
}

// Thirteen cards drawn from the whole deck.
TCardSet RandomHand(TExpertRandom& random) {
  std::array<int, 52> cards{};
  for (int i = 0; i < 52; ++i) cards[i] = i;
  TCardSet hand = 0;
  for (int i = 0; i < 13; ++i) {
    // A partial shuffle: only the first 13 places are settled, so the hand always has 13 different
    // cards.
    const int j = i + static_cast<int>(random.Below(static_cast<std::uint32_t>(52 - i)));
    std::swap(cards[i], cards[j]);
    hand |= One(cards[i]);
  }
  return hand;
}

}  // namespace

TExpertOutlook WeighOpening(const TExpertOpening& opening, int playouts, TExpertRandom& random) {
  TExpertOutlook outlook;
  // Zero or fewer play-outs return the all-zero outlook rather than divide by zero.
  if (playouts <= 0) return outlook;
  const int partner = PartnerOf(opening.Seat);
  for (int k = 0; k < playouts; ++k) {
    TExpertDeal deal = DealAround(opening, random);
    PlayOut(deal, opening.Rules, random);
    outlook.Value += SeatValue(deal, opening.Rules, opening.Seat);
    const int own = deal.Taken[opening.Seat];
    const int side = own + (opening.Rules.Partners ? deal.Taken[partner] : 0);
    // Outside Tarneeb, Taken counts queens, diamonds or the heart king, and in the layout it stays
    // 0; the bounds keep the index within the 14 entries.
    if (own >= 0 && own <= 13) outlook.SeatTricks[own] += 1;
    if (side >= 0 && side <= 13) outlook.SideTricks[side] += 1;
  }
  outlook.Value /= playouts;
  for (int n = 0; n <= 13; ++n) {
    outlook.SeatTricks[n] /= playouts;
    outlook.SideTricks[n] /= playouts;
  }
  return outlook;
}

double RandomHandValue(const TExpertOpening& opening, int playouts, TExpertRandom& random) {
  if (playouts <= 0) return 0;
  double any = 0;
  // A fresh random hand for each play-out.
  TExpertOpening blind = opening;
  for (int k = 0; k < playouts; ++k) {
    blind.Own = RandomHand(random);
    // One deal per random hand, so the average runs over hands as well as over the other seats'
    // cards.
    any += WeighOpening(blind, 1, random).Value;
  }
  return any / playouts;
}

double OpeningAdvantage(const TExpertOpening& opening, int playouts, TExpertRandom& random) {
  if (playouts <= 0) return 0;
  const double own = WeighOpening(opening, playouts, random).Value;
  return own - RandomHandValue(opening, playouts, random);
}

}  // namespace zelvar::expert
