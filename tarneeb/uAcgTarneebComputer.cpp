/*
 * Chooses the card a computer seat plays in a Tarneeb trick. ChooseTarneebCard builds a decision
 * from the manager's current trick and dispatches on how many cards are already on the table. The
 * lead routine runs ordered groups of rules: the opening-lead groups only before any card of the
 * deal is played, then the later-lead groups. Each group has an optional condition, an optional
 * note and a rule list, and the first nonzero card ends the search. The decision computes the hand
 * profile and preferred suits on first use and caches them. When nothing is found, the fallback is
 * the led suit's last card, then any last card, then -1.
 */
#include "tarneeb/uAcgTarneebComputer.h"

#include "core/uAcgConst.h"
#include "core/uAcgTarneebQueries.h"

namespace zelvar {

namespace {

using D = TAcgTarneebDecision;

// A bid of 5 or more counts as big. For example, bid 5 with 3 taken is still pending for
// OwnBigBidPending, and bid 5 with 6 taken is over-made for BigBidOverMade.
constexpr int BigBid = 5;

void LogBanner(const D& d, int position) { d.Note(PositionBanner(position)); }

const TAcgSuitProfile& Held(const D& d, int suit) { return d.Profile().Suits[suit]; }
// Suit 0 means no suit was found (for example PreferredLead found none), so it is never treated as
// holding an ace.
bool HoldsAce(const D& d, int suit) { return suit != 0 && Held(d, suit).HasAce; }
int RankOf(const D& d, int card) { return d.Manager.Cards[card].Rank; }
// Turns an ace into 0 so the rule does not fire and the next rule is tried; a 0 card passes
// through unchanged.
int NotAce(const D& d, int card) { return card != 0 && RankOf(d, card) == RankAce ? 0 : card; }

TAcgSeat Partner(const D& d) { return PartnerSeat(d.Seat); }

bool BigBidOverMade(const TAcgManager& m, TAcgSeat seat) {
  const int bid = m.GetBid(seat);
  return bid >= BigBid && m.GetTaken(seat) > bid;
}

bool NeedsTricks(D& d) { return PartnerNeeds(d); }

// The preferred suit's highest card when a void suit would have been preferred to it (the
// seat can soon ruff), else the card below its top run.
int PreferredCard(const D& d) {
  const int suit = d.PreferredLead();
  if (suit == 0) return 0;
  // Returns 0 when there is no preferred lead suit, so a rule built on it falls through.
  return suit != d.PreferredOrVoid() ? HighestOf(d, suit) : BelowRunOf(d, suit);
}

// One draw of range 2 from the shared generator: 1 the highest card, 0 the card below the run.
int DrawHighOrBelowRun(const D& d, int suit) {
  return Random(2) == 1 ? HighestOf(d, suit) : BelowRunOf(d, suit);
}

std::string WithNumber(const char* text, int value) { return text + std::to_string(value); }

// --- Group A: the opening lead of the deal

bool BigBidForPartner(D& d) { return OwnBigBidPending(d) && NeedsTricks(d); }
bool OwnBigBid(D& d) { return OwnBigBidPending(d); }
bool PartnerNeedsAgainstBigBid(D& d) { return NeedsTricks(d) && NextBigBidOverMade(d); }
bool MultiAndPartnerNeeds(D& d) { return d.Manager.IsMulti && NeedsTricks(d); }
bool MultiAndNextOverMade(D& d) { return d.Manager.IsMulti && NextBigBidOverMade(d); }

// Each rule pairs a log code with a lambda that returns a card index, or 0 when the rule does not
// apply.
constexpr TAcgTarneebRule OpenTrumpsForPartner[] = {
    {"Cr0001", [](D& d) { return RunBottomOf(d, d.Trump); }},
};

constexpr TAcgTarneebRule OpenOwnBigBidTrumps[] = {
    {"Cr0001",
     [](D& d) {
       const TAcgSuitProfile& t = Held(d, d.Trump);
       // For example, five trumps holding ace and king leads the bottom of the top run; four
       // trumps fall through.
       return t.Count >= 5 && t.HasAce && t.HasKing ? RunBottomOf(d, d.Trump) : 0;
     }},
    {"Cr0003",
     [](D& d) {
       const TAcgSuitProfile& t = Held(d, d.Trump);
       // Needs six or more trumps with the ace and either the king or the queen; this leads the
       // top trump.
       return t.Count > 5 && t.HasAce && (t.HasKing || t.HasQueen) ? HighestOf(d, d.Trump) : 0;
     }},
    {"Cr0004",
     [](D& d) {
       const TAcgSuitProfile& t = Held(d, d.Trump);
       // Six or more trumps without both ace and king leads the card below the top run instead.
       return t.Count > 5 && !(t.HasAce && t.HasKing) ? BelowRunOf(d, d.Trump) : 0;
     }},
};

constexpr TAcgTarneebRule OpenOwnBigBidSideSuit[] = {
    {"Cr0005",
     [](D& d) {
       const int suit = d.PreferredLead();
       return HoldsAce(d, suit) ? HighestOf(d, suit) : 0;
     }},
    {"Cr0006", [](D& d) { return PreferredCard(d); }},
};

constexpr TAcgTarneebRule OpenLowTrumpAgainstBigBid[] = {
    {"Cr0007", [](D& d) { return LowestCard(d.Manager, d.Seat, d.Trump, true); }},
};

constexpr TAcgTarneebRule OpenLongSuitForPartner[] = {
    {"Cr0008", [](D& d) { return RunBottomOf(d, LongestSuit(d.Manager, d.Profile())); }},
};

constexpr TAcgTarneebRule OpenAgainstBigBid[] = {
    {"Cr0009",
     [](D& d) {
       const int suit = d.PreferredLead();
       return HoldsAce(d, suit) ? BelowRunOf(d, suit) : 0;
     }},
    {"Cr0010", [](D& d) { return NotAce(d, PreferredCard(d)); }},
};

constexpr TAcgTarneebRule OpenShortSuit[] = {
    {"Cr0010",
     [](D& d) {
       const int suit = d.PreferredLead();
       return HoldsAce(d, suit) ? BelowRunOf(d, suit) : 0;
     }},
    {"Cr0011", [](D& d) { return PreferredCard(d); }},
};

constexpr TAcgTarneebRule OpenFallback[] = {
    {"Cr0012", [](D& d) { return FallbackCard(d); }},
};

// Groups are tried in order, and a null condition always applies. The two OwnBigBid groups try
// trump leads first and only then a side suit. The last group is unconditional, so every opening
// lead reaches FallbackCard.
constexpr TAcgTarneebGroup OpeningLead[] = {
    {BigBidForPartner, "Big 5 > ", OpenTrumpsForPartner},
    {OwnBigBid, "ضمان اكثر من خمسة", OpenOwnBigBidTrumps},
    {OwnBigBid, "لا يوجد لعب طرنيب", OpenOwnBigBidSideSuit},
    {PartnerNeedsAgainstBigBid, nullptr, OpenLowTrumpAgainstBigBid},
    {MultiAndPartnerNeeds, nullptr, OpenLongSuitForPartner},
    {MultiAndNextOverMade, nullptr, OpenAgainstBigBid},
    {nullptr, "لعب اقل عدد", OpenShortSuit},
    {nullptr, nullptr, OpenFallback},
};

// --- Group B: later leads, and an opening lead group A left open

bool PartnerNeedsAndMayTrump(D& d) { return NeedsTricks(d) && PartnerMayHoldTrump(d); }
bool MultiAndOwnBigBid(D& d) { return d.Manager.IsMulti && OwnBigBidPending(d); }
bool Multi(D& d) { return d.Manager.IsMulti; }
// The preferred side suit, while neither neighbour has led it this deal.
bool PreferredSuitUnled(D& d) {
  // Applies only in the partnership games; otherwise the group is skipped.
  if (!d.Manager.IsMulti) return false;
  const int suit = d.PreferredLead();
  return suit != 0 && !NeighbourLedSuit(d.Manager, d.Seat, suit);
}

int PartnerVoidSuit(const D& d, int excluded) {
  return SuitPartnerVoid(d.Manager, d.Profile(), excluded, d.Seat);
}

// A side suit the partner is void in, for it to ruff; holding none of it, the next such suit.
// Guarded, only while the seat playing after the partner may still follow and so cannot
// overruff it.
int LeadToPartnerVoid(D& d, bool guarded) {
  // Passing 0 excludes no suit from the search.
  const int suit = PartnerVoidSuit(d, 0);
  d.Note(WithNumber("k0: ", suit));
  if (suit == 0) return 0;
  if (guarded) {
    // Play goes seat, next, partner, previous seat, so the previous seat plays after the partner.
    // If it may not follow the suit, the rule gives up with 0.
    if (!MayHoldSuit(d.Profile(), suit, PrevSeat(d.Seat))) return 0;
    d.Note(WithNumber("k1: ", suit));
  }
  return LowestOf(d, suit);
}

int LeadToOtherPartnerVoid(D& d, bool guarded) {
  const int suit = PartnerVoidSuit(d, 0);
  // Only when the seat holds none of the first void suit does it look for a second one, excluding
  // the first.
  if (suit == 0 || Held(d, suit).Count != 0) return 0;
  if (guarded && !MayHoldSuit(d.Profile(), suit, PrevSeat(d.Seat))) return 0;
  const int other = PartnerVoidSuit(d, suit);
  if (other == 0) return 0;
  d.Note(WithNumber("k2: ", other));
  return LowestOf(d, other);
}

int PartnerFirstSideSuit(const D& d) { return FirstLedSuitExcept(d.Manager, Partner(d), d.Trump); }

constexpr TAcgTarneebRule HelpPartner[] = {
    {"Cr0077", [](D& d) { return LeadToPartnerVoid(d, true); }},
    {"Cr0078", [](D& d) { return LeadToOtherPartnerVoid(d, true); }},
    {"Cr0079",
     [](D& d) {
       const int suit = PartnerFirstSideSuit(d);
       if (suit == 0) return 0;
       d.Note(WithNumber("k3: ", suit));
       return DrawHighOrBelowRun(d, suit);
     }},
    {"Cr0080", [](D& d) { return LowestOf(d, PartnerFirstSideSuit(d)); }},
    {"Cr0122", [](D& d) { return BelowRunOf(d, d.PreferredLead()); }},
    {"Cr0130", [](D& d) { return LowestOf(d, d.PreferredLead()); }},
    {"Cr0088", [](D& d) { return NotAce(d, HighestOf(d, d.Trump)); }},
    {"Cr0089", [](D& d) { return BelowRunOf(d, d.Trump); }},
    {"Cr0090", [](D& d) { return LowestOf(d, d.Trump); }},
};

constexpr TAcgTarneebRule PlayOwnBigBid[] = {
    // No trump led yet and a side-suit lead of the seat's was ruffed: draw trumps.
    {"Cr0137",
     [](D& d) {
       // Scratch is set before any early return, so Cr0138 sees it even when this rule yields 0.
       d.Scratch = Held(d, d.Trump).LedCount == 0 && WasLeadTrumped(d.Manager, d.Seat);
       const int card = HighestOf(d, d.Trump);
       if (!d.Scratch || card == 0) return 0;
       // Leads the highest trump only when no higher trump remains in any hand.
       return CountHigherInHands(d.Manager, d.Trump, RankOf(d, card)) == 0 ? card : 0;
     }},
    // Reads what Cr0137 found: asking again would log the partner's bid twice.
    {"Cr0138", [](D& d) { return d.Scratch ? BelowRunOf(d, d.Trump) : 0; }},
    {"Cr0081",
     [](D& d) {
       // Draws trumps with more than two top trumps while at least one opponent is void in trump.
       const bool draw =
           CountTopCards(d.Manager, d.Seat, d.Trump) > 2 && OpponentsVoidCount(d, d.Trump) > 0;
       return draw ? HighestOf(d, d.Trump) : 0;
     }},
    {"Cr0082",
     [](D& d) {
       const bool draw =
           CountTopCards(d.Manager, d.Seat, d.Trump) > 1 && OpponentsVoidCount(d, d.Trump) == 2;
       return draw ? HighestOf(d, d.Trump) : 0;
     }},
    {"Cr0083",
     [](D& d) {
       const int suit = BestTopCardsSuit(d.Manager, d.Seat);
       // Cashes a side suit with more than two top cards only while neither opponent is void in
       // trump.
       const bool cash = suit != 0 && CountTopCards(d.Manager, d.Seat, suit) > 2 &&
                         OpponentsVoidCount(d, d.Trump) == 0;
       return cash ? HighestOf(d, suit) : 0;
     }},
    {"Cr0118", [](D& d) { return HighestOf(d, ShortSideSuit(d, true)); }},
    {"Cr0084", [](D& d) { return HighestOf(d, d.PreferredLead()); }},
};

int PartnerFirstSuit(const D& d) { return FirstLedSuitExcept(d.Manager, Partner(d), 0); }

// The partner's first led suit, while both opponents may still follow it.
int PartnerSuitOpponentsHold(const D& d) {
  const int suit = PartnerFirstSuit(d);
  return suit != 0 && OpponentsMayHoldSuit(d.Profile(), suit, d.Seat) ? suit : 0;
}

constexpr TAcgTarneebRule PartnershipLead[] = {
    {"Cr0093", [](D& d) { return LeadToPartnerVoid(d, false); }},
    {"Cr0094", [](D& d) { return LeadToOtherPartnerVoid(d, false); }},
    {"Cr0095",
     [](D& d) {
       const int suit = PartnerSuitOpponentsHold(d);
       if (suit == 0) return 0;
       d.Note("اول لعبة لعبها الشريك");
       d.Note(WithNumber("k3: ", suit));
       return DrawHighOrBelowRun(d, suit);
     }},
    {"Cr0096", [](D& d) { return LowestOf(d, PartnerSuitOpponentsHold(d)); }},
    {"Cr0085",
     [](D& d) {
       const int suit = BestTopCardsSuit(d.Manager, d.Seat);
       const bool cash = suit != 0 && CountTopCards(d.Manager, d.Seat, suit) > 2 &&
                         OpponentsVoidCount(d, suit) == 2;
       return cash ? HighestOf(d, suit) : 0;
     }},
};

// Suits no neighbour has led, while the preferred side suit is one of them.
constexpr TAcgTarneebRule UnledSuitLead[] = {
    {"Cr0086",
     [](D& d) {
       const int suit = d.PreferredLead();
       const bool open = OpponentsMayHoldSuit(d.Profile(), suit, d.Seat) && suit != d.Trump;
       return open ? BelowRunOf(d, suit) : 0;
     }},
    {"Cr0133",
     [](D& d) {
       const int suit = ShortestSuit(d.Manager, d.Profile(), false, d.PreferredLead());
       const bool open = OpponentsMayHoldSuit(d.Profile(), suit, d.Seat) &&
                         !NeighbourLedSuit(d.Manager, d.Seat, suit) && suit != d.Trump;
       return open ? BelowRunOf(d, suit) : 0;
     }},
    {"Cr0139", [](D& d) { return BelowRunOf(d, SuitNotLedByOpponents(d.Manager, d.Seat)); }},
};

constexpr TAcgTarneebRule PartnershipLastLead[] = {
    {"Cr0136", [](D& d) { return HighestOf(d, SuitOpponentsHold(d.Profile(), d.Trump, d.Seat)); }},
    {"Cr0087", [](D& d) { return FallbackCard(d); }},
};

// Outside the partnership games none of these applies: the fallback leads from the second trick.
constexpr TAcgTarneebGroup LaterLead[] = {
    {PartnerNeedsAndMayTrump, nullptr, HelpPartner},
    {MultiAndOwnBigBid, "اللعب انا ضمن خمسة", PlayOwnBigBid},
    {Multi, nullptr, PartnershipLead},
    {PreferredSuitUnled, nullptr, UnledSuitLead},
    {Multi, nullptr, PartnershipLastLead},
};

// Maps "no card" to -1, which triggers the fallbacks in ChooseTarneebCard.
int OrNone(int card) { return card != 0 ? card : -1; }

int PlayAtPosition(D& d) {
  // OnTable counts the cards already in the trick: 0 means this seat leads, 3 means it plays last.
  switch (d.OnTable) {
    case 0: return PlayFirst(d);
    case 1: return PlaySecond(d);
    case 2: return PlayThird(d);
    case 3: return PlayFourth(d);
    default: return -1;
  }
}

}  // namespace

const TAcgHandProfile& TAcgTarneebDecision::Profile() const {
  // Computed on the first call only and reused by every later rule in the same decision.
  if (!FProfile) FProfile = AnalyseHand(Manager, Seat);
  return *FProfile;
}

int TAcgTarneebDecision::PreferredLead() const {
  // A negative value marks "not computed yet", because 0 is a valid answer meaning no suit.
  if (FPreferredLead < 0) FPreferredLead = PreferredSuit(Manager, Profile(), false);
  return FPreferredLead;
}

int TAcgTarneebDecision::PreferredOrVoid() const {
  if (FPreferredOrVoid < 0) FPreferredOrVoid = PreferredSuit(Manager, Profile(), true);
  return FPreferredOrVoid;
}

TAcgTarneebDecision BuildTarneebDecision(TAcgManager& m, TAcgSeat seat) {
  D d(m, seat);
  d.Trump = m.TrumpSuit;
  const auto trick = m.GetTrickCards();
  d.OnTable = trick.Count;
  d.Trick = trick.Order;
  // Trick order is indexed from 1, so slot 1 holds the led card, or 0 before anyone has led.
  d.Led = trick.Order[1];
  d.LedSuit = d.Led != 0 ? m.Cards[d.Led].Suit : 0;
  return d;
}

int RunRules(D& d, std::span<const TAcgTarneebRule> rules) {
  return RunRuleList(d.Manager, d, rules);
}

int RunGroups(D& d, std::span<const TAcgTarneebGroup> groups) {
  for (const TAcgTarneebGroup& group : groups) {
    // A group without a condition always runs; one whose condition fails is skipped without
    // logging its note.
    if (group.When && !group.When(d)) continue;
    if (group.Note) d.Note(group.Note);
    if (const int card = RunRules(d, group.Rules); card != 0) return card;
  }
  return 0;
}

// --- Seat conditions

bool OwnBigBidPending(const D& d) {
  const int bid = d.Manager.GetBid(d.Seat);
  // Pending means a big bid with fewer tricks taken than bid; at exactly the bid it is no longer
  // pending.
  return bid >= BigBid && d.Manager.GetTaken(d.Seat) < bid;
}

bool PartnerNeeds(D& d) { return PartnerNeedsTricks(d.Manager, d.Seat); }

bool NextBigBidOverMade(const D& d) { return BigBidOverMade(d.Manager, NextPlayer(d.Seat)); }
bool PrevBigBidOverMade(const D& d) { return BigBidOverMade(d.Manager, PrevSeat(d.Seat)); }
bool PartnerMayHoldTrump(const D& d) { return MayHoldSuit(d.Profile(), d.Trump, Partner(d)); }

// --- The seat's cards

int HighestOf(const D& d, int suit) {
  return HighestAtMost(d.Manager, d.Seat, suit, RankAce, false);
}
int RunBottomOf(const D& d, int suit) {
  return HighestAtMost(d.Manager, d.Seat, suit, RankAce, true);
}
int BelowRunOf(const D& d, int suit) { return HighestBelowTopRun(d.Manager, d.Seat, suit); }
int LowestOf(const D& d, int suit) { return LowestCard(d.Manager, d.Seat, suit, false); }
int LowestAboveOf(const D& d, int suit, int rank) {
  return LowestAbove(d.Manager, d.Seat, suit, rank);
}

// --- Helpers

int FallbackCard(D& d) {
  // A seat holding trumps leads its preferred suit; one without trumps leads its longest suit.
  const int suit =
      Held(d, d.Trump).Count > 0 ? d.PreferredLead() : LongestSuit(d.Manager, d.Profile());
  if (const int card = LowestOf(d, suit); card != 0) return card;
  // If that suit gives no card, the deck is scanned in index order for any non-trump card in this
  // seat's hand. The result is still 0 when the seat holds only trumps.
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = d.Manager.Cards[i];
    if (card.State == d.Seat && card.Suit != d.Trump) {
      d.Note("Cr0140");
      return i;
    }
  }
  return 0;
}

