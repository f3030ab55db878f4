#include "uAcgQueries.h"
#include "uAcgRules.h"

#include <algorithm>
#include <span>

namespace zelvar {

const std::string& PositionBanner(int position) {
  static const std::string banners[] = {
      "Play1---------------------------", "Play2---------------------------",
      "Play3---------------------------", "Play4---------------------------"};
  static const std::string none;
  return position >= 1 && position <= SeatCount ? banners[position - 1] : none;
}

namespace {

bool IsSeat(int seat) { return seat >= scEast && seat <= scNorth; }
bool IsSuit(int suit) { return suit >= SuitClub && suit <= SuitHeart; }
bool IsRank(int rank) { return rank >= RankTwo && rank <= RankAce; }

TAcgSeat Prev(int seat) { return PrevSeat(static_cast<TAcgSeat>(seat)); }
TAcgSeat Next(int seat) { return NextPlayer(static_cast<TAcgSeat>(seat)); }
TAcgSeat Partner(int seat) { return PartnerSeat(static_cast<TAcgSeat>(seat)); }

// Index 1..13 by rank: who holds that card of the suit and where it lies in the hand pile, both 0
// for a card in no hand. Working by rank keeps every walk in rank order whatever the pile order.
struct TSuitHolders {
  std::array<int, RankAce + 1> Seat{};
  std::array<int, RankAce + 1> Index{};
};

TSuitHolders HoldersOf(const TAcgManager& m, int suit) {
  TSuitHolders holders;
  if (!IsSuit(suit)) return holders;
  // A dealt pile is sorted: the suit's cards lie at their card numbers, thirteen to read.
  const int first = CardNumber(suit, RankTwo);
  bool sorted = true;
  for (int r = RankTwo; r <= RankAce && sorted; ++r) {
    const TAcgCard& card = m.Cards[first + r - RankTwo];
    sorted = card.Suit == suit && card.Rank == r;
    if (sorted && IsHandState(card.State)) {
      holders.Seat[r] = card.State;
      holders.Index[r] = first + r - RankTwo;
    }
  }
  if (sorted) return holders;
  holders = {};
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.Cards[i];
    if (card.Suit != suit || !IsHandState(card.State) || !IsRank(card.Rank)) continue;
    holders.Seat[card.Rank] = card.State;
    holders.Index[card.Rank] = i;
  }
  return holders;
}

// Every suit's holders from one pass over the pile.
std::array<TSuitHolders, SuitHeart + 1> AllHolders(const TAcgManager& m) {
  std::array<TSuitHolders, SuitHeart + 1> all{};
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.Cards[i];
    if (!IsSuit(card.Suit) || !IsHandState(card.State) || !IsRank(card.Rank)) continue;
    all[card.Suit].Seat[card.Rank] = card.State;
    all[card.Suit].Index[card.Rank] = i;
  }
  return all;
}

// The seat's highest card of the suit at or below the rank, and its lowest above the rank.
int SeatHighestAtMost(const TSuitHolders& holders, int seat, int maxRank) {
  for (int r = std::min(maxRank, RankAce); r >= RankTwo; --r) {
    if (holders.Seat[r] == seat) return holders.Index[r];
  }
  return 0;
}

int SeatLowestAbove(const TSuitHolders& holders, int seat, int rank) {
  for (int r = std::max(rank + 1, RankTwo); r <= RankAce; ++r) {
    if (holders.Seat[r] == seat) return holders.Index[r];
  }
  return 0;
}

// The seat's highest card below its top run of the suit.
int SeatBelowTopRun(const TSuitHolders& holders, int seat) {
  int r = RankAce;
  while (r >= RankTwo && holders.Seat[r] != seat) --r;
  if (r < RankTwo) return 0;
  while (r > RankTwo && holders.Seat[r - 1] == seat) --r;
  return SeatHighestAtMost(holders, seat, r - 1);
}

// The seat's card of each rank of the suit, 0 where it holds none.
std::array<int, RankAce + 1> SeatCards(const TAcgManager& m, int seat, int suit) {
  std::array<int, RankAce + 1> cards{};
  if (!IsSeat(seat)) return cards;
  const TSuitHolders holders = HoldersOf(m, suit);
  for (int r = RankTwo; r <= RankAce; ++r) {
    if (holders.Seat[r] == seat) cards[r] = holders.Index[r];
  }
  return cards;
}

