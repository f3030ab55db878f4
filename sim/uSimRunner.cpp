#include "sim/uSimRunner.h"

#include <algorithm>

#include "core/uAcgInvariants.h"
#include "core/uAcgSummary.h"

namespace zelvar::sim {

namespace {

// FNV-1a over the bytes of a value.
void Fold(std::uint64_t& hash, std::int64_t value) {
  for (int byte = 0; byte < 8; ++byte) {
    hash ^= static_cast<std::uint8_t>(value >> (8 * byte));
    hash *= 1099511628211ull;
  }
}

}  // namespace

bool IsPartnershipGame(TSimGame game) {
  return game == TSimGame::TrexCompany || game == TSimGame::Tarneeb41Company ||
         game == TSimGame::Tarneeb63;
}

TAcgTypePlay TypePlayOf(TSimGame game) {
  return game == TSimGame::Trex || game == TSimGame::TrexCompany ? tpTrex : tpTarneeb;
}

std::array<int, 4> SeatLevelsOf(std::array<int, 4> levels, int level) {
  for (int& given : levels) given = given != 0 ? given : level;
  return levels;
}

TSimRunner::TSimRunner(const TSimOptions& options, std::ostream& trace)
    : FOptions(options), FTrace(trace), FLevels(options.Levels) {
  FHost.FixedClock = options.Clock;
  FHost.NilGuids = options.NilGuids;
  Wire();
  ApplyLevels();
}

void TSimRunner::SeatLevels(const std::array<int, 4>& levels) {
  FLevels = levels;
  ApplyLevels();
}

// The Expert stands in front of both games only when it plays a seat: without it the games are
// exactly the written players'.
void TSimRunner::ApplyLevels() {
  unsigned expert = 0;
  int written = 0;
  const std::array<int, 4> levels = SeatLevelsOf(FLevels, FOptions.Level);
  for (int s = 0; s < 4; ++s) {
    const int level = levels[s];
    if (level == ExpertLevel) {
      expert |= 1u << s;
    } else if (written == 0) {
      written = level;
    }
  }
  // The written players take the Expert's level for their own best.
  FManager.SetLevel(written != 0 ? written : ExpertLevel);
  if (expert == 0 && !FExpertTrex) return;
  if (!FExpertTrex) {
    FExpertTrex = std::make_unique<expert::TExpertSeats>(
        FManager, FTricks, expert, FOptions.ExpertBudget, FOptions.ExpertSeed);
    FExpertTarneeb = std::make_unique<expert::TExpertSeats>(
        FManager, FTarneeb, expert, FOptions.ExpertBudget, FOptions.ExpertSeed);
  }
  FExpertTrex->SetSeats(expert);
  FExpertTarneeb->SetSeats(expert);
}

expert::TExpertSeats* TSimRunner::Expert() {
  if (!FExpertTrex || FExpertTrex->Seats() == 0) return nullptr;
  return TypePlayOf(FOptions.Game) == tpTrex ? FExpertTrex.get() : FExpertTarneeb.get();
}

// A deal replayed is the recorded one card for card. In Tarneeb its dealer is too, as a deal
// thrown in at one seating may not be at the other, and in Tarneeb 41 the trump the cut gave.
// A Trex owner follows from the first deal, which the same start deals alike.
void TSimRunner::ForceDeal() {
  const auto number = static_cast<std::size_t>(FDeal);
  if (FReplay != nullptr && number < FReplay->size()) {
    const TSimDealt& dealt = (*FReplay)[number];
    FManager.Cards = dealt.Cards;
    if (FManager.TypePlay() == tpTarneeb) {
      FManager.TrumpSuit = dealt.TrumpSuit;
      FManager.SetStatePlay(dealt.StatePlay);
      FManager.FirstSeat = FManager.CurrentSeat = dealt.FirstSeat;
    }
  }
  if (FRecord != nullptr) {
    FRecord->push_back(
        {FManager.Cards, FManager.TrumpSuit, FManager.StatePlay(), FManager.FirstSeat});
  }
}

void TSimRunner::Wire() {
  FManager.ComputerPlaysSouth = true;
  FManager.SetLevel(FOptions.Level);
  FTricks.SetManager(&FManager);
  FTarneeb.SetManager(&FManager);
  // The deal is recorded as dealt before the game component sees it.
  FManager.DealtListener = [this] { OnDealt(); };
  if (FOptions.Checks) FManager.OnPostionMatrixEvent = [this](bool) { CheckTable(); };
  FManager.DealRecordedListener = [this] { OnScored(); };
  FHost.OnWinner = [this](const std::string& text) { OnWinner(text); };
  if (FOptions.Invariants) FHost.OnPause = [this] { CheckInvariants(FManager, "the table"); };
  if (FOptions.Trace) {
    FManager.LogListener = [this](std::string_view text, bool important) {
      FTrace << "LOG " << (important ? 1 : 0) << ' ' << text << '\n';
    };
  }
}

void TSimRunner::PlayMatch() {
  ++FMatch;
  FDeal = 0;
  const TSimGame game = FOptions.Game;
  FManager.IsMulti = IsPartnershipGame(game);
  FManager.Is63 = game == TSimGame::Tarneeb63;
  FManager.RulesMode = FOptions.RulesMode;
  FManager.SetTypePlay(TypePlayOf(game));
  // The turn driver plays the whole match in its loop: each deal starts from there, not inside
  // the one before, so the stack stays flat.
  FManager.StartMatch();
}

bool TSimRunner::PlayOn(const std::string& saveText, int deals) {
  FLastTable = TAcgPile{};
  // A text without pairs leaves a fresh game, with no deck to check.
  FTableDealt = saveText.find(';') != std::string::npos;
  FScoredToStop = deals;
  FHost.Stopped = deals <= 0;
  const bool loaded = FManager.LoadSaveText(saveText);
  FHost.Stopped = false;
  FScoredToStop = -1;
  return loaded;
}

void TSimRunner::OnDealt() {
  ForceDeal();
  FTableDealt = true;
  if (FOptions.Checks) {
    CheckDeck();
    FLastTable = FManager.Cards;
  }
  ++FDeal;
  ++FResult.Deals;
  TAcgPerSeat<int> perSeat{};
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (IsHandState(FManager.Cards[i].State)) ++perSeat[FManager.Cards[i].State];
  }
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (perSeat[seat] != CardsInHand) {
      throw TSimBreach("seat " + std::to_string(seat) + " was dealt " +
                       std::to_string(perSeat[seat]) + " cards");
    }
  }
  if (FOptions.Trace) {
    FTrace << "DEALT " << FMatch << ' ' << FDeal << ' ' << RandomState() << ' '
           << FManager.BuildSaveText() << '\n';
  }
}

