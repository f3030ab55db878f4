// What the four trick-kingdom players share: the decision context built afresh for every card,
// the split by position in the trick, and ordered rule lists whose labels go to the log.
#pragma once

#include <span>

#include "core/uAcgManager.h"
#include "core/uAcgQueries.h"
#include "core/uAcgRules.h"

namespace zelvar {

struct TAcgTrickDecision {
  TAcgTrickDecision(TAcgManager& manager, TAcgSeat seat) : Manager(manager), Seat(seat) {}
  TAcgManager& Manager;
  TAcgSeat Seat = 0;
  TAcgHandProfile Profile;
  int OnTable = 0;  // cards already in the trick, 0..3
  int Lead = 0;     // cards at trick positions 1..3, 0 when not yet played
  int Second = 0;
  int Third = 0;
  int LedSuit = 0;  // 0 when the seat leads
  // Shared by all rules of one decision: a rule may leave a suit or card for the next one.
  int ScratchSuit = 0;
  int ScratchCard = 0;
  // Heart King extras.
  bool HoldsHeartKing = false;
  bool HoldsHeartAce = false;
  int HeartCount = 0;
};

TAcgTrickDecision BuildDecision(TAcgManager& manager, TAcgSeat seat);

using TAcgTrickRule = TAcgRule<TAcgTrickDecision>;

// The rule lists of one kingdom, one per position in the trick: lead, second, third, fourth.
struct TAcgTrickPlayer {
  std::span<const TAcgTrickRule> Positions[SeatCount];
};

// Logs the position's banner, then the label of the first rule that yields a card; -1 for none.
int RunRules(TAcgTrickDecision& decision, std::span<const TAcgTrickRule> rules);
int PlayTrickKingdom(TAcgManager& manager, TAcgSeat seat, const TAcgTrickPlayer& player);

}  // namespace zelvar