template <typename Keep>
int CountHandCards(const TAcgManager& m, int suit, Keep keep) {
  if (!IsSuit(suit)) return 0;
  int count = 0;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.Cards[i];
    if (card.Suit == suit && IsHandState(card.State) && keep(card)) ++count;
  }
  return count;
}

struct TLowCards {
  int Own = 0;
  int Others = 0;
  int Rest = 0;  // the other hands' cards above the low ones
};

// Walks the suit's cards in hands from the two upward. A card is a low card while no more than
// `window` cards have been counted before it, so the walk takes window + 1 low cards at most.
TLowCards WalkLowCards(const TSuitHolders& holders, int seat, int window) {
  TLowCards low;
  for (int r = RankTwo; r <= RankAce; ++r) {
    const int holder = holders.Seat[r];
    if (holder == 0) continue;
    if (low.Own + low.Others <= window) {
      ++(holder == seat ? low.Own : low.Others);
    } else if (holder != seat) {
      ++low.Rest;
    }
  }
  return low;
}

int CardsInHands(const TSuitHolders& holders) {
  return static_cast<int>(
      std::count_if(holders.Seat.begin(), holders.Seat.end(), [](int seat) { return seat != 0; }));
}

// Only the entries of the played pile that exist, whatever PlayedCount claims.
int PlayedEnd(const TAcgManager& m) { return std::clamp(m.PlayedCount(), 0, CardsInDeck); }

bool IsLed(const TAcgCard& card) { return card.TrickOrder == 1; }

// Trumps exist only in Tarneeb: a trump suit left over from an earlier Tarneeb match means
// nothing in Trex.
int TrumpInPlay(const TAcgManager& m) { return m.TypePlay() == tpTarneeb ? m.TrumpSuit : 0; }

// The suit some queries never answer: the trump in Tarneeb, Hearts in the Heart King kingdom.
int SpecialSuit(const TAcgManager& m) {
  if (m.TypePlay() == tpTarneeb) return m.TrumpSuit;
  if (m.TypePlay() == tpTrex && m.StatePlay() == spKing) return SuitHeart;
  return 0;
}

const TAcgPerSeat<bool>& Voids(const TAcgHandProfile& p, int suit) { return p.Suits[suit].Void; }

// The computer log shows the label of the branch only when it produced a card.
int Logged(TAcgManager& m, int card, const char* label) {
  if (card != 0) m.AddLog(label, true);
  return card;
}

}  // namespace

// --- Counting cards in the hands

int CountSuitInHand(const TAcgManager& m, int seat, int suit) {
  if (!IsSeat(seat)) return 0;
  return CountHandCards(m, suit, [seat](const TAcgCard& c) { return c.State == seat; });
}

int CountSuitInOtherHands(const TAcgManager& m, int seat, int suit) {
  if (!IsSeat(seat)) return 0;
  return CountHandCards(m, suit, [seat](const TAcgCard& c) { return c.State != seat; });
}

int CountSuitInHands(const TAcgManager& m, int suit) {
  return CountHandCards(m, suit, [](const TAcgCard&) { return true; });
}

int CountHigherInHands(const TAcgManager& m, int suit, int rank) {
  return CountHandCards(m, suit, [rank](const TAcgCard& c) { return c.Rank > rank; });
}

int CountLowerInHands(const TAcgManager& m, int suit, int rank) {
  return CountHandCards(m, suit, [rank](const TAcgCard& c) { return c.Rank < rank; });
}

int CountOwnLowCards(const TAcgManager& m, int seat, int suit) {
  if (!IsSeat(seat)) return 0;
  const TSuitHolders holders = HoldersOf(m, suit);
  return WalkLowCards(holders, seat, CardsInHands(holders) / 4).Own;
}

int CountOthersLowCards(const TAcgManager& m, int seat, int suit) {
  if (!IsSeat(seat)) return 0;
  const TSuitHolders holders = HoldersOf(m, suit);
  return WalkLowCards(holders, seat, CardsInHands(holders)).Others;
}

