// A game that only records what the manager and the turn driver ask of it, for the tests of
// the deal lifecycle and the saved game.
#pragma once

#include <vector>

#include "core/uAcgManager.h"

namespace zelvar::test {

class RecordingGame : public TAcgGame {
 public:
  RecordingGame(TAcgManager& manager, TAcgTypePlay type) : FManager(manager) {
    manager.RegisterGame(type, this);
  }

  std::vector<int> Cuts;             // cut card indexes
  std::vector<int> Deals;            // seats the deals started with
  std::vector<int> Choices;          // seats asked for a card
  int Card = -1;                     // what a computer seat chooses
  std::vector<TAcgTrickEnd> Tricks;  // trick ends, in turn
  std::vector<int> Turns;            // seats whose turn trick play reached
  bool StopsAtTurns = true;          // the table stays as it is

  void CutChosen(int index) override { Cuts.push_back(index); }
  void StartDeal(TAcgSeat seat) override { Deals.push_back(seat); }
  bool BeforeTurn() override {
    Turns.push_back(FManager.CurrentSeat);
    return !StopsAtTurns;
  }
  const char* WhyStuck() const override { return nullptr; }
  int ChooseCard(TAcgSeat seat) override {
    Choices.push_back(seat);
    return Card;
  }
  void Apply(int index, TAcgSeat) override { FManager.PlayToCentre(index); }
  TAcgTrickEnd ResolveTrick() override {
    Tricks.push_back(TAcgTrickEnd::None);
    return TAcgTrickEnd::None;
  }
  bool EndDeal() override { return false; }
  void AfterDeal() override {}

 private:
  TAcgManager& FManager;
};

}  // namespace zelvar::test
