// The computer's card in the Queens kingdom: every queen taken costs 25.
#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksPlayer.h"

namespace zelvar {

namespace {

using D = TAcgTrickDecision;

bool IsQueen(const D& d, int card) { return d.RankOf(card) == RankQueen; }
// A Queen, King or Ace: a card that may take a queen.
bool IsHonour(const D& d, int card) { return d.RankOf(card) >= RankQueen; }
int NotQueen(const D& d, int card) { return IsQueen(d, card) ? 0 : card; }
int Queen(const D& d, int suit) { return d.CardOf(suit, RankQueen); }
// The seat holds no card of the suit from the Queen up.
bool Clear(const D& d, int suit) { return d.Profile.Suits[suit].QueenCount == 0; }
int PartnerLead(const D& d) { return d.FirstLedBy(d.Partner()); }
int Top(const D& d) { return d.HighestInTrick(d.LedSuit); }
bool PartnerWinning(const D& d) { return d.PlayedByPartner(Top(d)); }
// In the individual game every other seat is an opponent.
bool OpponentWinning(const D& d) { return !d.Company() || !PartnerWinning(d); }

// The highest card of the suit when it is below the Queen.
int HighestUnderQueen(const D& d, int suit) {
  const int card = d.Highest(suit);
  return d.RankOf(card) < RankQueen ? card : 0;
}
int HighestBelowQueen(const D& d, int suit) { return d.HighestBelow(suit, RankQueen); }

// Of the suits whose queen the seat holds, the shortest; the first on equal length.
int ShortestQueenSuit(const D& d) {
  int result = 0;
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    const TAcgSuitProfile& suit = d.Profile.Suits[s];
    if (suit.HasQueen && (result == 0 || suit.Count < d.Count(result))) result = s;
  }
  return result;
}

// Of the suits in which the seat holds the Ace or the King, the shortest; the first on equal
// length.
int ShortestTopSuit(const D& d) {
  int result = 0;
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    const TAcgSuitProfile& suit = d.Profile.Suits[s];
    if ((suit.HasAce || suit.HasKing) && (result == 0 || suit.Count < d.Count(result))) result = s;
  }
  return result;
}

// The last suit, other than the skipped one, without Q, K or A in the seat's hand; a suit it
// does not hold counts.
int LastSuitWithoutHonours(const D& d, int skipped) {
  for (int s = SuitHeart; s >= SuitClub; --s) {
    if (s != skipped && Clear(d, s)) return s;
  }
  return 0;
}

int LastSuitWithoutQueen(const D& d, int skipped) {
  for (int s = SuitHeart; s >= SuitClub; --s) {
    if (s != skipped && !d.Profile.Suits[s].HasQueen) return s;
  }
  return 0;
}

// Some card of the seat lies in a suit a neighbour may still follow and, when asked, has a
// higher card of its suit still out. The seat's lowest card of a suit has the most above it.
bool HoldsCardNeighboursMayFollow(const D& d, bool beatable) {
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    const int lowest = d.Lowest(s);
    if (lowest == 0 || !d.NeighbourMayHold(s)) continue;
    if (!beatable || d.CountHigherInHands(s, d.RankOf(lowest)) > 0) return true;
  }
  return false;
}

// Steps 1 to 4 of the safe card; every queen thrown away unless kept.
int QueenSafeSteps(D& d, bool keepQueen) {
  const auto keep = [&](int card) { return keepQueen ? card : NotQueen(d, card); };
  const int unled = d.UnledSuit();
  if (d.NeighbourMayHold(unled)) {
    if (const int card = keep(d.Lowest(unled)); card != 0) return card;
  }
  d.ScratchSuit = d.PreferredSuit(false);
  if (d.NeighbourMayHold(d.ScratchSuit)) {
    if (const int card = keep(d.Lowest(d.ScratchSuit)); card != 0) return card;
  }
  // Both of these play from the preferred suit whichever card made them true.
  if (HoldsCardNeighboursMayFollow(d, true)) {
    if (const int card = keep(d.Lowest(d.ScratchSuit)); card != 0) return card;
  }
  if (HoldsCardNeighboursMayFollow(d, false)) {
    if (const int card = keep(d.Lowest(d.ScratchSuit)); card != 0) return card;
  }
  return 0;
}

