// The computer's card in a Tarneeb trick: a decision context built afresh for every card, one
// ordered rule list per position in the trick, and the label of the rule that chose the card in
// the log. Every rule picks from the deciding seat's own hand.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "core/uAcgManager.h"
#include "core/uAcgQueries.h"
#include "core/uAcgRules.h"

namespace zelvar {

struct TAcgTarneebDecision {
  TAcgTarneebDecision(TAcgManager& manager, TAcgSeat seat) : Manager(manager), Seat(seat) {}
  TAcgManager& Manager;
  TAcgSeat Seat = 0;
  int Trump = 0;
  int OnTable = 0;             // cards already in the centre, 0..3
  int Led = 0;                 // the card at trick position 1, 0 when the seat leads
  int LedSuit = 0;             // 0 when the seat leads
  std::array<int, 5> Trick{};  // the centre's cards by trick position 1..3, 0 when not played
  // The reference card of the group being tried in the following positions; a lead rule may
  // leave a finding here for the next rule of its group.
  int Scratch = 0;
  // A seat condition a group worked out once for the groups after it (asking again would log
  // its reasoning twice).
  bool Holds = false;

  // The seat's hand profile and its preferred side suits (PreferredSuit with the void flag
  // clear and set), worked out when a rule first asks: nothing moves while the seat decides.
  const TAcgHandProfile& Profile() const;
  int PreferredLead() const;
  int PreferredOrVoid() const;

  // A reasoning line: logged as important when a rule list reaches it.
  void Note(const std::string& line) const { Manager.AddLog(line, true); }

 private:
  mutable std::optional<TAcgHandProfile> FProfile;
  mutable int FPreferredLead = -1;
  mutable int FPreferredOrVoid = -1;
};

TAcgTarneebDecision BuildTarneebDecision(TAcgManager& manager, TAcgSeat seat);

using TAcgTarneebRule = TAcgRule<TAcgTarneebDecision>;

// Rules tried in order while the group's condition holds (none: always); the note is logged
// once the condition has held, before the first rule.
struct TAcgTarneebGroup {
  bool (*When)(TAcgTarneebDecision&);
  const char* Note;
  std::span<const TAcgTarneebRule> Rules;
};

// The first card a rule yields, its label logged as important; 0 when none does.
int RunRules(TAcgTarneebDecision& decision, std::span<const TAcgTarneebRule> rules);
int RunGroups(TAcgTarneebDecision& decision, std::span<const TAcgTarneebGroup> groups);

// --- Seat conditions
bool OwnBigBidPending(const TAcgTarneebDecision& d);
// PartnerNeedsTricks for the deciding seat; it logs its reasoning each time it is asked.
bool PartnerNeeds(TAcgTarneebDecision& d);
bool NextBigBidOverMade(const TAcgTarneebDecision& d);
bool PrevBigBidOverMade(const TAcgTarneebDecision& d);
bool PartnerMayHoldTrump(const TAcgTarneebDecision& d);

// --- The seat's cards of a suit; 0 for none
int HighestOf(const TAcgTarneebDecision& d, int suit);
// The lowest card of the seat's highest unbroken run.
int RunBottomOf(const TAcgTarneebDecision& d, int suit);
// The seat's highest card below that run.
int BelowRunOf(const TAcgTarneebDecision& d, int suit);
int LowestOf(const TAcgTarneebDecision& d, int suit);
int LowestAboveOf(const TAcgTarneebDecision& d, int suit, int rank);

// --- Helpers of every position
// The lowest card of the preferred side suit, else the first side card ("Cr0140"); 0 when the
// seat holds nothing but trumps.
int FallbackCard(TAcgTarneebDecision& d);
// The side suit the seat is shortest in among those an opponent may still hold; ties go to the
// lower suit.
int ShortSideSuit(const TAcgTarneebDecision& d, bool emptyAllowed);
int OpponentsVoidCount(const TAcgTarneebDecision& d, int suit);
int HighestTrumpInTrick(const TAcgTarneebDecision& d);
// The centre's highest card of the suit, 0 when it holds none.
int HighestInCentre(const TAcgTarneebDecision& d, int suit);

// --- Position routines: the banner, then the first rule that yields a card; -1 when none does.
int PlayFirst(TAcgTarneebDecision& d);
int PlaySecond(TAcgTarneebDecision& d);
int PlayThird(TAcgTarneebDecision& d);
int PlayFourth(TAcgTarneebDecision& d);

// The computer's card for the seat, -1 when it holds none; the turn driver plays it.
int ChooseTarneebCard(TAcgManager& manager, TAcgSeat seat);

}  // namespace zelvar
