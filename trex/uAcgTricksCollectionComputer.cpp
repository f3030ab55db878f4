// The computer's card in the Collection kingdom: every trick taken costs 15.
#include "trex/uAcgTricksComputer.h"
#include "trex/uAcgTricksPlayer.h"

namespace zelvar {

namespace {

using D = TAcgTrickDecision;

int Top(const D& d) { return d.HighestInTrick(d.LedSuit); }
bool PartnerWinning(const D& d) { return d.PlayedByPartner(Top(d)); }

// The preferred suit here is the shortest, on equal length the one with fewer high cards.
int CollectionDiscard(D& d) { return d.Highest(d.PreferredSuit(false)); }

// --- Lead

constexpr TAcgTrickRule LeadRules[] = {
    // The lead heuristic only once two tricks are in.
    {"Co0030",
     [](D& d) {
       if (d.Played() <= 6) return 0;
       const int card = d.ChooseLead();
       return d.OpponentsMayHold(d.SuitOf(card)) ? card : 0;
     }},
    {"Co0001",
     [](D& d) {
       const int suit = d.SuitPartnerVoid(0);
       return d.NeighbourMayHold(suit) ? d.Lowest(suit) : 0;
     }},
    {"Co0002",
     [](D& d) {
       const int suit = d.FirstLedBy(d.Partner());
       return suit != 0 && d.NeighbourMayHold(suit) ? d.Lowest(suit) : 0;
     }},
    {"Co0026",
     [](D& d) {
       const int suit = d.PreferredSuit(true);
       return d.NeighbourMayHold(suit) ? d.Highest(suit) : 0;
     }},
    {"Co0028",
     [](D& d) { return d.PreferredSuit(true) != 0 ? d.Lowest(d.PreferredSuit(false)) : 0; }},
};

// --- Second hand

constexpr TAcgTrickRule SecondHandRules[] = {
    {"Co0025",
     [](D& d) {
       const int rank = d.RankOf(d.Lead);
       return d.HasSpareCards(d.LedSuit, rank) ? d.HighestBelow(d.LedSuit, rank) : 0;
     }},
    {"Co0032", [](D& d) { return d.ChooseUnderCard(d.LedSuit, d.RankOf(d.Lead)); }},
    {"Co0031",
     [](D& d) {
       const bool ledBefore = d.Profile.Suits[d.LedSuit].LedCount > 1;
       return ledBefore ? d.HighestBelow(d.LedSuit, d.RankOf(d.Lead)) : 0;
     }},
    {"Co0009", [](D& d) { return d.Highest(d.LedSuit); }},
    {"Co0012", CollectionDiscard},
};

// --- Third hand

constexpr TAcgTrickRule ThirdHandRules[] = {
    {"Co0013",
     [](D& d) { return !PartnerWinning(d) ? d.HighestBelow(d.LedSuit, d.RankOf(Top(d))) : 0; }},
    {"Co0033",
     [](D& d) { return !PartnerWinning(d) ? d.ChooseUnderCard(d.LedSuit, d.RankOf(Top(d))) : 0; }},
    {"Co0014", [](D& d) { return d.Highest(d.LedSuit); }},
    {"Co0029", [](D& d) { return d.Highest(d.PreferredSuit(true)); }},
    {"Co0018", CollectionDiscard},
};

// --- Fourth hand

constexpr TAcgTrickRule FourthHandRules[] = {
    // Only the partnership game stays under: alone, the last seat takes with its highest card.
    {"Co0019",
     [](D& d) {
       const bool under = d.Company() && !PartnerWinning(d);
       return under ? d.HighestBelow(d.LedSuit, d.RankOf(Top(d))) : 0;
     }},
    {"Co0021", [](D& d) { return d.Highest(d.LedSuit); }},
    {"Co0020", [](D& d) { return d.Highest(SuitDiamond); }},
    {"Co0024", CollectionDiscard},
};

constexpr TAcgTrickGroup Leading[] = {{nullptr, LeadRules}};
constexpr TAcgTrickGroup SecondHand[] = {{nullptr, SecondHandRules}};
constexpr TAcgTrickGroup ThirdHand[] = {{nullptr, ThirdHandRules}};
constexpr TAcgTrickGroup FourthHand[] = {{nullptr, FourthHandRules}};

constexpr TAcgTrickPlayer CollectionPlayer{{Leading, SecondHand, ThirdHand, FourthHand}};

}  // namespace

int PlayCollection(TAcgManager& manager, TAcgSeat seat) {
  return PlayTrickKingdom(manager, seat, CollectionPlayer);
}

}  // namespace zelvar
