// The Expert in the window: the computer seats at the Expert level, and the Hint that shows the
// person what the Expert would play or choose in South's place.
#include <QAction>
#include <random>

#include "expert/uExpertSeats.h"
#include "shell/uMain.h"

namespace zelvar {

using expert::TExpertSeats;

void TfrmMain::WireExpert() {
  TAcgManager& m = *FManager;
  std::random_device device;
  FExpertSeed = (static_cast<std::uint64_t>(device()) << 32) | device();
  // At levels 1..5 no seat is the Expert's: the written players play as before.
  FExpertTrex = std::make_unique<TExpertSeats>(m, FTricks, 0u, ExpertBudget(), FExpertSeed);
  FExpertTarneeb = std::make_unique<TExpertSeats>(m, FTarneeb, 0u, ExpertBudget(), FExpertSeed);
  FExpertTrex->ThinkAhead = true;
  FExpertTarneeb->ThinkAhead = true;
  // The choosers are the person's, South's; each asks the Expert only when H is pressed.
  const auto advice = [this](auto choose) {
    return [this, choose]() -> int {
      if (!MayAdvise()) return 0;
      const TAcgManager& game = *FManager;
      return choose(game, ExpertBudget(), expert::DecisionSeed(game, scSouth, FExpertSeed));
    };
  };
  FHost.KingdomHint = advice([](const TAcgManager& game, auto budget, std::uint64_t seed) {
    return expert::ExpertChooseKingdom(game, scSouth, budget, seed);
  });
  FHost.BidHint = advice([](const TAcgManager& game, auto budget, std::uint64_t seed) {
    return expert::ExpertChooseBid(game, scSouth, budget, seed);
  });
  FHost.TrumpHint = advice([](const TAcgManager& game, auto budget, std::uint64_t seed) {
    return expert::ExpertChooseTrump(game, scSouth, budget, seed);
  });
}

expert::TExpertBudget TfrmMain::ExpertBudget() const {
  expert::TExpertBudget budget;
  budget.Milliseconds = FReg.ReadExpertMilliseconds();
  return budget;
}

void TfrmMain::ApplyLevel() {
  const int level = FReg.ReadLevelGame();
  for (int n = 1; n <= LevelExpert; ++n)
    MenuItem(QStringLiteral("Level%1Menu").arg(n))->setChecked(n == level);
  // The written players take the Expert level for their strongest.
  FManager->SetLevel(level);
  const unsigned seats = level == LevelExpert ? 0xFu : 0u;
  for (TExpertSeats* expert : {FExpertTrex.get(), FExpertTarneeb.get()}) {
    expert->SetSeats(seats);
    expert->SetBudget(ExpertBudget());
  }
}

const TExpertSeats& TfrmMain::ExpertOfGame() const {
  return FManager->TypePlay() == tpTarneeb ? *FExpertTarneeb : *FExpertTrex;
}

bool TfrmMain::MayAdvise() const { return IsGameRunning() && !FManager->IsClient(); }

void TfrmMain::ShowHint() {
  const TAcgManager& m = *FManager;
  if (!MayAdvise() || m.Turns().WaitsForCut() || m.Turns().WaitingSeat() != scSouth) return;
  const int card = expert::ExpertChooseCard(m, scSouth, ExpertBudget(),
                                            expert::DecisionSeed(m, scSouth, FExpertSeed),
                                            &ExpertOfGame().Memory());
  if (card != 0) FTable->FocusKeyCard(card);
}

}  // namespace zelvar
