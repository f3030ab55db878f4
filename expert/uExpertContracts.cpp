#include "expert/uExpertContracts.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "expert/uExpertOpening.h"

namespace zelvar::expert {

namespace {

constexpr int Turns = 8;
constexpr int LongestTurn = 512;
constexpr int BaselinePlayouts = 6000;
constexpr int MinBid63 = 7;

// The sums of several outlooks of one option.
struct TWeighed {
  double Value = 0;
  std::array<double, 14> SeatTricks{};
  std::array<double, 14> SideTricks{};
  int Playouts = 0;

  void Add(const TExpertOutlook& outlook, int playouts) {
    Value += outlook.Value * playouts;
    for (int n = 0; n <= 13; ++n) {
      SeatTricks[n] += outlook.SeatTricks[n] * playouts;
      SideTricks[n] += outlook.SideTricks[n] * playouts;
    }
    Playouts += playouts;
  }
  double Mean() const { return Playouts > 0 ? Value / Playouts : 0; }
  // How often the seat alone, or its side, takes at least n tricks.
  double AtLeast(const std::array<double, 14>& tricks, int n) const {
    double sum = 0;
    for (int k = std::max(n, 0); k <= 13; ++k) sum += tricks[k];
    return Playouts > 0 ? sum / Playouts : 0;
  }
};

// Every option is weighed in turns on the same deals, so that they meet the same chances and a
// clock that runs out leaves each weighed as often as the others.
std::vector<TWeighed> WeighOptions(const std::vector<TExpertOpening>& options,
                                   const TExpertBudget& budget, std::uint64_t seed) {
  std::vector<TWeighed> weighed(options.size());
  if (options.empty()) return weighed;
  const int per = std::max(Turns, budget.Playouts / static_cast<int>(options.size()));
  // A budget given as a time alone has no count to divide: the clock is read every few hundred.
  const int step = std::clamp(per / Turns, 1, LongestTurn);
  const auto stop = std::chrono::steady_clock::now() +
                    std::chrono::duration<double, std::milli>(budget.Milliseconds);
  TExpertRandom random(seed);
  for (int done = 0; done < per; done += step) {
    const std::uint64_t turn = random.Next();
    for (std::size_t k = 0; k < options.size(); ++k) {
      TExpertRandom chances(turn);
      weighed[k].Add(WeighOpening(options[k], step, chances), step);
    }
    if (std::chrono::steady_clock::now() > stop) break;
  }
  return weighed;
}

TCardSet HandOf(const TAcgManager& m, TAcgSeat seat) {
  TCardSet hand = 0;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.GetCard(i);
    if (card.State == seat && CardNumberOf(card) != 0) hand |= One(CardBit(card.Suit, card.Rank));
  }
  return hand;
}

TExpertContract KingdomContract(int code) {
  switch (KingdomStatePlay(code)) {
    case spKing: return TExpertContract::HeartKing;
    case spQueen: return TExpertContract::Queens;
    case spDiamonds: return TExpertContract::Diamonds;
    case spCollection: return TExpertContract::Collection;
    default: return TExpertContract::Layout;
  }
}

// What the contract is worth to an owner holding thirteen cards at random: kingdoms score on
// different scales, so a hand is judged by how much better than that it does. Weighed once,
// with a fixed seed, so that every choice compares against the same figures.
double KingdomBaseline(int code, bool partners) {
  static const auto baselines = [] {
    std::array<std::array<double, 2>, kgTrex + 1> table{};
    TExpertRandom random(0x5EEDBA5Eull);
    for (int c = kgQueens; c <= kgTrex; ++c) {
      for (int p = 0; p < 2; ++p) {
        TExpertOpening opening;
        opening.Rules.Contract = KingdomContract(c);
        opening.Rules.Partners = p != 0;
        table[c][p] = RandomHandValue(opening, BaselinePlayouts, random);
      }
    }
    return table;
  }();
  return baselines[code][partners ? 1 : 0];
}

TExpertOpening OpeningOf(const TExpertOpeningTable& t, TAcgSeat leader) {
  TExpertOpening opening;
  opening.Seat = t.Seat - 1;
  opening.Own = t.Hand;
  opening.Leader = IsHandState(leader) ? leader - 1 : opening.Seat;
  opening.Rules.Partners = t.Partners;
  opening.Rules.Is63 = t.Is63;
  return opening;
}

int MaxBidOf(const TExpertOpeningTable& t) {
  return *std::max_element(t.Bids.begin() + 1, t.Bids.end());
}

// Tarneeb: the seat's deal with each trump it could name as declarer (63), or the trump of the
// deal (41).
std::vector<TExpertOpening> TrumpOptions(const TExpertOpeningTable& t) {
  std::vector<TExpertOpening> options;
  const TAcgSeat leader = t.Is63 ? t.Seat : t.FirstSeat;
  for (int suit = SuitClub; suit <= SuitHeart; ++suit) {
    if (!t.Is63 && suit != t.TrumpSuit) continue;
    TExpertOpening opening = OpeningOf(t, leader);
    opening.Rules.Trump = suit - 1;
    opening.Rules.Declarer = opening.Seat;
    opening.Rules.Bids[opening.Seat] = std::max(MinBid63, MaxBidOf(t) + 1);
    options.push_back(opening);
  }
  return options;
}

// What a 63 bid is worth to the declarer's side: its value when the side makes it, less the
// bid and the defenders' tricks when it does not.
double Bid63Worth(const TWeighed& weighed, int bid) {
  const double made = weighed.AtLeast(weighed.SideTricks, bid);
  const double value = BidPoints(bid, true, 0);
  double defenders = 0;
  for (int side = 0; side < bid && weighed.Playouts > 0; ++side)
    defenders += weighed.SideTricks[side] / weighed.Playouts * (13 - side);
  return made * value - (1 - made) * std::min(bid, 13) - defenders;
}

TExpertBid Bid63(const TExpertOpeningTable& t, const std::vector<TExpertOpening>& options,
                 const std::vector<TWeighed>& weighed, std::vector<double>* worths) {
  // A partner holding the highest bid declares for the side already: the seat bids over it
  // only for a contract worth more to the side.
  const int partnerBid = t.Bids[PartnerSeat(t.Seat)];
  const bool partnerLeads = partnerBid > 0 && partnerBid == MaxBidOf(t);
  double best = partnerLeads ? BidPoints(partnerBid, true, 0) : 0;
  TExpertBid choice;
  for (std::size_t k = 0; k < options.size(); ++k) {
    for (const int offered : OfferedBids(true, MaxBidOf(t))) {
      const double worth = Bid63Worth(weighed[k], offered);
      if (worths != nullptr) worths->push_back(worth);
      if (worth <= best) continue;
      best = worth;
      choice = {offered, options[k].Rules.Trump + 1};
    }
  }
  return choice;
}

// 41: the bid with the best expected points, won when the seat takes that many tricks and lost
// when it does not.
TExpertBid Bid41(const TExpertOpeningTable& t, const TWeighed& weighed,
                 std::vector<double>* worths) {
  double best = -1e9;
  TExpertBid choice;
  for (const int offered : OfferedBids(false, t.Score)) {
    const double made = weighed.AtLeast(weighed.SeatTricks, offered);
    const double worth = (2 * made - 1) * BidPoints(offered, false, t.Score);
    if (worths != nullptr) worths->push_back(worth);
    if (worth > best) {
      best = worth;
      choice.Bid = offered;
    }
  }
  return choice;
}

}  // namespace