void TSimRunner::OnScored() {
  if (FOptions.Checks) CheckDeck();
  if (FScoredToStop > 0 && --FScoredToStop == 0) FHost.Stopped = true;
  TAcgPerSeat<std::int64_t> sums{};
  for (int d = 1; d <= FManager.HistoryCount; ++d) {
    const auto record = FManager.GetHistoryRecord(d);
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) sums[seat] += record.Points[seat];
  }
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (sums[seat] != FManager.Scores[seat]) {
      throw TSimBreach("the score of seat " + std::to_string(seat) +
                       " differs from the sum of its history");
    }
  }
  if (FOptions.Trace) {
    FTrace << "SCORED " << FMatch << ' ' << FDeal << ' ' << RandomState() << ' '
           << FManager.BuildSaveText() << '\n';
  }
}

void TSimRunner::OnWinner(const std::string& text) {
  const int winner = WinnerSeatOf(FManager, text);
  ++FResult.Matches;
  ++FResult.Wins[winner];
  FResult.LastWinner = winner;
  FResult.LastScores = FManager.Scores;
  Fold(FResult.Fingerprint, winner);
  for (int d = 1; d <= FManager.HistoryCount; ++d) {
    const auto record = FManager.GetHistoryRecord(d);
    Fold(FResult.Fingerprint, record.Owner * 16 + record.Contract);
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat)
      Fold(FResult.Fingerprint, record.Points[seat]);
  }
  if (!FOptions.Trace) return;
  FTrace << "MATCH " << FMatch << ' ' << FDeal;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) FTrace << ' ' << FManager.Scores[seat];
  FTrace << ' ' << text << '\n';
}

void TSimRunner::CheckInvariants(const TAcgManager& manager, const std::string& whose) {
  const auto breaches = manager.IsClient() ? TableBreaches(manager) : InvariantBreaches(manager);
  if (!breaches.empty()) throw TSimBreach("invariant broken at " + whose + ": " + breaches.front());
}

void TSimRunner::CheckDeck() {
  std::uint64_t seen = 0;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const int number = CardNumberOf(FManager.Cards[i]);
    const std::uint64_t bit = std::uint64_t{1} << number;
    if (number == 0 || (seen & bit) != 0) throw TSimBreach("the deck is not 52 distinct cards");
    seen |= bit;
  }
}

// Play moves cards and nothing else: the deck itself is checked whole when a deal starts and
// when it is scored, and in between each card that moved must have moved by the rules.
void TSimRunner::CheckTable() {
  if (!FTableDealt) return;  // before the first deal the table is redrawn with no deck at all
  const TAcgPile& cards = FManager.Cards;
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (cards[i].State == FLastTable[i].State) continue;
    CheckPlay(i);
    FLastTable[i] = cards[i];
  }
}

// A card that left a hand since the last look must have been a legal play.
void TSimRunner::CheckPlay(int index) {
  const TAcgCard& before = FLastTable[index];
  const TAcgCard& now = FManager.Cards[index];
  if (!IsHandState(before.State) || before.Suit != now.Suit || before.Rank != now.Rank) return;
  if (IsCenterState(now.State)) {
    const int led = LedSuitIn(FLastTable);
    if (now.State != ToCenterState(before.State))
      throw TSimBreach("a card was played for another seat");
    if (led != 0 && now.Suit != led && HoldsSuitIn(FLastTable, before.State, led)) {
      throw TSimBreach("seat " + std::to_string(before.State) + " did not follow suit");
    }
  } else if (now.State == scTricks && !FitsLayout(FLastTable, before)) {
    throw TSimBreach("seat " + std::to_string(before.State) + " laid a card that fits nowhere");
  }
}

}  // namespace zelvar::sim
