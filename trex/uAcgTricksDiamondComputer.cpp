// The computer's card in the Diamonds kingdom: every diamond taken costs 10.
#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksPlayer.h"

namespace zelvar {

namespace {

using D = TAcgTrickDecision;

bool IsDiamond(const D& d, int card) { return d.SuitOf(card) == SuitDiamond; }
int NotDiamond(const D& d, int card) { return IsDiamond(d, card) ? 0 : card; }
int PartnerLead(const D& d) { return d.FirstLedBy(d.Partner()); }
int Top(const D& d) { return d.HighestInTrick(d.LedSuit); }
bool PartnerWinning(const D& d) { return d.PlayedByPartner(Top(d)); }
bool DiamondOnTop(const D& d) { return IsDiamond(d, Top(d)); }

// The lowest card of a suit a neighbour may still have to follow, diamonds kept for last.
int DiamondSafeCard(D& d) {
  const auto lowestIfFollowed = [&](int suit) {
    return d.NeighbourMayHold(suit) ? d.Lowest(suit) : 0;
  };
  const int unled = d.UnledSuit();
  if (unled != SuitDiamond) {
    if (const int card = lowestIfFollowed(unled); card != 0) return card;
  }
  if (const int card = lowestIfFollowed(d.PreferredSuit(false)); card != 0) return card;
  const int longest = d.LongestSuit();
  if (longest != SuitDiamond) {
    if (const int card = lowestIfFollowed(longest); card != 0) return card;
  }
  if (const int card = lowestIfFollowed(d.UnledSuit()); card != 0) return card;
  if (const int card = lowestIfFollowed(d.PreferredSuit(false)); card != 0) return card;
  return d.Lowest(SuitDiamond);
}

// --- Lead

constexpr TAcgTrickRule OpeningLead[] = {
    // The owner leads the suit its partner threw away. The diamonds counted are those below
    // the card's rank, whatever its suit.
    {"Di0036",
     [](D& d) {
       if (d.Owner() != d.Seat) return 0;
       const int discard = FirstDiscardBy(d.Manager, d.Partner());
       if (discard == 0 || d.Manager.PlayedCards[discard].Suit == SuitDiamond) return 0;
       const int card = d.Lowest(d.Manager.PlayedCards[discard].Suit);
       return card != 0 && d.CountLowerInHands(SuitDiamond, d.RankOf(card)) <= 1 ? card : 0;
     }},
};

bool StrongAfterFirstTrick(D& d) { return d.LevelAllows(2) && d.Played() > 5; }

// The scratch card keeps the lead heuristic's card, so that it is asked once.
constexpr TAcgTrickRule StrongLead[] = {
    {"Di0037",
     [](D& d) {
       d.ScratchCard = NotDiamond(d, d.ChooseLead());
       return d.NeighbourMayHold(d.SuitOf(d.ScratchCard)) ? d.ScratchCard : 0;
     }},
    {"Di0038",
     [](D& d) {
       if (d.ScratchCard == 0) return 0;
       const int suit = d.SuitOf(d.ScratchCard);
       return NotDiamond(d, d.Lowest(d.ShortestSuit(false, suit)));
     }},
};

bool PartnerOwnsDiamonds(D& d) {
  return d.Owner() == d.Partner() && d.OpponentsMayHold(SuitDiamond);
}

// The partner owns the deal: a low diamond the opponents must take.
constexpr TAcgTrickRule LowDiamondForOwner[] = {
    {"Di0033",
     [](D& d) {
       const int card = d.Lowest(SuitDiamond);
       return card != 0 && d.RankOf(card) <= 5 ? card : 0;
     }},
    {"Di0034",
     [](D& d) {
       const int card = d.Lowest(SuitDiamond);
       return card != 0 && d.CountLowerInHands(SuitDiamond, d.RankOf(card)) <= 1 ? card : 0;
     }},
};

constexpr TAcgTrickRule LateHeuristicLead[] = {
    {"Di0032", [](D& d) { return d.Played() > 7 ? NotDiamond(d, d.ChooseLead()) : 0; }},
};

// Suits the deal has shown: the partner's void and first lead, and what the neighbours left.
constexpr TAcgTrickRule ShownSuitLeads[] = {
    {"Di0001",
     [](D& d) {
       const int suit = d.SuitPartnerVoid(0);
       return d.NeighbourMayHold(suit) ? d.Highest(suit) : 0;
     }},
    {"Di0031",
     [](D& d) {
       const int suit = PartnerLead(d);
       return suit != 0 && !d.OpponentsMayHold(suit) ? d.ChooseLead() : 0;
     }},
    {"Di0002",
     [](D& d) {
       const int suit = PartnerLead(d);
       const bool lead = suit != 0 && d.OpponentsMayHold(suit) && suit != SuitDiamond;
       return lead && d.NeighbourMayHold(suit) ? d.Highest(suit) : 0;
     }},
    {"Di0025",
     [](D& d) {
       const int suit = d.UnledSuit();
       return suit != SuitDiamond && d.NeighbourMayHold(suit) ? d.Highest(suit) : 0;
     }},
};

bool PreferredSuitUnled(D& d) { return !d.NeighbourLed(d.PreferredSuit(false)); }
void NoteSmartMin(D& d) { d.Note("SmartMin", false); }

constexpr TAcgTrickRule PreferredLead[] = {
    {"Di0003",
     [](D& d) {
       const int suit = d.PreferredSuit(false);
       return d.OpponentsMayHold(suit) ? d.Highest(suit) : 0;
     }},
};

constexpr TAcgTrickRule LastLead[] = {
    // A lone diamond goes while a higher one is still out to take it.
    {"Di0039",
     [](D& d) {
       if (!d.LevelAllows(2) || d.Count(SuitDiamond) != 1) return 0;
       const int card = d.Lowest(SuitDiamond);
       return d.CountHigherInHands(SuitDiamond, d.RankOf(card)) > 0 ? card : 0;
     }},
    {"Di0005", DiamondSafeCard},
};

constexpr TAcgTrickGroup Leading[] = {
    {nullptr, OpeningLead},                             // the owner
    {StrongAfterFirstTrick, StrongLead},                // level 2 and up, or a lucky draw
    {nullptr, LateHeuristicLead},                       // from the third trick
    {PartnerOwnsDiamonds, LowDiamondForOwner},          // the partner owns the deal
    {nullptr, ShownSuitLeads},                          // what the deal has shown
    {PreferredSuitUnled, PreferredLead, NoteSmartMin},  // the short suit nobody has led
    {nullptr, LastLead},
};

// --- Second hand

constexpr TAcgTrickRule SecondHandRules[] = {
    {"Di0006",
     [](D& d) { return IsDiamond(d, d.Lead) ? d.HighestBelow(SuitDiamond, d.RankOf(d.Lead)) : 0; }},
    {"Di0008",
     [](D& d) { return IsDiamond(d, d.Lead) ? d.LowestAbove(SuitDiamond, d.RankOf(d.Lead)) : 0; }},
    {"Di0035", [](D& d) { return d.ChooseUnderCard(d.LedSuit, d.RankOf(d.Lead)); }},
    {"Di0009", [](D& d) { return d.Highest(d.LedSuit); }},
    {"Di0011",
     [](D& d) {
       const bool lowerOut = d.CountLowerInHands(d.LedSuit, d.RankOf(d.Lead)) > 0;
       return lowerOut ? d.Highest(SuitDiamond) : 0;
     }},
    {"Di0012", DiamondSafeCard},
};

// --- Third hand

constexpr TAcgTrickRule ThirdHandRules[] = {
    {"Di0013",
     [](D& d) {
       const bool under = DiamondOnTop(d) && !PartnerWinning(d);
       return under ? d.HighestBelow(SuitDiamond, d.RankOf(Top(d))) : 0;
     }},
    // On the partner's diamond too: the lowest diamond above overtakes it.
    {"Di0014",
     [](D& d) { return DiamondOnTop(d) ? d.LowestAbove(SuitDiamond, d.RankOf(Top(d))) : 0; }},
    {"Di0015", [](D& d) { return d.Highest(d.LedSuit); }},
    {"Di0017",
     [](D& d) { return !d.Company() || !PartnerWinning(d) ? d.Highest(SuitDiamond) : 0; }},
    // Onto the partner's trick only when it is sure to stay the partner's, or to be rid of a
    // diamond with many below it.
    {"Di0028",
     [](D& d) {
       const int top = Top(d);
       const bool sure = d.CountLowerInHands(d.SuitOf(top), d.RankOf(top)) == 0;
       return PartnerWinning(d) && sure ? d.Highest(SuitDiamond) : 0;
     }},
    {"Di0029",
     [](D& d) {
       const int top = Top(d);
       const bool sure = d.CountLowerInHands(d.SuitOf(top), d.RankOf(top)) == 0;
       if (!PartnerWinning(d) || sure) return 0;
       const int card = d.Highest(SuitDiamond);
       return d.CountLowerInHands(SuitDiamond, d.RankOf(card)) > 3 ? card : 0;
     }},
    {"Di0018", DiamondSafeCard},
};

// --- Fourth hand

constexpr TAcgTrickRule FourthHandRules[] = {
    {"Di0019",
     [](D& d) {
       const bool under = DiamondOnTop(d) && !PartnerWinning(d);
       return under ? d.HighestBelow(SuitDiamond, d.RankOf(Top(d))) : 0;
     }},
    {"Di0020", [](D& d) { return DiamondOnTop(d) ? d.Highest(SuitDiamond) : 0; }},
    {"Di0021", [](D& d) { return d.Highest(d.LedSuit); }},
    {"Di0023", [](D& d) { return !PartnerWinning(d) ? d.Highest(SuitDiamond) : 0; }},
    {"Di0024", DiamondSafeCard},
};

constexpr TAcgTrickGroup SecondHand[] = {{nullptr, SecondHandRules}};
constexpr TAcgTrickGroup ThirdHand[] = {{nullptr, ThirdHandRules}};
constexpr TAcgTrickGroup FourthHand[] = {{nullptr, FourthHandRules}};

constexpr TAcgTrickPlayer DiamondsPlayer{{Leading, SecondHand, ThirdHand, FourthHand}};

}  // namespace

int PlayDiamonds(TAcgManager& manager, TAcgSeat seat) {
  return PlayTrickKingdom(manager, seat, DiamondsPlayer);
}

}  // namespace zelvar
