// Whole simulated matches with a watcher in front of the game: at every computer decision a test
// looks at the table as the Expert reads it, and the deal is followed card by card in the
// engine so that its score can be compared with the one the game records.
#pragma once

#include <functional>
#include <sstream>

#include "expert/uExpertView.h"
#include "sim/uSimRunner.h"

namespace zelvar::test {

using namespace zelvar::expert;

inline const char* VariantName(sim::TSimGame game) {
  switch (game) {
    case sim::TSimGame::Trex: return "Trex";
    case sim::TSimGame::TrexCompany: return "TrexCompany";
    case sim::TSimGame::Tarneeb41: return "Tarneeb41";
    case sim::TSimGame::Tarneeb41Company: return "Tarneeb41Company";
    case sim::TSimGame::Tarneeb63: return "Tarneeb63";
  }
  return "";
}

inline TAcgTypePlay TypeOf(sim::TSimGame game) { return sim::TypePlayOf(game); }

// Every hand as the engine holds it: only tests and measurements may read them all.
inline TExpertDeal TrueDeal(const TAcgManager& m, const TExpertView& view) {
  TExpertDeal deal = view.Table;
  deal.Hands = {};
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.GetCard(i);
    if (IsHandState(card.State)) deal.Hands[card.State - 1] |= One(CardBit(card.Suit, card.Rank));
  }
  return deal;
}

class TWatchedGame : public TAcgGame {
 public:
  // Called at each computer decision, before the game's own player chooses.
  std::function<void(TAcgManager&, TAcgSeat)> OnDecision;
  // Called when the game has recorded a deal, with the deal the engine followed.
  std::function<void(const TAcgManager&, const TExpertDeal&, const TExpertRules&)> OnRecorded;
  // When set, a computer seat plays what it gives (a hand-pile index, -1 a pass) in place of the
  // game's player; 0 leaves the choice to the game.
  std::function<int(TAcgManager&, TAcgSeat)> Forced;
  // The layout passes and the hands emptied this deal.
  TExpertMemory Memory;
  int Deals = 0;  // deals started

  TWatchedGame(TAcgManager& m, TAcgGame& game, TAcgTypePlay type)
      : FManager(m), FGame(game), FType(type) {
    m.RegisterGame(type, this);
    auto recorded = m.DealRecordedListener;
    m.DealRecordedListener = [this, recorded] {
      if (recorded) recorded();
      if (FFollowing && OnRecorded) OnRecorded(FManager, FDeal, FRules);
      FFollowing = false;
    };
  }
  ~TWatchedGame() override { FManager.RegisterGame(FType, &FGame); }

  void CutChosen(int index) override { FGame.CutChosen(index); }
  void StartDeal(TAcgSeat seat) override {
    FFollowing = false;
    Memory.Clear();
    ++Deals;
    FGame.StartDeal(seat);
  }
  bool BeforeTurn() override { return FGame.BeforeTurn(); }
  const char* WhyStuck() const override { return FGame.WhyStuck(); }
  int ChooseCard(TAcgSeat seat) override {
    if (OnDecision) OnDecision(FManager, seat);
    if (Forced) {
      if (const int card = Forced(FManager, seat); card != 0) return card;
    }
    return FGame.ChooseCard(seat);
  }
  void Apply(int index, TAcgSeat seat) override {
    if (index == -1) Memory.Passed(FManager, seat);
    if (!FFollowing) Follow(seat);
    if (FFollowing) {
      const TAcgCard& card = FManager.GetCard(index > 0 ? index : 1);
      Play(FDeal, index > 0 ? CardBit(card.Suit, card.Rank) : -1);
    }
    FGame.Apply(index, seat);
    if (index != -1) Memory.Played(FManager, seat);
  }
  TAcgTrickEnd ResolveTrick() override { return FGame.ResolveTrick(); }
  bool EndDeal() override { return FGame.EndDeal(); }
  void AfterDeal() override { FGame.AfterDeal(); }

 private:
  // The first card of a deal: the engine takes the deal from here.
  void Follow(TAcgSeat seat) {
    const TExpertView view = ViewOf(FManager, seat);
    if (!view.Valid || view.Table.InTrick != 0 || view.Table.Laid != 0) return;
    FDeal = TrueDeal(FManager, view);
    FRules = view.Rules;
    FFollowing = true;
  }

  TAcgManager& FManager;
  TAcgGame& FGame;
  TAcgTypePlay FType;
  TExpertDeal FDeal;
  TExpertRules FRules;
  bool FFollowing = false;
};

// A match whose deals depend on the game's random state alone: a fixed clock and nil GUIDs.
inline sim::TSimOptions ReproducibleOptions(sim::TSimGame game, int level = 5) {
  sim::TSimOptions options;
  options.Game = game;
  options.Level = level;
  options.NilGuids = true;
  options.Clock = TAcgDateTime{2026, 3, 15, 10, 20, 7};
  return options;
}

// A simulated match of the variant with the watcher in place.
class TWatchedMatch {
 public:
  explicit TWatchedMatch(sim::TSimGame game, int level = 5)
      : FRunner(ReproducibleOptions(game, level), FTrace) {
    TAcgManager& m = FRunner.Manager();
    m.SetTypePlay(TypeOf(game));
    TAcgGame* inner = m.Game();
    m.SetTypePlay(tpNone);
    FWatched = std::make_unique<TWatchedGame>(m, *inner, TypeOf(game));
  }
  TWatchedGame& Watched() { return *FWatched; }
  sim::TSimRunner& Runner() { return FRunner; }
  void Play() { FRunner.PlayMatch(); }

 private:
  std::ostringstream FTrace;
  sim::TSimRunner FRunner;
  std::unique_ptr<TWatchedGame> FWatched;
};

inline const sim::TSimGame AllVariants[] = {
    sim::TSimGame::Trex, sim::TSimGame::TrexCompany, sim::TSimGame::Tarneeb41,
    sim::TSimGame::Tarneeb41Company, sim::TSimGame::Tarneeb63};

}  // namespace zelvar::test