// A low card that gives no queen away while any other choice exists.
int QueenSafeCard(D& d) {
  if (const int card = QueenSafeSteps(d, false); card != 0) return card;
  if (const int card = NotQueen(d, d.Lowest(d.PreferredSuit(false))); card != 0) return card;
  if (const int card = QueenSafeSteps(d, true); card != 0) return card;
  return d.Lowest(d.PreferredSuit(false));
}

// --- Lead

// A suit the partner has shown a void in, while a neighbour may still have to follow it.
int PartnerVoidSuit(const D& d) {
  const int suit = d.SuitPartnerVoid(0);
  return suit != 0 && d.NeighbourMayHold(suit) ? suit : 0;
}

// The seat's shorter suit after its preferred one, once a neighbour has led the preferred one.
int NextShortSuit(const D& d) {
  const int preferred = d.PreferredSuit(false);
  return d.NeighbourLed(preferred) ? d.ShortestSuit(false, preferred) : 0;
}

bool Guarded(const D& d, int suit) { return suit != 0 && !Clear(d, suit); }

int UnledSuitWithoutHonours(const D& d) {
  const int suit = LastSuitWithoutHonours(d, 0);
  return suit != 0 && d.NeighbourMayHold(suit) && !d.NeighbourLed(suit) ? suit : 0;
}

int SuitWithoutQueenNeighboursHold(const D& d) {
  const int suit = LastSuitWithoutQueen(d, 0);
  return suit != 0 && d.NeighbourMayHold(suit) ? suit : 0;
}

int SuitWithoutQueenOpponentsHold(const D& d) {
  const int suit = LastSuitWithoutQueen(d, 0);
  return suit != 0 && d.OpponentsMayHold(suit) ? suit : 0;
}

int ShortSuitBesideLongest(const D& d) { return d.ShortestSuit(true, d.LongestSuit()); }
int ShortSuit(const D& d) { return d.ShortestSuit(true, 0); }
int SecondShortSuit(const D& d) { return d.ShortestSuit(true, ShortSuit(d)); }

constexpr TAcgTrickRule EarlyLead[] = {
    {"Qu0006",
     [](D& d) {
       const int suit = PartnerVoidSuit(d);
       return suit != 0 && Clear(d, suit) ? d.Lowest(suit) : 0;
     }},
    {"Qu0005",
     [](D& d) {
       const int suit = PartnerVoidSuit(d);
       if (suit == 0) return 0;
       const int other = d.SuitPartnerVoid(suit);
       return other != 0 && Clear(d, other) ? d.Lowest(other) : 0;
     }},
    // The scratch suit keeps the partner's suit for the next rule to look past.
    {"Qu0007",
     [](D& d) {
       const int suit = PartnerLead(d);
       if (suit == 0 || !d.OpponentsMayHold(suit) || d.NeighbourLed(suit)) return 0;
       d.ScratchSuit = suit;
       return Clear(d, suit) && d.NeighbourMayHold(suit) ? d.Highest(suit) : 0;
     }},
    {"Qu0008",
     [](D& d) {
       if (PartnerLead(d) == 0) return 0;
       const int suit = d.FirstLedBy(d.Partner(), d.ScratchSuit);
       if (suit == 0) return 0;
       d.ScratchSuit = suit;
       return Clear(d, suit) && d.NeighbourMayHold(suit) ? d.Highest(suit) : 0;
     }},
    {"Qu0051",
     [](D& d) {
       const int suit = NextShortSuit(d);
       return suit != 0 && Clear(d, suit) ? d.Highest(suit) : 0;
     }},
    {"Qu0052",
     [](D& d) { return Guarded(d, NextShortSuit(d)) ? d.Highest(UnledSuitWithoutHonours(d)) : 0; }},
    {"Qu0053",
     [](D& d) {
       const bool guarded = Guarded(d, NextShortSuit(d));
       return guarded ? HighestBelowQueen(d, SuitWithoutQueenNeighboursHold(d)) : 0;
     }},
    {"Qu0054",
     [](D& d) {
       return Guarded(d, NextShortSuit(d)) ? d.Lowest(SuitWithoutQueenNeighboursHold(d)) : 0;
     }},
    {"Qu0001",
     [](D& d) {
       const int suit = d.PreferredSuit(false);
       return suit != 0 && Clear(d, suit) && d.OpponentsMayHold(suit) ? d.Highest(suit) : 0;
     }},
    {"Qu0003",
     [](D& d) {
       const bool guarded = Guarded(d, d.PreferredSuit(false));
       return guarded ? HighestBelowQueen(d, SuitWithoutQueenOpponentsHold(d)) : 0;
     }},
    {"Qu0046",
     [](D& d) {
       const bool guarded = Guarded(d, d.PreferredSuit(false));
       return guarded ? d.Lowest(SuitWithoutQueenOpponentsHold(d)) : 0;
     }},
};

