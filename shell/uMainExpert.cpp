// The Expert in the window: the computer seats at the Expert level, and the Hint that shows the
// person what the Expert would play or choose in South's place.
#include <QAction>
#include <algorithm>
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
  const expert::TExpertView view = expert::ViewOf(m, scSouth, &ExpertOfGame().Memory());
  if (!view.Valid) return;
  const expert::TExpertDecision decision =
      expert::ChooseMove(view, ExpertBudget(), expert::DecisionSeed(m, scSouth, FExpertSeed));
  if (decision.Index != 0) FTable->FocusKeyCard(decision.Index);
  ShowHintReasons(decision);
}

namespace {

// A share of the table's height: the strip below South's hand, clear of the trick in the centre.
constexpr double HintNoticeHeight = 0.92;

QString MoveName(int bit, const QString& passWord) {
  if (bit < 0) return passWord;
  static const char* const ranks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                      "9", "10", "J", "Q", "K", "A"};
  static const char16_t suits[] = {u'♣', u'♦', u'♠', u'♥'};
  return QString::fromLatin1(ranks[bit % 13]) + QChar(suits[bit / 13]);
}

}  // namespace

// Why the hint: the Expert's average result for its best three cards, beside the outlined one.
void TfrmMain::ShowHintReasons(const expert::TExpertDecision& decision) {
  for (auto* old : FTable->findChildren<TTableNotice*>(QStringLiteral("HintNotice"))) delete old;
  if (decision.Moves.size() < 2) return;
  std::vector<expert::TExpertMove> best = decision.Moves;
  std::stable_sort(best.begin(), best.end(),
                   [](const auto& a, const auto& b) { return a.Value > b.Value; });
  best.resize(std::min<std::size_t>(best.size(), 3));
  QStringList parts;
  for (const expert::TExpertMove& move : best) {
    parts << QStringLiteral("%1 %2").arg(MoveName(move.Bit, FLag.Text(LagPass)),
                                         QString::number(move.Value, 'f', 1));
  }
  auto* notice =
      new TTableNotice(FLag.Text(LagHintWhy) + QLatin1Char(' ') + parts.join(QStringLiteral(" · ")),
                       FLag.IsArabic(), FTable, HintNoticeHeight);
  notice->setObjectName(QStringLiteral("HintNotice"));
}

}  // namespace zelvar
