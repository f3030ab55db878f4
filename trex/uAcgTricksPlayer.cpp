#include "trex/uAcgTricksPlayer.h"

#include <string>

namespace zelvar {

TAcgTrickDecision BuildDecision(TAcgManager& m, TAcgSeat seat) {
  TAcgTrickDecision d(m, seat);
  d.Profile = AnalyseHand(m, seat);
  const auto trick = m.GetTrickCards();
  d.OnTable = trick.Count;
  d.Lead = trick.Order[1];
  d.Second = trick.Order[2];
  d.Third = trick.Order[3];
  d.LedSuit = d.Lead != 0 ? m.Cards[d.Lead].Suit : 0;
  d.HoldsHeartKing = FindCard(m, seat, SuitHeart, RankKing) != 0;
  d.HoldsHeartAce = FindCard(m, seat, SuitHeart, RankAce) != 0;
  d.HeartCount = d.Profile.Suits[SuitHeart].Count;
  return d;
}

int RunRules(TAcgTrickDecision& d, std::span<const TAcgTrickRule> rules) {
  const int card = RunRuleList(d.Manager, d, rules);
  return card > 0 ? card : -1;
}

int PlayTrickKingdom(TAcgManager& m, TAcgSeat seat, const TAcgTrickPlayer& player) {
  TAcgTrickDecision d = BuildDecision(m, seat);
  if (d.OnTable < 0 || d.OnTable >= SeatCount) return -1;
  m.AddLog(PositionBanner(d.OnTable + 1), true);
  return RunRules(d, player.Positions[d.OnTable]);
}

}  // namespace zelvar