bool StrongEnough(D& d) { return d.LevelAllows(2); }

constexpr TAcgTrickRule StrongLead[] = {
    {"Qu0087",
     [](D& d) {
       const int suit = d.LongestSuit();
       return d.NeighbourMayHold(suit) ? HighestUnderQueen(d, suit) : 0;
     }},
    {"Qu0088",
     [](D& d) {
       const int suit = d.LongestSuit();
       return d.NeighbourMayHold(suit) ? HighestBelowQueen(d, suit) : 0;
     }},
    {"Qu0089",
     [](D& d) {
       const int suit = ShortSuitBesideLongest(d);
       return d.NeighbourMayHold(suit) ? HighestUnderQueen(d, suit) : 0;
     }},
    {"Qu0090",
     [](D& d) {
       const int suit = ShortSuitBesideLongest(d);
       return d.NeighbourMayHold(suit) ? HighestBelowQueen(d, suit) : 0;
     }},
};

// Every lead from here takes the seat's highest card only when it is below the Queen.
constexpr TAcgTrickRule LateLead[] = {
    {"Qu0047", [](D& d) { return HighestUnderQueen(d, d.LongestSuit()); }},
    {"Qu0048", [](D& d) { return HighestBelowQueen(d, d.LongestSuit()); }},
    {"Qu0049", [](D& d) { return d.Played() > 4 ? NotQueen(d, d.ChooseLead()) : 0; }},
    {"Qu0075", [](D& d) { return HighestUnderQueen(d, ShortSuit(d)); }},
    {"Qu0076", [](D& d) { return HighestBelowQueen(d, ShortSuit(d)); }},
    {"Qu0077", [](D& d) { return HighestUnderQueen(d, SecondShortSuit(d)); }},
    {"Qu0078", [](D& d) { return HighestBelowQueen(d, SecondShortSuit(d)); }},
    {"Qu0079", [](D& d) { return HighestUnderQueen(d, d.LongestSuit()); }},
    {"Qu0080", [](D& d) { return HighestBelowQueen(d, d.LongestSuit()); }},
    {"Qu0039", QueenSafeCard},
};

constexpr TAcgTrickGroup Leading[] = {
    {nullptr, EarlyLead},
    {StrongEnough, StrongLead},
    {nullptr, LateLead},
};

// --- Second hand

bool HonourLed(D& d) { return IsHonour(d, d.Lead); }

constexpr TAcgTrickRule SecondUnderHonour[] = {
    {"Qu0009", [](D& d) { return Queen(d, d.LedSuit); }},
    {"Qu0010", [](D& d) { return d.HighestBelow(d.LedSuit, d.RankOf(d.Lead)); }},
    {"Qu0011", [](D& d) { return d.Lowest(d.LedSuit); }},
};

// The scratch card keeps what ChooseUnderCard found, so that it is asked once.
constexpr TAcgTrickRule SecondFollow[] = {
    {"Qu0059",
     [](D& d) {
       d.ScratchCard = d.ChooseUnderCard(d.LedSuit, d.RankOf(d.Lead));
       return d.RankOf(d.ScratchCard) < RankQueen ? d.ScratchCard : 0;
     }},
    {"Qu0058",
     [](D& d) { return d.ScratchCard != 0 ? d.HighestBelow(d.LedSuit, d.RankOf(d.Lead)) : 0; }},
    {"Qu0062", [](D& d) { return d.ScratchCard != 0 ? HighestBelowQueen(d, d.LedSuit) : 0; }},
    {"Qu0063", [](D& d) { return d.ScratchCard != 0 ? d.LowestAbove(d.LedSuit, RankQueen) : 0; }},
    {"Qu0060", [](D& d) { return d.ScratchCard != 0 ? d.Highest(d.LedSuit) : 0; }},
    {"Qu0012", [](D& d) { return NotQueen(d, d.Lowest(d.LedSuit)); }},
    {"Qu0013", [](D& d) { return IsQueen(d, d.Lowest(d.LedSuit)) ? d.Highest(d.LedSuit) : 0; }},
};