// --- Picking one of the seat's cards

int FindCard(const TAcgManager& m, int seat, int suit, int rank) {
  return IsRank(rank) ? SeatCards(m, seat, suit)[rank] : 0;
}

int HighestAtMost(const TAcgManager& m, int seat, int suit, int maxRank, bool run) {
  const auto cards = SeatCards(m, seat, suit);
  int r = std::min(maxRank, RankAce);
  while (r >= RankTwo && cards[r] == 0) --r;
  if (r < RankTwo) return 0;
  if (run) {
    while (r > RankTwo && cards[r - 1] != 0) --r;
  }
  return cards[r];
}

int LastCardOf(const TAcgManager& m, int seat, int suit) {
  if (!IsSeat(seat)) return 0;
  for (int i = CardsInDeck; i >= 1; --i) {
    if (m.Cards[i].State == seat && (suit == 0 || m.Cards[i].Suit == suit)) return i;
  }
  return 0;
}

int LowestCard(const TAcgManager& m, int seat, int suit, bool noAce) {
  const auto cards = SeatCards(m, seat, suit);
  for (int r = RankTwo; r <= RankAce; ++r) {
    if (cards[r] != 0) return noAce && r == RankAce ? 0 : cards[r];
  }
  return 0;
}

int HighestBelowTopRun(const TAcgManager& m, int seat, int suit) {
  const int runBottom = HighestAtMost(m, seat, suit, RankAce, true);
  if (runBottom == 0) return 0;
  return HighestBelow(m, seat, suit, m.Cards[runBottom].Rank);
}

int LowestAbove(const TAcgManager& m, int seat, int suit, int rank) {
  const auto cards = SeatCards(m, seat, suit);
  for (int r = RankTwo; r <= RankAce; ++r) {
    if (r > rank && cards[r] != 0) return cards[r];
  }
  return 0;
}

int HighestBelow(const TAcgManager& m, int seat, int suit, int rank) {
  const auto cards = SeatCards(m, seat, suit);
  for (int r = RankAce; r >= RankTwo; --r) {
    if (r < rank && cards[r] != 0) return cards[r];
  }
  return 0;
}

int HighestInTrick(const TAcgManager& m, int suit) {
  if (!IsSuit(suit)) return 0;
  int best = 0;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.Cards[i];
    if (card.Suit != suit || !IsCenterState(card.State)) continue;
    if (best == 0 || card.Rank > m.Cards[best].Rank) best = i;
  }
  return best;
}

// --- What the collected tricks of this deal show

int FirstLedSuitExcept(const TAcgManager& m, int seat, int suit) {
  if (!IsSeat(seat)) return 0;
  for (int k = 1; k <= PlayedEnd(m); ++k) {
    const TAcgCard& card = m.PlayedCards[k];
    if (IsLed(card) && card.State == seat && card.Suit != suit && IsSuit(card.Suit)) {
      return card.Suit;
    }
  }
  return 0;
}

bool HasLedSuit(const TAcgManager& m, int seat, int suit) {
  if (!IsSeat(seat) || !IsSuit(suit)) return false;
  for (int k = 1; k <= PlayedEnd(m); ++k) {
    const TAcgCard& card = m.PlayedCards[k];
    if (IsLed(card) && card.State == seat && card.Suit == suit) return true;
  }
  return false;
}

bool NeighbourLedSuit(const TAcgManager& m, int seat, int suit) {
  if (!IsSeat(seat)) return false;
  return HasLedSuit(m, Prev(seat), suit) || HasLedSuit(m, Next(seat), suit);
}

int FirstDiscardBy(const TAcgManager& m, int seat) {
  if (!IsSeat(seat)) return 0;
  const int end = PlayedEnd(m);
  for (int k = 1; k <= end; ++k) {
    const TAcgCard& led = m.PlayedCards[k];
    if (!IsLed(led) || !IsSeat(led.State) || led.State == seat) continue;
    // Deliberately the three entries after the led card, in pile order. A trick lies in
    // hand-pile order, so they may belong to the next trick and a card of the seat's own trick
    // may lie before the led card: the Diamonds owner reads its partner's discard this way.
    for (int j = k + 1; j <= std::min(k + 3, end); ++j) {
      const TAcgCard& card = m.PlayedCards[j];
      if (card.State == seat && card.Suit != led.Suit) return j;
    }
  }
  return 0;
}

