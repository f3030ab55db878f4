/*
 * Answers the seat's card queries from per-suit rank bit sets, and builds those sets, the trick
 * and the lead history in one read of the table. BuildDecision scans the hand pile once into
 * 64-bit sets of the seat's cards and of the cards in any hand, noting the cards in the centre,
 * then splits the sets by suit. Two passes over the played pile then give the led counts, each
 * seat's led suits and the voids it has shown. The queries read only these fields and the
 * manager's cards. PlayTrickKingdom builds the decision and picks the group list from the number
 * of cards on the table; RunGroups then tries the groups and their rules in order until one yields
 * a card.
 */
#include "trex/uAcgTricksPlayer.h"

#include <algorithm>
#include <bit>
#include <string>

namespace zelvar {

namespace {

using D = TAcgTrickDecision;

constexpr TAcgRankSet AllRanks = 0x3FFE;  // ranks 1..13

bool IsRank(int rank) { return rank >= RankTwo && rank <= RankAce; }

// Gives the set of ranks from RankTwo up to the rank. 2u << rank minus one sets bits 0..rank, and
// the mask drops bit 0. For rank 5 that is 63, bits 0..5, masked to bits 1..5. Below RankTwo the
// set is empty, and from the Ace up it is every rank.
TAcgRankSet AtMost(int rank) {
  if (rank < RankTwo) return 0;
  if (rank >= RankAce) return AllRanks;
  return static_cast<TAcgRankSet>(((2u << rank) - 1u) & AllRanks);
}
TAcgRankSet Below(int rank) { return AtMost(rank - 1); }
// Above of a rank under RankTwo is every rank, since AtMost gives nothing there.
TAcgRankSet Above(int rank) { return AllRanks & ~AtMost(rank); }

// On the 16-bit set, 15 minus the leading zeros is the index of the top bit: ranks 3 and 7 give 8
// leading zeros, and so 7. The empty set answers 0, which no rank uses because bit 0 lies outside
// AllRanks.
int TopRank(TAcgRankSet set) { return set == 0 ? 0 : 15 - std::countl_zero(set); }
int BottomRank(TAcgRankSet set) { return set == 0 ? 0 : std::countr_zero(set); }
// The baseline x86-64 target has no popcount instruction, and std::popcount becomes a library
// call; thirteen bits fold in four steps.
int CountRanks(TAcgRankSet set) {
  unsigned v = set;
  // Each step widens the counters, from pairs of bits to nibbles to bytes. The last step adds the
  // two bytes, and five bits hold any count up to 16.
  v = v - ((v >> 1) & 0x5555u);
  v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
  v = (v + (v >> 4)) & 0x0F0Fu;
  return static_cast<int>((v + (v >> 8)) & 0x1Fu);
}

// The suit the seat queries never answer: Hearts in the Heart King kingdom (the trump in
// Tarneeb, where this context is not used).
int SpecialSuit(const TAcgManager& m) {
  if (m.TypePlay() == tpTarneeb) return m.TrumpSuit;
  if (m.TypePlay() == tpTrex && m.StatePlay() == spKing) return SuitHeart;
  // Every other game and kingdom has no such suit, and 0 matches no suit in the loops that skip
  // it.
  return 0;
}

}  // namespace

// --- The seat's cards

int D::CardOf(int suit, int rank) const {
  // IndexOf also has entries for cards the seat does not hold, so the Own bit is tested first.
  if (!ValidSuit(suit) || !IsRank(rank) || (Own[suit] & (1u << rank)) == 0) return 0;
  return IndexOf[suit][rank];
}

int D::Highest(int suit, int maxRank) const {
  if (!ValidSuit(suit)) return 0;
  // maxRank defaults to the Ace, so the plain form gives the seat's top card of the suit;
  // HighestBelow passes rank - 1 to make the bound strict.
  const int rank = TopRank(Own[suit] & AtMost(maxRank));
  return rank != 0 ? IndexOf[suit][rank] : 0;
}

int D::RunBottom(int suit) const {
  const int top = Highest(suit);
  if (top == 0) return 0;
  int rank = RankOf(top);
  while (rank > RankTwo && (Own[suit] & (1u << (rank - 1))) != 0) --rank;
  return IndexOf[suit][rank];
}

int D::Lowest(int suit) const {
  if (!ValidSuit(suit)) return 0;
  const int rank = BottomRank(Own[suit]);
  return rank != 0 ? IndexOf[suit][rank] : 0;
}

int D::LowestNotAce(int suit) const {
  const int card = Lowest(suit);
  // Answers 0 only when the lowest card is the Ace, that is, when the Ace is the seat's one card
  // of the suit.
  return RankOf(card) == RankAce ? 0 : card;
}

int D::HighestBelow(int suit, int rank) const { return Highest(suit, rank - 1); }

int D::LowestAbove(int suit, int rank) const {
  if (!ValidSuit(suit)) return 0;
  // Above is strict, so a card of the rank itself is never chosen.
  const int found = BottomRank(Own[suit] & Above(rank));
  return found != 0 ? IndexOf[suit][found] : 0;
}

// --- Cards still in the hands

int D::CountInHands(int suit) const { return ValidSuit(suit) ? CountRanks(InHands[suit]) : 0; }

int D::CountHigherInHands(int suit, int rank) const {
  return ValidSuit(suit) ? CountRanks(InHands[suit] & Above(rank)) : 0;
}

int D::CountLowerInHands(int suit, int rank) const {
  return ValidSuit(suit) ? CountRanks(InHands[suit] & Below(rank)) : 0;
}

bool D::HasSpareCards(int suit, int rank) const {
  if (!ValidSuit(suit)) return false;
  // Count comes from the profile that BuildDecision fills. Subtracting the cards above rank + 2
  // leaves those at or below it, low ones included. At rank Ten with 9, Q and A, only the Ace lies
  // above Ten + 2; two cards remain, so the answer is true.
  return Count(suit) - CountRanks(Own[suit] & Above(rank + 2)) >= 2;
}

// --- The trick in the centre

int D::HighestInTrick(int suit) const {
  int best = 0;
  for (const int card : {Lead, Second, Third}) {
    // Empty positions hold 0 and are skipped. Only cards of the asked suit compete, so a discard
    // of another suit never tops the trick.
    if (card != 0 && SuitOf(card) == suit && (best == 0 || RankOf(card) > RankOf(best))) {
      best = card;
    }
  }
  return best;
}

bool D::InTrick(int suit, int rank) const {
  return IsCard(Lead, suit, rank) || IsCard(Second, suit, rank) || IsCard(Third, suit, rank);
}

bool D::QueenInTrick() const {
  for (const int card : {Lead, Second, Third}) {
    // RankOf(0) is 0, so positions not yet played never match.
    if (RankOf(card) == RankQueen) return true;
  }
  return false;
}

bool D::PlayedByPartner(int card) const {
  if (card == 0 || !IsCenterState(Manager.Cards[card].State)) return false;
  // TrickOrder counts from 1 at the lead, and the partner played two places earlier. With four
  // seats, third hand (OnTable 2) gives position 1 and fourth hand (OnTable 3) gives position 2.
  // At the lead or in second hand the result is 3 or 4, a position not yet on the table, so the
  // answer is false.
  const int partnerPosition = (OnTable + 2) % SeatCount + 1;
  return Manager.Cards[card].TrickOrder == partnerPosition;
}

// --- Leads and voids

int D::FirstLedBy(TAcgSeat seat, int except) const {
  if (!IsHandState(seat)) return 0;
  // When the first suit is the excluded one, the seat's second distinct suit answers; that is 0 if
  // the seat led only one suit.
  return FirstLed[seat] != except ? FirstLed[seat] : OtherLed[seat];
}

bool D::HasLed(TAcgSeat seat, int suit) const {
  return IsHandState(seat) && ValidSuit(suit) && (LedSuits[seat] & (1u << suit)) != 0;
}

int D::UnledSuit() const {
  const int prev = FirstLedBy(Prev());
  // The next seat's first lead is asked past the previous seat's, so the two suits differ unless
  // one of them is 0.
  const int next = FirstLedBy(Next(), prev);
  if (prev == 0 && next == 0) return 0;
  const int special = SpecialSuit(Manager);
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    // Scanning from Clubs, the first suit that neither neighbour led first and that is not the
    // special suit wins; a neighbour who led nothing excludes no suit.
    if (s != prev && s != next && s != special) return s;
  }
  return 0;
}