constexpr TAcgTrickRule SecondDiscard[] = {
    {"Qu0016", [](D& d) { return Queen(d, ShortestQueenSuit(d)); }},
    {"Qu0017", [](D& d) { return d.Highest(ShortestTopSuit(d)); }},
    {"Qu0018", QueenSafeCard},
};

constexpr TAcgTrickGroup SecondHand[] = {
    {HonourLed, SecondUnderHonour},
    {nullptr, SecondFollow},
    {nullptr, SecondDiscard},
};

// --- Third hand

// The partner is the opposite seat in both games.
bool QueenOutsidePartnersTrick(D& d) { return d.QueenInTrick() && !PartnerWinning(d); }
bool HonourOnTop(D& d) { return IsHonour(d, Top(d)); }

constexpr TAcgTrickRule ThirdUnderQueen[] = {
    {"Qu0084", [](D& d) { return d.HighestBelow(d.LedSuit, d.RankOf(Top(d))); }},
    {"Qu0085", [](D& d) { return d.Lowest(d.LedSuit); }},
};

constexpr TAcgTrickRule ThirdUnderHonour[] = {
    {"Qu0019", [](D& d) { return OpponentWinning(d) ? Queen(d, d.LedSuit) : 0; }},
    {"Qu0045", [](D& d) { return !OpponentWinning(d) ? NotQueen(d, d.Highest(d.LedSuit)) : 0; }},
    {"Qu0042",
     [](D& d) {
       const int below = d.HighestBelow(d.LedSuit, d.RankOf(Top(d)));
       return !OpponentWinning(d) ? NotQueen(d, below) : 0;
     }},
    {"Qu0043", [](D& d) { return !OpponentWinning(d) ? HighestBelowQueen(d, d.LedSuit) : 0; }},
    {"Qu0044", [](D& d) { return !OpponentWinning(d) ? d.Lowest(d.LedSuit) : 0; }},
    {"Qu0020", [](D& d) { return d.HighestBelow(d.LedSuit, d.RankOf(Top(d))); }},
    {"Qu0021", [](D& d) { return d.Lowest(d.LedSuit); }},
};

constexpr TAcgTrickRule ThirdFollow[] = {
    {"Qu0023", [](D& d) { return NotQueen(d, d.HighestBelow(d.LedSuit, d.RankOf(Top(d)))); }},
    {"Qu0022",
     [](D& d) {
       const bool queen = IsQueen(d, d.HighestBelow(d.LedSuit, d.RankOf(Top(d))));
       return queen ? d.Highest(d.LedSuit) : 0;
     }},
    {"Qu0024", [](D& d) { return NotQueen(d, d.Lowest(d.LedSuit)); }},
    {"Qu0091", [](D& d) { return d.Highest(d.LedSuit); }},
};

constexpr TAcgTrickRule ThirdDiscard[] = {
    {"Qu0025", [](D& d) { return !PartnerWinning(d) ? Queen(d, ShortestQueenSuit(d)) : 0; }},
    {"Qu0026", [](D& d) { return d.Highest(ShortestTopSuit(d)); }},
    {"Qu0027", QueenSafeCard},
};

constexpr TAcgTrickGroup ThirdHand[] = {
    {QueenOutsidePartnersTrick, ThirdUnderQueen},
    {HonourOnTop, ThirdUnderHonour},
    {nullptr, ThirdFollow},
    {nullptr, ThirdDiscard},
};

// --- Fourth hand

bool QueenOnTable(D& d) { return d.QueenInTrick(); }

constexpr TAcgTrickRule FourthOnQueen[] = {
    {"Qu0081",
     [](D& d) { return !PartnerWinning(d) ? d.HighestBelow(d.LedSuit, d.RankOf(Top(d))) : 0; }},
    {"Qu0083", [](D& d) { return !PartnerWinning(d) ? d.Lowest(d.LedSuit) : 0; }},
    {"Qu0082", [](D& d) { return PartnerWinning(d) ? d.Highest(d.LedSuit) : 0; }},
};