TAcgLedSuits NeighbourLedSuits(const TAcgManager& m, int seat) {
  if (!IsSeat(seat)) return {};
  TAcgLedSuits led;
  led.Prev = FirstLedSuitExcept(m, Prev(seat), 0);
  led.Next = FirstLedSuitExcept(m, Next(seat), led.Prev);
  return led;
}

int UnledSuit(const TAcgManager& m, int seat) {
  const TAcgLedSuits led = NeighbourLedSuits(m, seat);
  if (led.Prev == 0 && led.Next == 0) return 0;
  const int special = SpecialSuit(m);
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    if (s != led.Prev && s != led.Next && s != special) return s;
  }
  return 0;
}

int SuitNotLedByOpponents(const TAcgManager& m, int seat) {
  if (!IsSeat(seat)) return 0;
  std::array<bool, SuitHeart + 1> led{};
  for (int k = 1; k <= PlayedEnd(m); ++k) {
    const TAcgCard& card = m.PlayedCards[k];
    const bool byOpponent = card.State == Prev(seat) || card.State == Next(seat);
    if (IsLed(card) && byOpponent && IsSuit(card.Suit)) led[card.Suit] = true;
  }
  const int trump = TrumpInPlay(m);
  for (int s = SuitHeart; s >= SuitClub; --s) {
    if (!led[s] && s != trump) return s;
  }
  return 0;
}

// --- The hand profile and the queries over it

TAcgHandProfile AnalyseHand(const TAcgManager& m, int seat) {
  TAcgHandProfile p;
  if (!IsSeat(seat)) return p;
  p.Seat = static_cast<TAcgSeat>(seat);
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.Cards[i];
    if (card.State != seat || !IsSuit(card.Suit)) continue;
    TAcgSuitProfile& suit = p.Suits[card.Suit];
    ++suit.Count;
    if (card.Rank >= RankTen) ++suit.TenCount;
    if (card.Rank >= RankQueen) ++suit.QueenCount;
    suit.HasAce |= card.Rank == RankAce;
    suit.HasKing |= card.Rank == RankKing;
    suit.HasQueen |= card.Rank == RankQueen;
    suit.HasJack |= card.Rank == RankJack;
    suit.HasTen |= card.Rank == RankTen;
  }
  const int end = PlayedEnd(m);
  // The suits led in each trick, by trick number (a deal has at most 52 of them).
  std::array<std::uint8_t, CardsInDeck + 1> ledSuits{};
  const auto inRange = [](int trick) { return trick >= 0 && trick <= CardsInDeck; };
  for (int k = 1; k <= end; ++k) {
    const TAcgCard& card = m.PlayedCards[k];
    if (!IsSuit(card.Suit)) continue;
    TAcgSuitProfile& suit = p.Suits[card.Suit];
    ++suit.PlayedOfSuit;
    if (!IsLed(card)) continue;
    ++suit.LedCount;
    if (inRange(card.TrickNumber)) ledSuits[card.TrickNumber] |= 1u << card.Suit;
  }
  // A seat that played another suit to a trick led in a suit has shown a void in it. Cards
  // swept from the hands at an early end carry no seat and show nothing.
  for (int k = 1; k <= end; ++k) {
    const TAcgCard& card = m.PlayedCards[k];
    if (!IsSeat(card.State) || !inRange(card.TrickNumber)) continue;
    // Most cards follow: then no other suit was led to their trick.
    const unsigned others = ledSuits[card.TrickNumber] & ~(1u << card.Suit);
    if (others == 0) continue;
    for (int s = SuitClub; s <= SuitHeart; ++s) {
      if (others & (1u << s)) p.Suits[s].Void[card.State] = true;
    }
  }
  return p;
}

int LongestSuit(const TAcgManager& m, const TAcgHandProfile& p) {
  const int trump = TrumpInPlay(m);
  int best = 0;
  int result = 0;
  // Only a longer suit replaces the choice, so ties go to the lower suit; a suit the seat does
  // not hold is never the longest.
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    if (s != trump && p.Suits[s].Count > best) {
      best = p.Suits[s].Count;
      result = s;
    }
  }
  return result;
}