int ShortSideSuit(const D& d, bool emptyAllowed) {
  const TAcgSeat prev = PrevSeat(d.Seat);
  const TAcgSeat next = NextPlayer(d.Seat);
  // The starting value of CardsInHand+1 lets the first eligible suit always win the comparison.
  int best = CardsInHand + 1;
  int result = 0;
  for (int s = SuitClub; s <= SuitHeart; ++s) {
    const TAcgSuitProfile& suit = Held(d, s);
    // Skips trump and any suit both opponents are void in. Because the comparison below is strict,
    // a tie keeps the lower suit number.
    if (s == d.Trump || (suit.Void[prev] && suit.Void[next])) continue;
    if (suit.Count == 0 && !emptyAllowed) continue;
    if (suit.Count < best) {
      best = suit.Count;
      result = s;
    }
  }
  return result;
}

int OpponentsVoidCount(const D& d, int suit) {
  if (suit < SuitClub || suit > SuitHeart) return 0;
  const auto& voids = Held(d, suit).Void;
  // Each void flag counts as one, so the result is 0, 1 or 2.
  return int{voids[PrevSeat(d.Seat)]} + int{voids[NextPlayer(d.Seat)]};
}

int HighestTrumpInTrick(const D& d) { return HighestInCentre(d, d.Trump); }

