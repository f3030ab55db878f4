// The computer players of both games are ordered lists of labelled rules: the first rule whose
// condition holds and whose choice yields a card wins, and its label goes to the log with the
// computer flag, so that a label seen in the processor window is found beside its rule.
#pragma once

#include <span>
#include <string>

#include "uAcgManager.h"

namespace zelvar {

// A rule: a card (hand-pile index) when its condition holds and its choice finds one, else 0.
template <typename Decision>
struct TAcgRule {
  const char* Label;
  int (*Choose)(Decision&);
};

// The label of the first rule that yields a card is logged; 0 when no rule does.
template <typename Decision>
int RunRuleList(TAcgManager& manager, Decision& decision,
                std::span<const TAcgRule<Decision>> rules) {
  for (const TAcgRule<Decision>& rule : rules) {
    if (const int card = rule.Choose(decision); card > 0) {
      manager.AddLog(rule.Label, true);
      return card;
    }
  }
  return 0;
}

// "Play1" to "Play4" followed by 27 hyphens: the banner a player logs for its position in the
// trick before its rules.
const std::string& PositionBanner(int position);

}  // namespace zelvar