int LongestSuit(const TAcgManager& m, const TAcgHandProfile& p, bool) { return LongestSuit(m, p); }

int ShortestSuit(const TAcgManager& m, const TAcgHandProfile& p, bool allowVoid, int excluded) {
  const bool collection = m.StatePlay() == spCollection;
  int best = CardsInHand + 1;
  int result = 0;
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    const TAcgSuitProfile& suit = p.Suits[s];
    if (s == excluded || suit.Count > best) continue;
    if (CountSuitInHands(m, s) == suit.Count) continue;  // no other hand holds it
    if (!allowVoid && suit.Count == 0) continue;
    // An equal suit replaces the choice, so ties go to the higher suit; in Collection only one
    // with fewer cards from the ten up does.
    const bool tie = result != 0 && suit.Count == best;
    if (collection && tie && suit.TenCount >= p.Suits[result].TenCount) continue;
    best = suit.Count;
    result = s;
  }
  return result;
}

int PreferredSuit(const TAcgManager& m, const TAcgHandProfile& p, bool allowVoid) {
  if (m.TypePlay() == tpTarneeb) {
    if (CountSuitInOtherHands(m, p.Seat, m.TrumpSuit) > 0) {
      return ShortestSuit(m, p, allowVoid, m.TrumpSuit);
    }
    return LongestSuit(m, p);
  }
  if (m.TypePlay() == tpTrex) {
    int excluded = 0;
    if (m.StatePlay() == spKing) excluded = SuitHeart;
    if (m.StatePlay() == spDiamonds) excluded = SuitDiamond;
    return ShortestSuit(m, p, allowVoid, excluded);
  }
  return 0;
}

bool HasSpareCards(const TAcgManager& m, const TAcgHandProfile& p, int rank, int suit, int seat) {
  if (!IsSeat(seat) || !IsSuit(suit)) return false;
  const auto cards = SeatCards(m, seat, suit);
  int high = 0;
  for (int r = RankTwo; r <= RankAce; ++r) {
    if (cards[r] != 0 && r - 2 > rank) ++high;
  }
  return p.Suits[suit].Count - high >= 2;
}

bool MayHoldSuit(const TAcgHandProfile& p, int suit, int seat) {
  return IsSeat(seat) && IsSuit(suit) && !Voids(p, suit)[seat];
}

bool TeamMayHoldSuit(const TAcgHandProfile& p, int suit, int seat) {
  return MayHoldSuit(p, suit, seat) && !Voids(p, suit)[Partner(seat)];
}

bool OpponentsMayHoldSuit(const TAcgHandProfile& p, int suit, int seat) {
  return IsSeat(seat) && MayHoldSuit(p, suit, Prev(seat)) && MayHoldSuit(p, suit, Next(seat));
}

int SuitOpponentsHold(const TAcgHandProfile& p, int excluded, int seat) {
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    if (s != excluded && OpponentsMayHoldSuit(p, s, seat)) return s;
  }
  return 0;
}

int SuitOpponentVoid(const TAcgManager& m, const TAcgHandProfile& p, int excluded, int seat) {
  if (!IsSeat(seat)) return 0;
  const int special = SpecialSuit(m);
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    if (s == excluded || s == special) continue;
    if (Voids(p, s)[Prev(seat)] || Voids(p, s)[Next(seat)]) return s;
  }
  return 0;
}

int SuitPartnerVoid(const TAcgManager& m, const TAcgHandProfile& p, int excluded, int seat) {
  if (!IsSeat(seat)) return 0;
  const int trump = TrumpInPlay(m);
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    if (s != excluded && s != trump && Voids(p, s)[Partner(seat)]) return s;
  }
  return 0;
}

bool SeatShowedVoid(const TAcgHandProfile& p, int seat) {
  if (!IsSeat(seat)) return false;
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    if (Voids(p, s)[seat]) return true;
  }
  return false;
}

