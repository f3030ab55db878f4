// The computer's card in the Heart King kingdom: whoever takes the king of hearts loses 75.
#include <string>

#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksPlayer.h"

namespace zelvar {

namespace {

using D = TAcgTrickDecision;

// A side suit is any code in the closed range SuitClub..SuitSpade, so this depends on how the suit
// constants are ordered. It is applied to FirstLedBy results, which rules elsewhere test against 0
// when a seat has led nothing.
bool IsSideSuit(int suit) { return suit >= SuitClub && suit <= SuitSpade; }
int HeartKing(const D& d) { return d.CardOf(SuitHeart, RankKing); }
int HeartAce(const D& d) { return d.CardOf(SuitHeart, RankAce); }
// Turns a heart into 0, the rules' "no choice" value, so a heuristic's heart is ignored and the
// next rule is tried instead.
int NotHeart(const D& d, int card) { return d.SuitOf(card) == SuitHeart ? 0 : card; }
int PartnerLead(const D& d) { return d.FirstLedBy(d.Partner()); }
// Only cards of the led suit are ranked here, so a discard of another suit never counts as the
// trick's best.
int RankOfBestInTrick(const D& d) { return d.RankOf(d.HighestInTrick(d.LedSuit)); }
bool PartnerWinning(const D& d) { return d.PlayedByPartner(d.HighestInTrick(d.LedSuit)); }
bool HeartsLed(D& d) { return d.LedSuit == SuitHeart; }

// The highest card of the first suit an opponent has shown a void in; holding none of it, of
// the next such suit. Hearts never qualify in this kingdom.
int OpponentVoidCard(D& d) {
  // SuitOpponentVoid takes the previous suit found (0 to start) and returns the next one. Only two
  // void suits are ever tried. ScratchSuit is left holding the last one asked.
  d.ScratchSuit = d.SuitOpponentVoid(0);
  if (const int card = d.Highest(d.ScratchSuit); card != 0) return card;
  d.ScratchSuit = d.SuitOpponentVoid(d.ScratchSuit);
  return d.Highest(d.ScratchSuit);
}

// A low card from a suit that keeps the seat out of trouble, a heart only as the last resort.
int KingSafeCard(D& d) {
  // The order is: the unled suit, an opponent's void, the preferred suit, then spades, diamonds
  // and clubs. Hearts come only when all else is empty. ScratchSuit records the suit chosen,
  // except on the final heart.
  d.ScratchSuit = d.UnledSuit();
  if (const int card = d.Lowest(d.ScratchSuit); card != 0) return card;
  if (const int card = OpponentVoidCard(d); card != 0) return card;
  d.ScratchSuit = d.PreferredSuit(false);
  if (const int card = d.Lowest(d.ScratchSuit); card != 0) return card;
  // The first of these fixed suits that still has cards gives its lowest card. The loop never
  // falls through to a later suit once one is found.
  for (const int suit : {SuitSpade, SuitDiamond, SuitClub}) {
    if (d.Count(suit) == 0) continue;
    d.ScratchSuit = suit;
    return d.Lowest(suit);
  }
  return d.Lowest(SuitHeart);
}

// --- Lead

bool FirstTrick(D& d) { return d.Played() == 0; }

// This table applies on the first trick. A king holder leads from its preferred suit. A holder of
// the ace with three or more hearts leads its lowest heart to draw the king. A seat with neither
// honour also leads low hearts. Ki0004 catches the ace with fewer than three hearts.
constexpr TAcgTrickRule FirstTrickLead[] = {
    {"Ki0001", [](D& d) { return d.HoldsHeartKing ? d.RunBottom(d.PreferredSuit(false)) : 0; }},
    {"Ki0002",
     [](D& d) {
       const bool lead = !d.HoldsHeartKing && d.HoldsHeartAce && d.HeartCount >= 3;
       return lead ? d.Lowest(SuitHeart) : 0;
     }},
    {"Ki0003",
     [](D& d) { return !d.HoldsHeartKing && !d.HoldsHeartAce ? d.Lowest(SuitHeart) : 0; }},
    {"Ki0004", [](D& d) { return !d.HoldsHeartKing ? d.RunBottom(d.PreferredSuit(false)) : 0; }},
};

// The partner owns the deal and opened it with a heart: help it chase the king.
bool PartnerOwnerLedHearts(D& d) {
  // The seat must lack the king itself. Otherwise leading hearts for the owner would chase its own
  // king.
  return !d.HoldsHeartKing && d.Company() && d.Owner() == d.Partner() &&
         d.FirstLedBy(d.Owner()) == SuitHeart;
}

// With the ace the seat keeps it and leads a non-ace low card. Without the ace its highest heart
// goes, to push the king out.
constexpr TAcgTrickRule HelpOwnerHearts[] = {
    {"Ki0086", [](D& d) { return d.HoldsHeartAce ? d.LowestNotAce(d.PreferredSuit(false)) : 0; }},
    {"Ki0087", [](D& d) { return !d.HoldsHeartAce ? d.Highest(SuitHeart) : 0; }},
    {"Ki0088", [](D& d) { return d.Lowest(d.UnledSuit()); }},
};

// Applies at level 1 only, and only once Played() reaches 8. A heart the lead heuristic picks is
// refused.
constexpr TAcgTrickRule EarlyLeadHeuristic[] = {
    {"Ki0096",
     [](D& d) { return d.Level() == 1 && d.Played() >= 8 ? NotHeart(d, d.ChooseLead()) : 0; }},
};

// An opponent owns the deal and opened with a side suit: a safe heart goes now.
bool OpponentOwnerLedSide(D& d) {
  const TAcgSeat owner = d.Owner();
  // "Exposed" means holding the king or the ace with fewer than three hearts. For example, K and 7
  // alone would have to play the king soon, so this group is skipped.
  const bool exposed = (d.HoldsHeartKing || d.HoldsHeartAce) && d.HeartCount < 3;
  return owner != d.Seat && owner != d.Partner() && IsSideSuit(d.FirstLedBy(owner)) && !exposed;
}

// With A, Q, 5 of hearts, Ki0089's highest card is the ace, not below the king, so it gives 0.
// Ki0090's lowest non-ace is the 5, which is played.
constexpr TAcgTrickRule HeartUnderKing[] = {
    {"Ki0089",
     [](D& d) {
       const int card = d.Highest(SuitHeart);
       return d.RankOf(card) < RankKing ? card : 0;
     }},
    {"Ki0090",
     [](D& d) {
       const int card = d.LowestNotAce(SuitHeart);
       return d.RankOf(card) < RankKing ? card : 0;
     }},
};

// Reached only by a king holder no earlier group served. It leads from the bottom of its preferred
// suit and keeps hearts back.
constexpr TAcgTrickRule KingHolderLead[] = {
    {"Ki0006", [](D& d) { return d.HoldsHeartKing ? d.RunBottom(d.PreferredSuit(false)) : 0; }},
};

// The individual game, and a seat holding the king, skip the partnership leads.
bool CompanyWithoutKing(D& d) { return d.Company() && !d.HoldsHeartKing; }

// Leaves the neighbours' first leads in the scratch suit, as the partner's side suit rule reads
// it later; true when both neighbours opened with a side suit.
bool NeighboursOpenedSideSuits(D& d) {
  // On failure ScratchSuit holds the previous seat's lead. On success it holds the next seat's
  // lead, which Ki0012 later reads.
  d.ScratchSuit = d.FirstLedBy(d.Prev());
  if (!IsSideSuit(d.ScratchSuit)) return false;
  d.ScratchSuit = d.FirstLedBy(d.Next());
  return IsSideSuit(d.ScratchSuit);
}

// Both rules recompute the neighbours' leads, so ScratchSuit is set whichever rule runs. The group
// guard excludes the king, so a highest heart at or above the king here means the ace.
constexpr TAcgTrickRule NeighboursSideLeads[] = {
    {"Ki0098",
     [](D& d) {
       if (!NeighboursOpenedSideSuits(d)) return 0;
       const int card = d.Highest(SuitHeart);
       return d.RankOf(card) < RankKing ? card : 0;
     }},
    {"Ki0099",
     [](D& d) {
       if (!NeighboursOpenedSideSuits(d)) return 0;
       const int card = d.Highest(SuitHeart);
       const bool ace = d.RankOf(card) >= RankKing && d.HoldsHeartAce && d.HeartCount > 2;
       return ace ? card : 0;
     }},
};

bool PartnerLedHearts(D& d) { return CompanyWithoutKing(d) && PartnerLead(d) == SuitHeart; }
bool PartnerLedSideSuit(D& d) { return CompanyWithoutKing(d) && IsSideSuit(PartnerLead(d)); }
// The partner's first-led suit is logged as its number.
void NotePartnerLead(D& d) { d.Note("-----" + std::to_string(PartnerLead(d))); }
void NotePartnerHearts(D& d) {
  NotePartnerLead(d);
  d.Note("----- kcHearts");
}

constexpr TAcgTrickRule FollowPartnerHearts[] = {
    {"Ki0007", [](D& d) { return !d.HoldsHeartAce ? d.Highest(SuitHeart) : 0; }},
    {"Ki0008",
     [](D& d) {
       // Integer halving decides "few". For example, 2 hearts held and 5 elsewhere gives 5/2 = 2,
       // which is at least 2, so Ki0008 is skipped.
       const bool few = d.HeartCount < 3 && d.CountInOtherHands(SuitHeart) / 2 >= d.HeartCount;
       return d.HoldsHeartAce && !few ? d.Highest(SuitHeart, RankQueen) : 0;
     }},
    {"Ki0009",
     [](D& d) {
       const int suit = d.PreferredSuit(false);
       return d.OpponentsMayHold(suit) && !d.NeighbourLed(suit) ? d.Highest(suit) : 0;
     }},
    {"Ki0107",
     [](D& d) {
       // Takes the highest card of a suit no opponent has led, but refuses it when that card is
       // the king or ace of hearts.
       const int card = d.Highest(d.SuitNotLedByOpponents());
       const bool honour =
           d.IsCard(card, SuitHeart, RankKing) || d.IsCard(card, SuitHeart, RankAce);
       return honour ? 0 : card;
     }},
    {"Ki0010", [](D& d) { return d.Highest(d.SuitOpponentsHold(SuitHeart)); }},
    {"Ki0011", KingSafeCard},
};

// A suit is "void" for the team when neither seat of the team may still hold it.
bool TeamShowedVoid(const D& d, int suit) { return !d.TeamMayHold(suit); }
// "Few leads" means the suit has been led fewer than twice in this deal.
bool FewLeadsIn(const D& d, int suit) { return d.Profile.Suits[suit].LedCount < 2; }

// Ki0012 depends on ScratchSuit as NeighboursOpenedSideSuits left it in the earlier
// NeighboursSideLeads group. Inserting a writer of ScratchSuit between the two groups changes what
// this rule leads.
constexpr TAcgTrickRule FollowPartnerSideSuit[] = {
    // The suit the neighbours' leads left in the scratch suit.
    {"Ki0012",
     [](D& d) { return d.TeamMayHold(d.ScratchSuit) ? NotHeart(d, d.Highest(d.ScratchSuit)) : 0; }},
    {"Ki0104",
     [](D& d) {
       const int suit = PartnerLead(d);
       return TeamShowedVoid(d, suit) && FewLeadsIn(d, suit) ? d.Highest(suit) : 0;
     }},
    {"Ki0013",
     [](D& d) {
       // Ki0104 and Ki0013 split on the lead count: the highest card while the suit is fresh, the
       // lowest once it has been led twice.
       const int suit = PartnerLead(d);
       return TeamShowedVoid(d, suit) && !FewLeadsIn(d, suit) ? d.Lowest(suit) : 0;
     }},
    {"Ki0085",
     [](D& d) { return TeamShowedVoid(d, PartnerLead(d)) ? d.Highest(d.LongestSuit()) : 0; }},
    {"Ki0015", [](D& d) { return d.Lowest(d.SuitPartnerVoid(PartnerLead(d))); }},
    {"Ki0100",
     [](D& d) {
       const int suit = PartnerLead(d);
       return FewLeadsIn(d, suit) ? d.Highest(suit) : 0;
     }},
    {"Ki0015",
     [](D& d) {
       const int suit = PartnerLead(d);
       return !FewLeadsIn(d, suit) ? d.Lowest(suit) : 0;
     }},
    {"Ki0014", KingSafeCard},
};

// The seat is the owner itself, and its partner has already opened something.
bool OwnerAfterPartnerLed(D& d) {
  return CompanyWithoutKing(d) && PartnerLead(d) != 0 && d.Owner() == d.Seat;
}

constexpr TAcgTrickRule OwnerLead[] = {
    {"Ki0076", [](D& d) { return d.HoldsHeartKing ? OpponentVoidCard(d) : 0; }},
    {"Ki0077",
     [](D& d) {
       // Leads low in the partner's void suit, but only while an opponent may still have to follow
       // it.
       const int suit = d.SuitPartnerVoid(0);
       return d.OpponentsMayHold(suit) ? d.Lowest(suit) : 0;
     }},
    {"Ki0078", OpponentVoidCard},
};

// Both the owner and its partner opened with hearts.
bool OwnersLedHearts(D& d) {
  // Both seats of the owning team opened with hearts, and this seat is not the owner.
  const TAcgSeat owner = d.Owner();
  return CompanyWithoutKing(d) && PartnerLead(d) != 0 && owner != d.Seat &&
         d.FirstLedBy(owner) == SuitHeart && d.FirstLedBy(PartnerSeat(owner)) == SuitHeart;
}

constexpr TAcgTrickRule AgainstOwnersHearts[] = {
    {"Ki0079", [](D& d) { return d.HoldsHeartKing ? d.Highest(d.PreferredSuit(false)) : 0; }},
    {"Ki0080", [](D& d) { return d.HoldsHeartAce ? d.Highest(SuitHeart, RankQueen) : 0; }},
    {"Ki0081", [](D& d) { return d.Lowest(d.SuitPartnerVoid(0)); }},
    {"Ki0082", [](D& d) { return d.Highest(d.LongestSuit()); }},
};

// Ki0109 mirrors the early heuristic for level 2 and up, again refusing a heart.
constexpr TAcgTrickRule CompanyLastLead[] = {
    {"Ki0109",
     [](D& d) { return d.LevelAllows(2) && d.Played() >= 8 ? NotHeart(d, d.ChooseLead()) : 0; }},
    {"Ki0083", KingSafeCard},
};

constexpr TAcgTrickRule LastLead[] = {
    {"Ki0016",
     [](D& d) {
       // In the individual game a seat holding neither honour leads its highest heart to flush the
       // king.
       const bool lead = !d.Company() && !d.HoldsHeartKing && !d.HoldsHeartAce;
       return lead ? d.Highest(SuitHeart) : 0;
     }},
    {"Ki0017",
     [](D& d) {
       const bool lead = !d.Company() && !d.HoldsHeartKing && d.HoldsHeartAce;
       return lead ? d.Highest(SuitHeart, RankQueen) : 0;
     }},
    {"Ki0092", [](D& d) { return d.Highest(d.PreferredSuit(true)); }},
    {"Ki0094", KingSafeCard},
};

// Groups are tried in order. A null guard always lets the group run, and the optional third entry
// is a note for that group. Reordering changes which rule wins, and also the ScratchSuit that
// Ki0012 reads.
constexpr TAcgTrickGroup Leading[] = {
    {FirstTrick, FirstTrickLead},
    {PartnerOwnerLedHearts, HelpOwnerHearts},
    {nullptr, EarlyLeadHeuristic},
    {OpponentOwnerLedSide, HeartUnderKing},
    {nullptr, KingHolderLead},
    {CompanyWithoutKing, NeighboursSideLeads},
    {PartnerLedHearts, FollowPartnerHearts, NotePartnerHearts},
    {PartnerLedSideSuit, FollowPartnerSideSuit, NotePartnerLead},
    {OwnerAfterPartnerLed, OwnerLead},
    {OwnersLedHearts, AgainstOwnersHearts},
    {CompanyWithoutKing, CompanyLastLead},
    {nullptr, LastLead},
};

// --- Second hand

constexpr TAcgTrickRule SecondInHearts[] = {
    {"Ki0020", [](D& d) { return d.IsCard(d.Lead, SuitHeart, RankAce) ? HeartKing(d) : 0; }},
    {"Ki0018", [](D& d) { return d.Highest(SuitHeart, RankQueen); }},
    {"Ki0021", [](D& d) { return d.Lowest(SuitHeart); }},
    {"Ki0023", [](D& d) { return d.HeartCount == 0 ? OpponentVoidCard(d) : 0; }},
};

// Ki0105 ducks under the lead when the next seat has led this suit before and opponents may still
// hold it. Otherwise Ki0024 plays high.
constexpr TAcgTrickRule SecondFollow[] = {
    {"Ki0105",
     [](D& d) {
       const int suit = d.LedSuit;
       const bool under = d.OpponentsMayHold(suit) && d.HasLed(d.Next(), suit);
       return under ? d.HighestBelow(suit, d.RankOf(d.Lead)) : 0;
     }},
    {"Ki0024",
     [](D& d) {
       const int suit = d.LedSuit;
       const bool high = d.OpponentsMayHold(suit) && !d.HasLed(d.Next(), suit);
       return high ? d.Highest(suit) : 0;
     }},
    {"Ki0097", [](D& d) { return d.ChooseUnderCard(d.LedSuit, d.RankOf(d.Lead)); }},
    {"Ki0029", [](D& d) { return d.HighestBelow(d.LedSuit, d.RankOf(d.Lead)); }},
    {"Ki0030", [](D& d) { return d.Highest(d.LedSuit); }},
};

// Void in the led suit with the king or the ace of hearts: the danger goes first.
bool HoldsHeartHonour(D& d) { return d.HoldsHeartKing || d.HoldsHeartAce; }

// Void in the led suit: the individual game sheds the king at once. In partnership the highest
// heart goes, or the king holder throws high in its preferred suit.
constexpr TAcgTrickRule SecondDiscardHonour[] = {
    {"Ki0025", [](D& d) { return !d.Company() ? d.Highest(SuitHeart, RankKing) : 0; }},
    {"Ki0027", [](D& d) { return d.Highest(SuitHeart); }},
    {"Ki0028", [](D& d) { return d.HoldsHeartKing ? d.Highest(d.PreferredSuit(false)) : 0; }},
};

constexpr TAcgTrickRule SafeDiscardSecond[] = {
    {"Ki0033", KingSafeCard},
};

// Hearts led are handled first. Following comes before any discard, and honour discards come
// before safe ones.
constexpr TAcgTrickGroup SecondHand[] = {
    {HeartsLed, SecondInHearts},
    {nullptr, SecondFollow},
    {HoldsHeartHonour, SecondDiscardHonour},
    {nullptr, SafeDiscardSecond},
};

// --- Third hand

// The king goes under an ace an opponent played; in the individual game every other seat is one.
bool MayDropKingOn(const D& d, int top) {
  // In partnership only an ace played by an opponent qualifies. Alone, any ace played by another
  // seat does.
  return d.IsCard(top, SuitHeart, RankAce) && (!d.Company() || !d.PlayedByPartner(top));
}

// The group has no guard, so the rule itself checks that hearts were led before sending the ace
// under the seat's own king.
constexpr TAcgTrickRule ThirdAceWithKing[] = {
    {"Ki0041", [](D& d) { return HeartsLed(d) && d.HoldsHeartKing ? HeartAce(d) : 0; }},
};

constexpr TAcgTrickRule ThirdInHearts[] = {
    {"Ki0034",
     [](D& d) { return MayDropKingOn(d, d.HighestInTrick(SuitHeart)) ? HeartKing(d) : 0; }},
    {"Ki0044",
     [](D& d) {
       // The partner's king is on top, so high hearts can go safely onto the partner's trick.
       const int top = d.HighestInTrick(SuitHeart);
       const bool partnerKing = d.IsCard(top, SuitHeart, RankKing) && d.PlayedByPartner(top);
       return d.Company() && partnerKing ? d.Highest(SuitHeart) : 0;
     }},
    {"Ki0035",
     [](D& d) {
       // The king on top is an opponent's, since Ki0044 handled the partner's. The lowest heart
       // avoids overtaking it.
       const bool king = d.IsCard(d.HighestInTrick(SuitHeart), SuitHeart, RankKing);
       return king ? d.Lowest(SuitHeart) : 0;
     }},
    {"Ki0040", [](D& d) { return d.ShowedVoid(d.Next(), SuitHeart) ? d.Highest(SuitHeart) : 0; }},
    {"Ki0036", [](D& d) { return d.Highest(SuitHeart, RankQueen); }},
    {"Ki0037", [](D& d) { return d.Lowest(SuitHeart); }},
    {"Ki0039", OpponentVoidCard},
};

// Once the next seat has shown a void anywhere it may throw the king itself: play safe instead.
bool NextSeatHoldsEverySuit(D& d) { return !SeatShowedVoid(d.Profile, d.Next()); }

// Nothing of the led suit below the partner's winning card is left, so the trick stays the
// partner's whatever follows.
bool PartnerTrickIsSafe(const D& d) {
  // Counts the led-suit cards still in hands below the trick's best. For example, with the best a
  // 3 and the 2 already played, the count is 0.
  return d.CountLowerInHands(d.LedSuit, RankOfBestInTrick(d)) == 0;
}

constexpr TAcgTrickRule ThirdFollowOrThrow[] = {
    {"Ki0047", [](D& d) { return d.Highest(d.LedSuit); }},
    {"Ki0108",
     [](D& d) {
       // At level 2 and up, the king goes onto the partner's secure trick only if the second seat
       // followed suit.
       if (!d.HoldsHeartKing || !PartnerWinning(d) || !d.LevelAllows(2)) return 0;
       const bool secondFollowed = d.SuitOf(d.Second) == d.LedSuit;
       return PartnerTrickIsSafe(d) && !secondFollowed ? HeartKing(d) : 0;
     }},
    {"Ki0084",
     [](D& d) {
       // Level 1 drops the second-seat test and throws the king onto any secure partner trick.
       const bool safe = d.Level() == 1 && PartnerTrickIsSafe(d);
       return d.HoldsHeartKing && PartnerWinning(d) && safe ? HeartKing(d) : 0;
     }},
    {"Ki0095", [](D& d) { return !PartnerWinning(d) ? HeartKing(d) : 0; }},
    {"Ki0102", [](D& d) { return HeartAce(d); }},
    {"Ki0049", KingSafeCard},
};

// Used when the next seat has shown a void somewhere: the seat follows low, and otherwise sheds
// honours only onto an opponent's trick.
constexpr TAcgTrickRule ThirdUnder[] = {
    {"Ki0053", [](D& d) { return d.HighestBelow(d.LedSuit, d.RankOf(d.Lead)); }},
    {"Ki0054", [](D& d) { return d.Highest(d.LedSuit); }},
    {"Ki0050", [](D& d) { return !PartnerWinning(d) ? d.Highest(SuitHeart, RankKing) : 0; }},
    {"Ki0051", [](D& d) { return !PartnerWinning(d) ? d.Highest(SuitHeart) : 0; }},
    {"Ki0052", KingSafeCard},
};

constexpr TAcgTrickGroup ThirdHand[] = {
    {nullptr, ThirdAceWithKing},
    {HeartsLed, ThirdInHearts},
    {NextSeatHoldsEverySuit, ThirdFollowOrThrow},
    {nullptr, ThirdUnder},
};

// --- Fourth hand

constexpr TAcgTrickRule FourthAce[] = {
    {"Ki0056",
     [](D& d) {
       // The ace last to a heart trick wins it. This is allowed when the seat holds the king
       // itself, or when the king is not among the cards already in the trick.
       const bool safe = d.HoldsHeartKing || !d.InTrick(SuitHeart, RankKing);
       return HeartsLed(d) && safe ? HeartAce(d) : 0;
     }},
};

constexpr TAcgTrickRule FourthInHearts[] = {
    {"Ki0057",
     [](D& d) { return MayDropKingOn(d, d.HighestInTrick(SuitHeart)) ? HeartKing(d) : 0; }},
    {"Ki0060",
     [](D& d) {
       const int top = d.HighestInTrick(SuitHeart);
       const bool partnerKing = d.IsCard(top, SuitHeart, RankKing) && d.PlayedByPartner(top);
       return d.Company() && partnerKing ? d.Highest(SuitHeart) : 0;
     }},
    {"Ki0061",
     [](D& d) {
       const bool king = d.IsCard(d.HighestInTrick(SuitHeart), SuitHeart, RankKing);
       return king ? d.Lowest(SuitHeart) : 0;
     }},
    {"Ki0062", [](D& d) { return d.Highest(SuitHeart, RankQueen); }},
    {"Ki0106", [](D& d) { return d.Lowest(SuitHeart); }},
    {"Ki0065", OpponentVoidCard},
};

constexpr TAcgTrickRule FourthFollowOrThrow[] = {
    {"Ki0066", [](D& d) { return d.InTrick(SuitHeart, RankKing) ? d.Lowest(d.LedSuit) : 0; }},
    {"Ki0067", [](D& d) { return d.InTrick(SuitHeart, RankKing) ? KingSafeCard(d) : 0; }},
    {"Ki0072", [](D& d) { return d.Highest(d.LedSuit); }},
    {"Ki0074", [](D& d) { return !PartnerWinning(d) ? d.Highest(SuitHeart, RankKing) : 0; }},
    {"Ki0075", [](D& d) { return !PartnerWinning(d) ? d.Highest(SuitHeart) : 0; }},
    {"Ki0052", KingSafeCard},
};

constexpr TAcgTrickGroup FourthHand[] = {
    {nullptr, FourthAce},
    {HeartsLed, FourthInHearts},
    {nullptr, FourthFollowOrThrow},
};

// Tables are listed by position: lead, second, third, fourth hand.
constexpr TAcgTrickPlayer HeartKingPlayer{{Leading, SecondHand, ThirdHand, FourthHand}};

}  // namespace

// PlayTrickKingdom walks this player's tables for the seat's position. It returns a card index or
// -1, and ChooseTrexCard then falls back to TrickFallback.
int PlayHeartKing(TAcgManager& manager, TAcgSeat seat) {
  return PlayTrickKingdom(manager, seat, HeartKingPlayer);
}

}  // namespace zelvar