// In the partnership game a King or Ace under the partner's winning honour goes safely.
bool PartnerCanTakeTop(const D& d) {
  return d.Company() && d.RankOf(d.Highest(d.LedSuit)) >= RankKing;
}

constexpr TAcgTrickRule FourthUnderHonour[] = {
    {"Qu0028", [](D& d) { return OpponentWinning(d) ? Queen(d, d.LedSuit) : 0; }},
    {"Qu0073",
     [](D& d) {
       const bool queenOnTop = OpponentWinning(d) && IsQueen(d, Top(d));
       return queenOnTop ? HighestBelowQueen(d, d.LedSuit) : 0;
     }},
    {"Qu0064", [](D& d) { return PartnerCanTakeTop(d) ? d.Highest(d.LedSuit) : 0; }},
    {"Qu0065", [](D& d) { return !PartnerCanTakeTop(d) ? HighestBelowQueen(d, d.LedSuit) : 0; }},
    {"Qu0040",
     [](D& d) {
       const int below = d.HighestBelow(d.LedSuit, d.RankOf(Top(d)));
       return !d.Company() || !IsQueen(d, below) ? below : 0;
     }},
    {"Qu0041",
     [](D& d) {
       const int below = d.HighestBelow(d.LedSuit, d.RankOf(Top(d)));
       return d.Company() && IsQueen(d, below) ? HighestBelowQueen(d, d.LedSuit) : 0;
     }},
    {"Qu0030", [](D& d) { return d.Lowest(d.LedSuit); }},
    {"Qu0067", [](D& d) { return NotQueen(d, d.Highest(ShortSuit(d))); }},
    {"Qu0068", [](D& d) { return HighestBelowQueen(d, ShortSuit(d)); }},
    {"Qu0071", [](D& d) { return NotQueen(d, d.Highest(SecondShortSuit(d))); }},
    {"Qu0072", [](D& d) { return HighestBelowQueen(d, SecondShortSuit(d)); }},
    {"Qu0069", [](D& d) { return NotQueen(d, d.Highest(d.LongestSuit())); }},
    {"Qu0070", [](D& d) { return HighestBelowQueen(d, d.LongestSuit()); }},
};

// The scratch card keeps what ChooseUnderCard found, so that it is asked once.
constexpr TAcgTrickRule FourthFollow[] = {
    {"Qu0057",
     [](D& d) {
       d.ScratchCard = d.ChooseUnderCard(d.LedSuit, d.RankOf(Top(d)));
       return NotQueen(d, d.ScratchCard);
     }},
    {"Qu0061",
     [](D& d) {
       const bool queen = IsQueen(d, d.ScratchCard);
       return queen ? d.HighestBelow(d.LedSuit, d.RankOf(Top(d))) : 0;
     }},
    {"Qu0056",
     [](D& d) { return IsQueen(d, d.ScratchCard) ? NotQueen(d, d.Highest(d.LedSuit)) : 0; }},
    {"Qu0066", [](D& d) { return IsQueen(d, d.ScratchCard) ? d.Lowest(d.LedSuit) : 0; }},
    {"Qu0055", [](D& d) { return NotQueen(d, d.Lowest(d.LedSuit)); }},
    {"Qu0031", [](D& d) { return IsQueen(d, d.Lowest(d.LedSuit)) ? d.Highest(d.LedSuit) : 0; }},
};

constexpr TAcgTrickRule FourthDiscard[] = {
    {"Qu0033", [](D& d) { return !PartnerWinning(d) ? Queen(d, ShortestQueenSuit(d)) : 0; }},
    {"Qu0034", [](D& d) { return d.Highest(ShortestTopSuit(d)); }},
    {"Qu0035", QueenSafeCard},
};

constexpr TAcgTrickGroup FourthHand[] = {
    {QueenOnTable, FourthOnQueen},
    {HonourOnTop, FourthUnderHonour},
    {nullptr, FourthFollow},
    {nullptr, FourthDiscard},
};

constexpr TAcgTrickPlayer QueensPlayer{{Leading, SecondHand, ThirdHand, FourthHand}};

}  // namespace

int PlayQueens(TAcgManager& manager, TAcgSeat seat) {
  return PlayTrickKingdom(manager, seat, QueensPlayer);
}

}  // namespace zelvar