bool NeighbourMayHoldSuit(const TAcgManager& m, const TAcgHandProfile& p, int suit, int seat) {
  if (CountSuitInOtherHands(m, seat, suit) == 0) return false;
  return MayHoldSuit(p, suit, Prev(seat)) || MayHoldSuit(p, suit, Next(seat));
}

// --- Heuristics

namespace {

// Leads for a hand without danger suits: first where the partner has shown a void, then in the
// partner's first led suit, then the first candidate.
int LeadFromCandidates(TAcgManager& m, const TAcgHandProfile& p, int seat,
                       std::span<const int> candidates) {
  for (const int card : candidates) {
    if (!TeamMayHoldSuit(p, m.Cards[card].Suit, seat)) return Logged(m, card, "Ma0025");
  }
  const int partnerLead = FirstLedSuitExcept(m, Partner(seat), 0);
  for (const int card : candidates) {
    if (m.Cards[card].Suit == partnerLead) return Logged(m, card, "Ma0026");
  }
  return Logged(m, candidates.front(), "Ma0026");
}

}  // namespace

// Both heuristics read every suit from one pass over the pile: they are asked for most cards of
// the trick-avoiding kingdoms.
int ChooseLead(TAcgManager& m, const TAcgHandProfile& p, int seat) {
  if (!IsSeat(seat)) return 0;
  const auto all = AllHolders(m);
  // At most two candidates a suit; a suit is a danger suit once.
  std::array<int, 2 * SuitHeart> candidates{};
  int candidateCount = 0;
  std::array<int, SuitHeart> danger{};  // suits where another hand holds a card below the lowest
  int dangerCount = 0;
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    const TSuitHolders& holders = all[s];
    const int lowest = SeatLowestAbove(holders, seat, 0);
    if (lowest == 0) continue;
    const int lowestRank = m.Cards[lowest].Rank;
    // A suit is a candidate when the seat holds most of its five lowest cards in hands.
    const TLowCards low = WalkLowCards(holders, seat, 4);
    const int othersHold = low.Others + low.Rest;
    if (low.Own > low.Others && othersHold > 0) {
      candidates[candidateCount++] = lowest;
      const int next = SeatLowestAbove(holders, seat, lowestRank);
      if (low.Own - 1 > low.Others && othersHold > 4 && next != 0) {
        candidates[candidateCount++] = next;
      }
    }
    const auto lower =
        std::find_if(holders.Seat.begin() + RankTwo, holders.Seat.begin() + lowestRank,
                     [](int h) { return h != 0; });
    if (lower != holders.Seat.begin() + lowestRank) danger[dangerCount++] = s;
  }
  if (candidateCount == 0) return 0;
  if (dangerCount == 0) {
    return LeadFromCandidates(m, p, seat, std::span<const int>(candidates.data(), candidateCount));
  }
  if (dangerCount == 1) {
    return Logged(m, SeatHighestAtMost(all[danger[0]], seat, RankAce), "Ma0027");
  }
  if (dangerCount == 2) return Logged(m, SeatBelowTopRun(all[danger[1]], seat), "Ma0028");
  return 0;
}

int ChooseUnderCard(TAcgManager& m, int seat, int suit, int rank) {
  if (!IsSeat(seat) || !IsSuit(suit)) return 0;
  const TSuitHolders holders = HoldersOf(m, suit);
  int own = 0;
  int others = 0;
  for (int r = RankTwo; r < std::min(rank, RankAce + 1); ++r) {
    if (holders.Seat[r] != 0) ++(holders.Seat[r] == seat ? own : others);
  }
  // CountOwnLowCards and CountOthersLowCards over the same holders.
  const int inHands = CardsInHands(holders);
  const int ownLow = WalkLowCards(holders, seat, inHands / 4).Own;
  const int othersLow = WalkLowCards(holders, seat, inHands).Others;
  const int below = SeatHighestAtMost(holders, seat, rank - 1);
  if (othersLow < ownLow) return Logged(m, below, "Ma0031");
  if (othersLow == ownLow && own > others) return Logged(m, below, "Ma0032");
  if (othersLow > ownLow) return Logged(m, SeatHighestAtMost(holders, seat, RankAce), "Ma0033");
  return 0;
}

}  // namespace zelvar