int D::SuitNotLedByOpponents() const {
  const int led = LedSuits[Prev()] | LedSuits[Next()];
  const int trump = Manager.TypePlay() == tpTarneeb ? Manager.TrumpSuit : 0;
  for (int s = SuitHeart; s >= SuitClub; --s) {
    // Scans from Hearts down and skips a trump only in Tarneeb, unlike UnledSuit, which also skips
    // Hearts in the Heart King.
    if ((led & (1 << s)) == 0 && s != trump) return s;
  }
  return 0;
}

bool D::ShowedVoid(TAcgSeat seat, int suit) const {
  return ValidSuit(suit) && IsHandState(seat) && Profile.Suits[suit].Void[seat];
}

bool D::NeighbourMayHold(int suit) const {
  // When nobody else holds the suit, the answer is false before the per-seat checks.
  if (CountInOtherHands(suit) == 0) return false;
  return MayHold(suit, Prev()) || MayHold(suit, Next());
}

int D::SuitOpponentVoid(int excluded) const {
  return zelvar::SuitOpponentVoid(Manager, Profile, excluded, Seat);
}

int D::SuitPartnerVoid(int excluded) const {
  return zelvar::SuitPartnerVoid(Manager, Profile, excluded, Seat);
}

// --- Suits of the seat's hand