TExpertOpeningTable OpeningTableOf(const TAcgManager& m, TAcgSeat seat) {
  TExpertOpeningTable t;
  if (!IsHandState(seat)) return t;
  t.Seat = seat;
  t.Hand = HandOf(m, seat);
  for (int code = kgQueens; code <= kgTrex; ++code)
    t.KingdomsUsed |= m.GetKingdomUsed(code) ? 1u << code : 0u;
  t.Partners = m.IsMulti;
  t.Is63 = m.Is63;
  t.TrumpSuit = m.TrumpSuit;
  t.FirstSeat = m.FirstSeat;
  for (TAcgSeat s = scEast; s <= scNorth; ++s) t.Bids[s] = m.GetBid(s);
  t.Score = m.GetScore(seat);
  return t;
}

int ChooseKingdom(const TExpertOpeningTable& t, const TExpertBudget& budget, std::uint64_t seed,
                  std::vector<double>* worths) {
  std::vector<TExpertOpening> options;
  std::vector<int> codes;
  for (int code = kgQueens; code <= kgTrex; ++code) {
    if ((t.KingdomsUsed >> code) & 1u) continue;
    TExpertOpening opening = OpeningOf(t, t.Seat);
    opening.Rules.Contract = KingdomContract(code);
    options.push_back(opening);
    codes.push_back(code);
  }
  if (codes.size() <= 1 || t.Seat == 0) return codes.empty() ? 0 : codes.front();
  const std::vector<TWeighed> weighed = WeighOptions(options, budget, seed);
  std::size_t best = 0;
  double bestGain = -1e9;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    const double gain = weighed[k].Mean() - KingdomBaseline(codes[k], t.Partners);
    if (worths != nullptr) worths->push_back(gain);
    if (gain > bestGain) {
      bestGain = gain;
      best = k;
    }
  }
  return codes[best];
}

TExpertBid ChooseBid(const TExpertOpeningTable& t, const TExpertBudget& budget, std::uint64_t seed,
                     std::vector<double>* worths) {
  const std::vector<TExpertOpening> options = TrumpOptions(t);
  if (options.empty() || t.Hand == 0) return {};
  const std::vector<TWeighed> weighed = WeighOptions(options, budget, seed);
  return t.Is63 ? Bid63(t, options, weighed, worths) : Bid41(t, weighed.front(), worths);
}

int ChooseTrump(const TExpertOpeningTable& t, const TExpertBudget& budget, std::uint64_t seed,
                std::vector<double>* worths) {
  const std::vector<TExpertOpening> options = TrumpOptions(t);
  if (options.empty()) return SuitHeart;
  const std::vector<TWeighed> weighed = WeighOptions(options, budget, seed);
  const int bid = std::max(MinBid63, t.Bids[t.Seat]);
  std::size_t best = 0;
  for (std::size_t k = 0; k < options.size(); ++k) {
    if (worths != nullptr) worths->push_back(Bid63Worth(weighed[k], bid));
    if (Bid63Worth(weighed[k], bid) > Bid63Worth(weighed[best], bid)) best = k;
  }
  return options[best].Rules.Trump + 1;
}

int ExpertChooseKingdom(const TAcgManager& m, TAcgSeat owner, const TExpertBudget& budget,
                        std::uint64_t seed) {
  return ChooseKingdom(OpeningTableOf(m, owner), budget, seed);
}

int ExpertChooseBid(const TAcgManager& m, TAcgSeat seat, const TExpertBudget& budget,
                    std::uint64_t seed, int* trump) {
  const TExpertBid choice = ChooseBid(OpeningTableOf(m, seat), budget, seed);
  if (trump != nullptr) *trump = choice.Trump;
  return choice.Bid;
}

int ExpertChooseTrump(const TAcgManager& m, TAcgSeat seat, const TExpertBudget& budget,
                      std::uint64_t seed) {
  return ChooseTrump(OpeningTableOf(m, seat), budget, seed);
}

}  // namespace zelvar::expert
