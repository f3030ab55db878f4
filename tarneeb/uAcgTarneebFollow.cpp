// The computer's card when cards already lie in the centre: second, third and fourth hand. The
// groups follow one another; every rule that chooses from the led suit comes before any rule of
// its group that chooses another suit, so the seat never breaks the follow-suit rule.
#include <string>

#include "core/uAcgTarneebQueries.h"
#include "tarneeb/uAcgTarneebComputer.h"

namespace zelvar {

namespace {

using D = TAcgTarneebDecision;
using Rules = TAcgTarneebRule;

// Ranks compare as plain numbers throughout, so "LedRank >= Queen" means the led card is a Queen
// or ranks above it.
constexpr int Queen = RankQueen;

TAcgManager& M(const D& d) { return d.Manager; }
// Card 0 stands for no card and has rank 0, so IfAbove on a missing card yields 0, and LedRank is
// 0 when the seat leads.
int RankOf(const D& d, int card) { return card != 0 ? M(d).Cards[card].Rank : 0; }
int LedRank(const D& d) { return RankOf(d, d.Led); }
// Suit 0 counts as none held, without looking at the profile.
int Count(const D& d, int suit) { return suit != 0 ? d.Profile().Suits[suit].Count : 0; }
bool PlayedByPartner(const D& d, int card) {
  // A card counts as the partner's when its state says it lies in the centre from the partner's
  // seat; card 0 never does.
  return card != 0 && M(d).Cards[card].State == ToCenterState(PartnerSeat(d.Seat));
}

// Cards compare by rank number alone, whatever their suits.
int IfAbove(const D& d, int card, int rank) { return RankOf(d, card) > rank ? card : 0; }
// Only the seat's single highest card of the led suit is tried; when it is not above rank, no
// lower card of the suit is looked at.
int HighestLedAbove(const D& d, int rank) { return IfAbove(d, HighestOf(d, d.LedSuit), rank); }

int LowestLed(D& d) { return LowestOf(d, d.LedSuit); }
int LowestTrump(D& d) { return LowestOf(d, d.Trump); }
int Fallback(D& d) { return FallbackCard(d); }
int LowestTrumpAboveScratch(D& d) { return LowestAboveOf(d, d.Trump, RankOf(d, d.Scratch)); }
// Compares rank numbers only, so it yields a led-suit card whose rank number exceeds that of
// Scratch even when Scratch is a trump.
int BeatScratch(D& d) { return HighestLedAbove(d, RankOf(d, d.Scratch)); }

// --- Conditions; those that name a reference card leave it in Scratch.
bool Always(D&) { return true; }
// Without partnerships PartnerWinsScratch is false, so every group built on it is passed over.
bool Multi(D& d) { return M(d).IsMulti; }
bool Needs(D& d) { return PartnerNeeds(d); }
bool CentreTrumped(D& d) {
  // Scratch is overwritten even when no trump lies in the centre, so after CentreNotTrumped holds,
  // Scratch is 0.
  d.Scratch = HighestTrumpInTrick(d);
  return d.Scratch != 0;
}
bool CentreNotTrumped(D& d) { return !CentreTrumped(d); }
bool HighestLedInCentre(D& d) {
  // Never fails: as a group condition it only sets Scratch to the centre's best led-suit card for
  // that group's rules.
  d.Scratch = HighestInCentre(d, d.LedSuit);
  return true;
}
bool PartnerWinsScratch(D& d) { return Multi(d) && PlayedByPartner(d, d.Scratch); }
bool PartnerWinsScratchOwnBig(D& d) { return PartnerWinsScratch(d) && OwnBigBidPending(d); }

// --- Second hand: the led card is an opponent's.

bool LedSuitUnplayed(D& d) { return d.Profile().Suits[d.LedSuit].PlayedOfSuit == 0; }
bool UnplayedOwnBig(D& d) { return LedSuitUnplayed(d) && OwnBigBidPending(d); }
bool UnplayedHelpPartner(D& d) {
  // Because of the && order, PartnerNeeds, which logs its reasoning, is asked only once the led
  // suit is known to be unplayed.
  return LedSuitUnplayed(d) && PartnerNeeds(d) && !OwnBigBidPending(d) && PrevBigBidOverMade(d);
}

// The first rule sets Scratch and the two after it read it; a seat without a run of the led suit
// leaves Scratch 0, and none of the three yields.
constexpr Rules SecondUnplayedOwnBig[] = {
    // The run's bottom card, left for the rules after it.
    {"Cr0126",
     [](D& d) {
       d.Scratch = RunBottomOf(d, d.LedSuit);
       if (d.Scratch == 0) return 0;
       d.Note("S : " + std::to_string(RankOf(d, d.Scratch)));
       // Example: the seat holds the Ace and Queen of the led suit but not the King, and a card
       // below the Queen was led; the run is the Ace alone, its bottom is the Ace, the count is 2,
       // so the rule asks FindCard for the Queen instead of playing the Ace.
       if (RankOf(d, d.Scratch) != RankAce || LedRank(d) >= Queen || Count(d, d.LedSuit) != 2) {
         return 0;
       }
       return FindCard(M(d), d.Seat, d.LedSuit, Queen);
     }},
    {"Cr0014", [](D& d) { return RankOf(d, d.Scratch) == RankAce ? d.Scratch : 0; }},
    {"Cr0015",
     [](D& d) { return d.Scratch != 0 && RankOf(d, d.Scratch) != RankAce ? LowestLed(d) : 0; }},
};

// Cr0114 yields whenever the seat holds the led suit, so the later unplayed groups are reached
// only by a seat void in it. Cr0013 example: a Ten led, the seat holding King, Queen and Seven
// without the Ace; the run is King and Queen, and its bottom, the Queen, outranks the Ten and is
// played.
constexpr Rules SecondUnplayed[] = {
    {"Cr0013", [](D& d) { return IfAbove(d, RunBottomOf(d, d.LedSuit), LedRank(d)); }},
    {"Cr0114", [](D& d) { return LowestLed(d); }},
};

// Cr0018 and Cr0020 yield the same lowest trump, and Cr0019 and Cr0021 the same fallback; the led
// rank only picks which label is logged.
constexpr Rules SecondUnplayedHelpPartner[] = {
    {"Cr0018", [](D& d) { return LedRank(d) >= Queen ? LowestTrump(d) : 0; }},
    {"Cr0020", [](D& d) { return LedRank(d) < Queen ? LowestTrump(d) : 0; }},
    {"Cr0019", [](D& d) { return LedRank(d) >= Queen ? Fallback(d) : 0; }},
    {"Cr0021", [](D& d) { return LedRank(d) < Queen ? Fallback(d) : 0; }},
};

constexpr Rules SecondUnplayedBigCard[] = {
    {"Cr0099",
     [](D& d) {
       // Counts cards of the led suit above the led card in hands other than the deciding seat's.
       const bool higherOut = CountHigherInOtherHands(M(d), d.Seat, d.LedSuit, LedRank(d)) > 0;
       return higherOut ? LowestTrump(d) : 0;
     }},
};

// At second hand only the led card lies in the centre, so a trump there means trumps were led.
bool TrumpLedOwnBig(D& d) { return CentreTrumped(d) && OwnBigBidPending(d); }
bool TrumpLed(D& d) { return CentreTrumped(d); }

constexpr Rules SecondTrumpLedOwnBig[] = {
    {"Cr0063", [](D& d) { return LowestLed(d); }},
    {"Cr0064", [](D& d) { return Fallback(d); }},
};

constexpr Rules SecondTrumpLed[] = {
    {"Cr0065", [](D& d) { return LowestLed(d); }},
    {"Cr0066", [](D& d) { return Fallback(d); }},
};

// CentreNotTrumped leaves Scratch at 0 for these side-suit groups.
bool SideLedOwnBig(D& d) { return CentreNotTrumped(d) && OwnBigBidPending(d); }
bool SideLedFewHigherOut(D& d) {
  return CentreNotTrumped(d) && CountHigherInOtherHands(M(d), d.Seat, d.LedSuit, LedRank(d)) <= 1;
}
bool SideLedPartnerNeedsNothing(D& d) { return CentreNotTrumped(d) && !PartnerNeeds(d); }

// This list yields for a seat holding any card: the led suit first, then a trump, then Fallback,
// which fails only for an all-trump hand that LowestTrump has already served.
constexpr Rules SecondSideLedOwnBig[] = {
    {"Cr0067", [](D& d) { return HighestLedAbove(d, LedRank(d)); }},
    {"Cr0068", [](D& d) { return LowestLed(d); }},
    {"Cr0069", [](D& d) { return LowestTrump(d); }},
    {"Cr0070", [](D& d) { return Fallback(d); }},
};

constexpr Rules SecondSideLedFewHigherOut[] = {
    {"Cr0102", [](D& d) { return HighestLedAbove(d, LedRank(d)); }},
    {"Cr0103", [](D& d) { return LowestLed(d); }},
    // Only a trump some hand can still overtrump.
    {"Cr0104",
     [](D& d) {
       const int card = LowestTrump(d);
       return card != 0 && CountHigherInHands(M(d), d.Trump, RankOf(d, card)) > 0 ? card : 0;
     }},
};

constexpr Rules SecondSideLedFollow[] = {{"Cr0071", [](D& d) { return LowestLed(d); }}};
constexpr Rules SecondSideLedRuff[] = {{"Cr0117", [](D& d) { return LowestTrump(d); }}};
// Cr0075 is reached only by a seat holding nothing but trumps while its partner needs tricks.
constexpr Rules SecondSideLedLast[] = {
    {"Cr0072", [](D& d) { return Fallback(d); }},
    {"Cr0075", [](D& d) { return LowestTrump(d); }},
};

// C++ allows no zero-length array, so one dummy rule backs the span; NoRules views none of it, so
// groups using it only log their note.
constexpr Rules None[] = {{"", [](D&) { return 0; }}};
constexpr std::span<const Rules> NoRules(None, 0);

// Conditions run in table order and several rewrite Scratch, so each group's rules see the
// reference card its own condition left; moving a group changes what later rules compare with.
// Note-only groups log a heading when their condition holds.
constexpr TAcgTarneebGroup Second[] = {
    {LedSuitUnplayed, "Not Play Card Never", NoRules},
    {UnplayedOwnBig, "Bif > 5", SecondUnplayedOwnBig},
    {LedSuitUnplayed, nullptr, SecondUnplayed},
    {UnplayedHelpPartner, "ضمن اقل من 5 ضمن كل الشريك والسابق 5", SecondUnplayedHelpPartner},
    {LedSuitUnplayed, "Big Card", SecondUnplayedBigCard},
    {Always, "Play 2", NoRules},
    {Needs, "Play to play 2", NoRules},
    {Always, "Play Now", NoRules},
    {TrumpLedOwnBig, nullptr, SecondTrumpLedOwnBig},
    {TrumpLed, nullptr, SecondTrumpLed},
    {SideLedOwnBig, nullptr, SecondSideLedOwnBig},
    {SideLedFewHigherOut, nullptr, SecondSideLedFewHigherOut},
    {CentreNotTrumped, nullptr, SecondSideLedFollow},
    {SideLedPartnerNeedsNothing, nullptr, SecondSideLedRuff},
    {CentreNotTrumped, nullptr, SecondSideLedLast},
};

// --- Third hand: the partner led, the previous seat followed.

// Both compare with the partner's led card, not with the second card.
constexpr Rules ThirdPartnerNeeds[] = {
    {"Cr0100",
     [](D& d) {
       // Trumps must have been led; a side-suit lead skips both rules.
       if (d.LedSuit != d.Trump) return 0;
       const int card = HighestOf(d, d.Trump);
       return card != 0 && RankOf(d, card) < LedRank(d) ? card : 0;
     }},
    {"Cr0101",
     [](D& d) {
       if (d.LedSuit != d.Trump) return 0;
       const int card = HighestOf(d, d.Trump);
       // Yields the highest trump only when it is Queen or higher and its rank number exceeds the
       // led rank by at least two; when the highest trump is just one rank above the led card,
       // neither rule yields.
       return RankOf(d, card) >= Queen ? IfAbove(d, card, LedRank(d) + 1) : 0;
     }},
};

// Scratch is the centre's highest trump; the partner must have played it, with partnerships on.
bool TrumpedByPartner(D& d) { return CentreTrumped(d) && PartnerWinsScratch(d); }
bool TrumpedByPartnerOwnBig(D& d) { return TrumpedByPartner(d) && OwnBigBidPending(d); }
bool TrumpLedOwnBigTrumped(D& d) {
  return CentreTrumped(d) && OwnBigBidPending(d) && d.LedSuit == d.Trump;
}
// Skips a trump of the opposite seat whether or not the game is played in partnerships.
bool TrumpedByOther(D& d) { return CentreTrumped(d) && !PlayedByPartner(d, d.Scratch); }

constexpr Rules ThirdTrumpedByPartnerOwnBig[] = {
    {"Cr0092",
     [](D& d) {
       // Overtakes the partner's trump only when the next seat can hold neither the led suit nor
       // trumps.
       const TAcgSeat next = NextPlayer(d.Seat);
       const bool nextVoid =
           !MayHoldSuit(d.Profile(), d.LedSuit, next) && !MayHoldSuit(d.Profile(), d.Trump, next);
       return nextVoid ? BeatScratch(d) : 0;
     }},
    {"Cr0097", [](D& d) { return HighestLedAbove(d, RankOf(d, d.Scratch) + 1); }},
    {"Cr0024", [](D& d) { return LowestLed(d); }},
    {"Cr0025", [](D& d) { return LowestTrumpAboveScratch(d); }},
    {"Cr0026", [](D& d) { return Fallback(d); }},
};

constexpr Rules ThirdTrumpedByPartner[] = {
    {"Cr0027", [](D& d) { return LowestLed(d); }},
    {"Cr0028", [](D& d) { return Fallback(d); }},
};

constexpr Rules ThirdTrumpLedOwnBig[] = {
    {"Cr0105", [](D& d) { return BeatScratch(d); }},
    {"Cr0106", [](D& d) { return LowestLed(d); }},
};

constexpr Rules ThirdTrumpedByOther[] = {
    {"Cr0134",
     [](D& d) {
       // The lowest led-suit card above Scratch's rank number, played only when no hand holds a
       // higher card of the led suit.
       const int card = LowestAboveOf(d, d.LedSuit, RankOf(d, d.Scratch));
       const bool top = card != 0 && CountHigherInHands(M(d), d.LedSuit, RankOf(d, card)) == 0;
       return top ? card : 0;
     }},
    {"Cr0135", [](D& d) { return BeatScratch(d); }},
};

constexpr Rules ThirdTrumped[] = {
    {"Cr0029", [](D& d) { return LowestLed(d); }},
    {"Cr0030", [](D& d) { return LowestTrumpAboveScratch(d); }},
    {"Cr0031", [](D& d) { return Fallback(d); }},
};

// HighestLedInCentre always holds, so this is true exactly when the partner's card is the centre's
// highest of the led suit and partnerships are on.
bool PartnerLeadsSuit(D& d) { return HighestLedInCentre(d) && PartnerWinsScratch(d); }
bool PartnerLeadsSuitOwnBig(D& d) { return PartnerLeadsSuit(d) && OwnBigBidPending(d); }
bool PartnerLeadsSuitHigherOut(D& d) {
  // Scratch is read here before PartnerLeadsSuit refreshes it; the previous group's condition has
  // already set it to that same card.
  const int rank = RankOf(d, d.Scratch);
  return PartnerLeadsSuit(d) && CountHigherInOtherHands(M(d), d.Seat, d.LedSuit, rank) >= 2;
}
bool PartnerLeadsSuitNeeds(D& d) { return PartnerLeadsSuit(d) && PartnerNeeds(d); }

constexpr Rules ThirdPartnerWinsOwnBig[] = {
    {"Cr0032", [](D& d) { return BeatScratch(d); }},
    {"Cr0033", [](D& d) { return LowestLed(d); }},
    {"Cr0034", [](D& d) { return LowestTrump(d); }},
    {"Cr0035", [](D& d) { return Fallback(d); }},
};

constexpr Rules ThirdPartnerWinsHigherOut[] = {
    {"Cr0091", [](D& d) { return HighestLedAbove(d, RankOf(d, d.Scratch) + 2); }},
};

constexpr Rules ThirdPartnerWinsFollow[] = {
    {"Cr0036", [](D& d) { return LowestLed(d); }},
    // Reached without a card of the led suit; the count goes to the full log only.
    {"Cr0123",
     [](D& d) {
       // The number of cards of the led suit above the partner's card; more than one stops the
       // rule.
       const int higher = CountHigherInHands(M(d), d.LedSuit, RankOf(d, d.Scratch));
       if (higher > 1) return 0;
       M(d).AddLog(std::to_string(higher));
       return Fallback(d);
     }},
};

// The seat's highest trump, or 0 when it holds none.
constexpr Rules ThirdPartnerWinsNeeds[] = {{"Cr0124", [](D& d) { return HighestOf(d, d.Trump); }}};

constexpr Rules ThirdPartnerWinsLast[] = {
    {"Cr0125", [](D& d) { return LowestTrump(d); }},
    {"Cr0038", [](D& d) { return Fallback(d); }},
};

constexpr Rules ThirdOverHigh[] = {
    {"Cr0061", [](D& d) { return BeatScratch(d); }},
    {"Cr0039", [](D& d) { return LowestLed(d); }},
    {"Cr0040", [](D& d) { return LowestTrump(d); }},
    {"Cr0041", [](D& d) { return Fallback(d); }},
};

// The final group's condition always holds, with Scratch the centre's highest led-suit card, so
// ThirdOverHigh is the last chance for a card.
constexpr TAcgTarneebGroup Third[] = {
    {Needs, "Play to Play", ThirdPartnerNeeds},
    {Always, "Play Now", NoRules},
    {TrumpedByPartnerOwnBig, nullptr, ThirdTrumpedByPartnerOwnBig},
    {TrumpedByPartner, nullptr, ThirdTrumpedByPartner},
    {TrumpLedOwnBigTrumped, nullptr, ThirdTrumpLedOwnBig},
    {TrumpedByOther, nullptr, ThirdTrumpedByOther},
    {CentreTrumped, nullptr, ThirdTrumped},
    {PartnerLeadsSuitOwnBig, nullptr, ThirdPartnerWinsOwnBig},
    {PartnerLeadsSuitHigherOut, nullptr, ThirdPartnerWinsHigherOut},
    {PartnerLeadsSuit, nullptr, ThirdPartnerWinsFollow},
    {PartnerLeadsSuitNeeds, nullptr, ThirdPartnerWinsNeeds},
    {PartnerLeadsSuit, nullptr, ThirdPartnerWinsLast},
    {HighestLedInCentre, nullptr, ThirdOverHigh},
};

// --- Fourth hand: the seat plays last, the second card is the partner's.

// Group H asks whether the partner needs tricks once, for all of its items.
bool NeedsForGroupH(D& d) {
  // Holds keeps the answer, so PartnerNeeds logs its reasoning once and the H conditions read it
  // without asking again.
  d.Holds = PartnerNeeds(d);
  return d.Holds;
}
// A trump lead where the centre's highest trump is the partner's; the seat then plays its lowest
// trump.
bool HTrumpLedByPartner(D& d) {
  return d.Holds && d.LedSuit == d.Trump && CentreTrumped(d) && PlayedByPartner(d, d.Scratch);
}
bool HTrumpLed(D& d) { return d.Holds && d.LedSuit == d.Trump && CentreTrumped(d); }
bool HTrumpedByPartner(D& d) {
  return d.Holds && CentreTrumped(d) && PlayedByPartner(d, d.Scratch);
}
bool HTrumped(D& d) { return d.Holds && CentreTrumped(d); }
bool HPartnerHigh(D& d) {
  return d.Holds && HighestLedInCentre(d) && PlayedByPartner(d, d.Scratch);
}
bool HHigh(D& d) { return d.Holds && HighestLedInCentre(d); }

constexpr Rules FourthTrumpLedByPartner[] = {{"Cr0107", [](D& d) { return LowestLed(d); }}};
constexpr Rules FourthTrumpLed[] = {
    {"Cr0108", [](D& d) { return BeatScratch(d); }},
    {"Cr0109", [](D& d) { return LowestLed(d); }},
};
constexpr Rules FourthTrumpedByPartner[] = {
    {"Cr0115", [](D& d) { return LowestLed(d); }},
    {"Cr0116", [](D& d) { return Fallback(d); }},
};
constexpr Rules FourthTrumped[] = {
    {"Cr0127", [](D& d) { return LowestLed(d); }},
    {"Cr0128", [](D& d) { return LowestTrumpAboveScratch(d); }},
    {"Cr0129", [](D& d) { return Fallback(d); }},
};
constexpr Rules FourthPartnerHigh[] = {
    {"Cr0120", [](D& d) { return LowestLed(d); }},
    {"Cr0121", [](D& d) { return Fallback(d); }},
};
// There is no Fallback here: a seat holding neither the led suit nor a trump leaves the H groups
// without a card and goes on to the "Play Only" groups.
constexpr Rules FourthHigh[] = {
    {"Cr0111", [](D& d) { return BeatScratch(d); }},
    {"Cr0112", [](D& d) { return LowestLed(d); }},
    {"Cr0113", [](D& d) { return LowestTrump(d); }},
};

// Same test as TrumpedByPartnerOwnBig of third hand, under its own name for the fourth-hand table.
bool JTrumpedByPartnerOwnBig(D& d) { return TrumpedByPartner(d) && OwnBigBidPending(d); }

constexpr Rules FourthOnlyTrumpedByPartnerOwnBig[] = {
    {"Cr0042", [](D& d) { return LowestLed(d); }},
    {"Cr0043", [](D& d) { return LowestTrumpAboveScratch(d); }},
    {"Cr0044", [](D& d) { return Fallback(d); }},
};
constexpr Rules FourthOnlyTrumpedByPartner[] = {
    {"Cr0045", [](D& d) { return LowestLed(d); }},
    {"Cr0046", [](D& d) { return Fallback(d); }},
};
// By rank number: with a side suit led this card cannot beat the trump, and is played all the
// same.
constexpr Rules FourthOnlyTrumped[] = {
    {"Cr0060", [](D& d) { return LowestAboveOf(d, d.LedSuit, RankOf(d, d.Scratch)); }},
    {"Cr0047", [](D& d) { return LowestLed(d); }},
    {"Cr0048", [](D& d) { return LowestTrumpAboveScratch(d); }},
    {"Cr0049", [](D& d) { return Fallback(d); }},
};
constexpr Rules FourthOnlyPartnerHighOwnBig[] = {
    {"Cr0050", [](D& d) { return BeatScratch(d); }},
    {"Cr0051", [](D& d) { return LowestLed(d); }},
    {"Cr0052", [](D& d) { return LowestTrumpAboveScratch(d); }},
    {"Cr0053", [](D& d) { return Fallback(d); }},
};
constexpr Rules FourthOnlyPartnerHigh[] = {
    {"Cr0054", [](D& d) { return LowestLed(d); }},
    {"Cr0055", [](D& d) { return LowestTrump(d); }},
    {"Cr0056", [](D& d) { return Fallback(d); }},
};
constexpr Rules FourthOnlyHigh[] = {
    {"Cr0057", [](D& d) { return LowestAboveOf(d, d.LedSuit, RankOf(d, d.Scratch)); }},
    {"Cr0062", [](D& d) { return LowestLed(d); }},
    {"Cr0058", [](D& d) { return LowestTrump(d); }},
    {"Cr0059", [](D& d) { return Fallback(d); }},
};

// "Play for 2" always holds and sets Scratch to the centre's highest led-suit card; the three
// PartnerWinsScratch groups after it read that card. The final Always group closes the table.
constexpr TAcgTarneebGroup Fourth[] = {
    {NeedsForGroupH, "Play to Paly", NoRules},
    {HTrumpLedByPartner, "Min", FourthTrumpLedByPartner},
    {HTrumpLed, nullptr, FourthTrumpLed},
    {HTrumpedByPartner, nullptr, FourthTrumpedByPartner},
    {HTrumped, nullptr, FourthTrumped},
    {HPartnerHigh, nullptr, FourthPartnerHigh},
    {HHigh, nullptr, FourthHigh},
    {Always, "Play Only", NoRules},
    {JTrumpedByPartnerOwnBig, nullptr, FourthOnlyTrumpedByPartnerOwnBig},
    {TrumpedByPartner, nullptr, FourthOnlyTrumpedByPartner},
    {CentreTrumped, nullptr, FourthOnlyTrumped},
    {HighestLedInCentre, "Play for 2", NoRules},
    {PartnerWinsScratch, "play 2 > 5", NoRules},
    {PartnerWinsScratchOwnBig, nullptr, FourthOnlyPartnerHighOwnBig},
    {PartnerWinsScratch, nullptr, FourthOnlyPartnerHigh},
    {Always, nullptr, FourthOnlyHigh},
};

// Maps the 0 of RunGroups to -1, the position routines' value for no card.
int OrNone(int card) { return card != 0 ? card : -1; }

}  // namespace

// The banner is logged before any group, so it comes ahead of every condition's reasoning.
int PlaySecond(D& d) {
  d.Note(PositionBanner(2));
  return OrNone(RunGroups(d, Second));
}

int PlayThird(D& d) {
  d.Note(PositionBanner(3));
  return OrNone(RunGroups(d, Third));
}

int PlayFourth(D& d) {
  d.Note(PositionBanner(4));
  return OrNone(RunGroups(d, Fourth));
}

}  // namespace zelvar