int D::ShortestSuit(bool allowVoid, int excluded) const {
  const bool collection = Manager.StatePlay() == spCollection;
  // Starting above any hand length lets the first eligible suit win.
  int best = CardsInHand + 1;
  int result = 0;
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    const TAcgSuitProfile& suit = Profile.Suits[s];
    // Using > rather than >= lets an equal count through to the tie rule below.
    if (s == excluded || suit.Count > best) continue;
    // This also drops a suit that no hand holds any more, where both counts are 0.
    if (CountInHands(s) == suit.Count) continue;  // no other hand holds it
    if (!allowVoid && suit.Count == 0) continue;
    // Ties go to the later suit; in Collection only to one with fewer cards from the ten up.
    const bool tie = result != 0 && suit.Count == best;
    if (collection && tie && suit.TenCount >= Profile.Suits[result].TenCount) continue;
    best = suit.Count;
    result = s;
  }
  return result;
}

int D::PreferredSuit(bool allowVoid) const {
  if (Manager.TypePlay() != tpTrex) return zelvar::PreferredSuit(Manager, Profile, allowVoid);
  int excluded = 0;
  if (Manager.StatePlay() == spKing) excluded = SuitHeart;
  if (Manager.StatePlay() == spDiamonds) excluded = SuitDiamond;
  // Only the Trex kingdoms reach here: Hearts are never chosen in the Heart King, nor Diamonds in
  // Diamonds.
  return ShortestSuit(allowVoid, excluded);
}

// --- Building the decision and running the rules