// The same answer as HighestInTrick, read from the few centre cards the decision holds.
int HighestInCentre(const D& d, int suit) {
  if (suit < SuitClub || suit > SuitHeart) return 0;
  int best = 0;
  // Empty trick slots hold 0 and are skipped; on equal ranks the earlier card is kept.
  for (const int card : d.Trick) {
    if (card == 0 || d.Manager.Cards[card].Suit != suit) continue;
    if (best == 0 || d.Manager.Cards[card].Rank > d.Manager.Cards[best].Rank) best = card;
  }
  return best;
}

// --- Position routines

int PlayFirst(D& d) {
  LogBanner(d, 1);
  // With no card played in the deal this is the opening lead. If the opening groups yield nothing,
  // the later-lead groups still run.
  if (d.Manager.PlayedCount() == 0) {
    d.Note("Play 1");
    if (const int card = RunGroups(d, OpeningLead); card != 0) return card;
  }
  return OrNone(RunGroups(d, LaterLead));
}

int ChooseTarneebCard(TAcgManager& m, TAcgSeat seat) {
  D d = BuildTarneebDecision(m, seat);
  int card = PlayAtPosition(d);
  // No rule fired: the highest card of the led suit, else the last card in hand.
  if (card == -1) card = d.LedSuit != 0 ? LastCardOf(m, seat, d.LedSuit) : 0;
  if (card == 0) {
    m.AddLog("Not Found", true);
    // A suit of 0 asks for the last card of any suit.
    card = LastCardOf(m, seat, 0);
  }
  if (card == 0) {
    m.AddLog("-1", true);
    // -1 is returned only when the hand holds no card at all.
    return -1;
  }
  return card;
}

}  // namespace zelvar