// One pass over the hand pile and two over the played pile give the hand profile (as
// AnalyseHand builds it) together with the rest of the table.
TAcgTrickDecision BuildDecision(TAcgManager& m, TAcgSeat seat) {
  D d(m, seat);
  if (!IsHandState(seat)) {
    // For a seat that holds no hand, only the profile is filled; OnTable, the trick cards and the
    // sets stay 0.
    d.Profile = AnalyseHand(m, seat);
    return d;
  }
  TAcgHandProfile& p = d.Profile;
  p.Seat = seat;
  // Both sets in registers through the loop, and no branch on the holder: the hands lie mixed
  // through the pile.
  std::uint64_t inHands = 0;
  std::uint64_t own = 0;
  std::uint32_t unsorted = 0;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.Cards[i];
    const std::uint8_t state = card.State;
    // The bits come straight from the sorted pile. They are right only when no card is out of
    // place, which the OR over OutOfOrder checks after the loop.
    unsorted |= OutOfOrder(card, i);
    const std::uint64_t bit = SortedPile.Bit[i];
    inHands |= IsHandState(state) ? bit : 0;
    own |= state == seat ? bit : 0;
    if (IsCenterState(state)) {
      ++d.OnTable;
      if (card.TrickOrder == 1) d.Lead = i;
      if (card.TrickOrder == 2) d.Second = i;
      if (card.TrickOrder == 3) d.Third = i;
    }
  }
  if (unsorted == 0) {
    // Matching piles let the precomputed index table serve as it is.
    d.IndexOf = SortedPile.IndexOf;
  } else {
    // Read by each card's own suit and rank instead.
    inHands = 0;
    own = 0;
    for (int i = 1; i <= CardsInDeck; ++i) {
      const TAcgCard& card = m.Cards[i];
      // Cards in the centre are left out of the index, and cards with no valid suit or rank have
      // no bit to set.
      if (IsCenterState(card.State) || !D::ValidSuit(card.Suit) || !IsRank(card.Rank)) continue;
      d.IndexOf[card.Suit][card.Rank] = static_cast<std::uint8_t>(i);
      const std::uint64_t bit = std::uint64_t{1} << CardBit(card.Suit, card.Rank);
      inHands |= IsHandState(card.State) ? bit : 0;
      own |= card.State == seat ? bit : 0;
    }
  }
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    // Suit s lies in bits 16 (s - 1) and up, so the shift and the cast to 16 bits leave its ranks
    // at bit r, as in the rank sets.
    d.InHands[s] = static_cast<TAcgRankSet>(inHands >> (16 * (s - 1)));
    d.Own[s] = static_cast<TAcgRankSet>(own >> (16 * (s - 1)));
  }
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    const TAcgRankSet mine = d.Own[s];
    const auto holds = [mine](int rank) { return (mine & (1u << rank)) != 0; };
    TAcgSuitProfile& suit = p.Suits[s];
    suit.Count = CountRanks(mine);
    // Above(RankTen - 1) keeps Ten to Ace; Above(RankQueen - 1) keeps Queen to Ace.
    suit.TenCount = CountRanks(mine & Above(RankTen - 1));
    suit.QueenCount = CountRanks(mine & Above(RankQueen - 1));
    suit.HasAce = holds(RankAce);
    suit.HasKing = holds(RankKing);
    suit.HasQueen = holds(RankQueen);
    suit.HasJack = holds(RankJack);
    suit.HasTen = holds(RankTen);
  }
  d.LedSuit = d.SuitOf(d.Lead);

  // Clamping keeps k within 1..CardsInDeck whatever PlayedCount reports.
  const int end = std::clamp(m.PlayedCount(), 0, CardsInDeck);
  // The suits led in each trick, by trick number.
  std::array<std::uint8_t, CardsInDeck + 1> ledInTrick{};
  const auto inRange = [](int trick) { return trick >= 0 && trick <= CardsInDeck; };
  // A byte per suit: no suit has more than 52 entries.
  std::uint32_t played = 0;
  std::uint32_t ledCount = 0;
  for (int k = 1; k <= end; ++k) {
    const TAcgCard& card = m.PlayedCards[k];
    if (!D::ValidSuit(card.Suit)) continue;
    // A card of suit s adds one to byte s - 1, so all four suits count in one word and are split
    // out by shifts below.
    const std::uint32_t one = 1u << (8 * (card.Suit - 1));
    played += one;
    // Only the card at trick position 1 counts as a lead.
    if (card.TrickOrder != 1) continue;
    ledCount += one;
    const auto suitBit = static_cast<std::uint8_t>(1u << card.Suit);
    if (inRange(card.TrickNumber)) ledInTrick[card.TrickNumber] |= suitBit;
    // A lead with no seat still marks its trick's suit but sets no seat's leads.
    if (!IsHandState(card.State)) continue;
    const TAcgSeat leader = card.State;
    d.LedSuits[leader] |= suitBit;
    // Each seat keeps its first led suit and the first different suit after it, which FirstLedBy
    // reads.
    if (d.FirstLed[leader] == 0) {
      d.FirstLed[leader] = card.Suit;
    } else if (d.OtherLed[leader] == 0 && card.Suit != d.FirstLed[leader]) {
      d.OtherLed[leader] = card.Suit;
    }
  }
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    p.Suits[s].PlayedOfSuit = static_cast<std::int32_t>((played >> (8 * (s - 1))) & 0xFFu);
    p.Suits[s].LedCount = static_cast<std::int32_t>((ledCount >> (8 * (s - 1))) & 0xFFu);
  }
  // A seat that played another suit to a trick led in a suit has shown a void in it; cards
  // swept from the hands at an early end carry no seat.
  for (int k = 1; k <= end; ++k) {
    const TAcgCard& card = m.PlayedCards[k];
    if (!IsHandState(card.State) || !inRange(card.TrickNumber)) continue;
    // The trick's led suit minus the card's own is nonzero only when the card did not follow. If
    // trick 5 was led in one suit and this card is of another, the led suit's bit remains and the
    // card's seat is marked void in it. The leader's own card leaves 0.
    const unsigned others = ledInTrick[card.TrickNumber] & ~(1u << card.Suit);
    if (others == 0) continue;
    for (int s = SuitClub; s <= SuitHeart; ++s) {
      if (others & (1u << s)) p.Suits[s].Void[card.State] = true;
    }
  }
  d.HoldsHeartKing = p.Suits[SuitHeart].HasKing;
  d.HoldsHeartAce = p.Suits[SuitHeart].HasAce;
  d.HeartCount = p.Suits[SuitHeart].Count;
  return d;
}

int RunGroups(D& d, std::span<const TAcgTrickGroup> groups) {
  for (const TAcgTrickGroup& group : groups) {
    // A group without a condition always runs. A group whose rules all yield 0 falls through to
    // the next group.
    if (group.When && !group.When(d)) continue;
    if (group.Note) group.Note(d);
    // Only a positive card ends the search, so rules answering 0 pass on.
    if (const int card = RunRuleList(d.Manager, d, group.Rules); card > 0) return card;
  }
  return 0;
}

int PlayTrickKingdom(TAcgManager& m, TAcgSeat seat, const TAcgTrickPlayer& player) {
  TAcgTrickDecision d = BuildDecision(m, seat);
  // Outside 0..SeatCount - 1 there is no position list to use, so -1 comes back without logging.
  if (d.OnTable < 0 || d.OnTable >= SeatCount) return -1;
  // The banner numbers positions from 1, the lead being 1.
  m.AddLog(PositionBanner(d.OnTable + 1), true);
  const int card = RunGroups(d, player.Positions[d.OnTable]);
  return card > 0 ? card : -1;
}

}  // namespace zelvar
