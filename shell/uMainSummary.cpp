// The table's own notes in the window's language: the summary of each counted deal, why a
// Tarneeb deal is dealt again, and what a finished match came to.
#include "core/uAcgSummary.h"
#include "dialogs/uDealSummary.h"
#include "dialogs/uWinner.h"
#include "shell/uMain.h"

namespace zelvar {

// Gathers the captions for a score table from the current language. The contract name comes from
// the manager, and Compass keeps slot 0 empty with East, South, West, North after it, the same
// order ApplyTableNotes gives the table.
TScoreTexts TfrmMain::ScoreTextsOf(const TAcgDealSummary& summary) const {
  TScoreTexts texts;
  texts.Title = FLag.Text(LagDealSummary);
  texts.Contract = QString::fromStdString(FManager->GetPlayName(summary.Contract));
  texts.Player = FLag.Text(LagPlayer);
  texts.Bid = FLag.Text(LagBid);
  texts.Taken = FLag.Text(LagTaken);
  texts.Place = FLag.Text(LagPlace);
  texts.ThisDeal = FLag.Text(LagPoints);
  texts.Total = FLag.Text(LagTotal);
  texts.Compass = {QString(), FLag.Text(LagEast), FLag.Text(LagSouth), FLag.Text(LagWest),
                   FLag.Text(LagNorth)};
  return texts;
}

// A draw is recognised only by exact equality with DrawWinnerText. When OwnSeat is 0 the player is
// taken as South. In a multi-player game the partner's win counts as the player's own. For
// example, with own seat East and the partner's seat winning, the result is Won when IsMulti is
// set and Lost otherwise.
TfrmMain::TOwnResult TfrmMain::OwnResultOf(const std::string& winnerText) const {
  const TAcgManager& m = *FManager;
  if (winnerText == DrawWinnerText) return TOwnResult::Draw;
  const TAcgSeat winner = WinnerSeatOf(m, winnerText);
  const TAcgSeat own = m.OwnSeat() != 0 ? m.OwnSeat() : TAcgSeat{scSouth};
  const bool won = winner == own || (m.IsMulti && winner == PartnerSeat(own));
  return won ? TOwnResult::Won : TOwnResult::Lost;
}

// The Lost case leaves the switch so that every path reaches the final return, which picks the
// side or the single-player wording.
QString TfrmMain::VerdictOf(const std::string& winnerText) const {
  switch (OwnResultOf(winnerText)) {
    case TOwnResult::Draw: return FLag.Text(LagDrawResult);
    case TOwnResult::Won: return FLag.Text(FManager->IsMulti ? LagYourSideWon : LagYouWon);
    case TOwnResult::Lost: break;
  }
  return FLag.Text(FManager->IsMulti ? LagYourSideLost : LagYouLost);
}

// Called from the MatchResult callback each time a result is shown.
void TfrmMain::RecordMatch(const std::string& winnerText) {
  // A client plays at the host's level: only the host keeps a record.
  if (FManager->IsClient()) return;
  // The record is filed under the game type and level that the settings hold when the match ends.
  const int type = FReg.ReadTypeGames();
  const int level = FReg.ReadLevelGame();
  // A draw counts as played but not won.
  const bool won = OwnResultOf(winnerText) == TOwnResult::Won;
  FReg.WriteMatchRecord(type, level, FReg.ReadMatchesPlayed(type, level) + 1,
                        FReg.ReadMatchesWon(type, level) + (won ? 1 : 0));
}

// Produces one line for each type and level pair with at least one match played. Types are walked
// in numeric order from gtTarneeb41 to gtTarneeb63, and levels from 1 to LevelExpert.
QStringList TfrmMain::RecordLines() const {
  QStringList lines;
  for (int type = gtTarneeb41; type <= gtTarneeb63; ++type) {
    for (int level = 1; level <= LevelExpert; ++level) {
      const int played = FReg.ReadMatchesPlayed(type, level);
      if (played == 0) continue;
      const QString levelName =
          level == LevelExpert ? FLag.Text(LagExpert) : FLag.LevelItemText(level);
      // The first arg fills %1 to %3 and each later arg fills the next marker, so the line reads
      // like "Title, Level: Played 5, Won 3".
      lines << QStringLiteral("%1, %2: %3 %4, %5 %6")
                   .arg(FLag.GameTitle(type), levelName, FLag.Text(LagPlayed))
                   .arg(played)
                   .arg(FLag.Text(LagWon))
                   .arg(FReg.ReadMatchesWon(type, level));
    }
  }
  return lines;
}

void TfrmMain::ApplyTableNotes() {
  FTable->CompassText = {QString(), FLag.Text(LagEast), FLag.Text(LagSouth), FLag.Text(LagWest),
                         FLag.Text(LagNorth)};
  FTable->TakesTrickText = FLag.Text(LagTakesTrick);
  // The cut texts are drawn in upper case whatever case the language text has.
  FTable->YourCutText = FLag.Text(LagYourCut).toUpper();
  FTable->CutsText = FLag.Text(LagCuts).toUpper();
  FTable->DealerTip = FLag.Text(LagBadgeDealer);
  FTable->OwnerTip = FLag.Text(LagBadgeOwner);
  FTable->DeclarerTip = FLag.Text(LagBadgeDeclarer);
}

void TfrmMain::WireSummaries() {
  FHost.DealSummary = [this](const TAcgDealSummary& summary, const std::function<void()>& closed) {
    // A zero or negative duration shows nothing and calls closed at once, so the deal goes on
    // without waiting.
    if (DealSummaryMilliseconds <= 0) {
      closed();
      return;
    }
    // The scores beneath show the deal counted too, and no seat is waited for.
    FManager->DoRefreshDrawEvent();
    auto* note = new TfrmDealSummary(summary, ScoreTextsOf(summary), FLag.IsArabic(), closed,
                                     FTable, DealSummaryMilliseconds);
    note->setObjectName(QStringLiteral("DealSummary"));
  };
  FHost.ThrownIn = [this](TAcgThrowIn why, int total) {
    QString text;
    switch (why) {
      // Only BidsTooLow shows the bid total. A reason not listed here leaves the notice empty.
      case TAcgThrowIn::BidsTooLow: text = FLag.Text(LagThrownIn).arg(total); break;
      case TAcgThrowIn::NoStrongBid: text = FLag.Text(LagNoStrongBid); break;
      case TAcgThrowIn::AllPassed: text = FLag.Text(LagAllPassed); break;
    }
    new TTableNotice(text, FLag.IsArabic(), FTable);
  };
  FHost.MatchResult = [this](const std::string& winnerText) {
    const TAcgManager& m = *FManager;
    TAcgDealSummary standing = DealSummaryOf(m);
    TWinnerDetails details;
    details.Verdict = VerdictOf(winnerText);
    details.Scores = ScoreRows(standing, ScoreTextsOf(standing), false);
    details.NewMatchCaption = FLag.Text(LagNewMatch);
    // Clients get no new-match action, so the winner dialog offers it only on the master or a
    // local table.
    if (!m.IsClient()) details.OnNewMatch = [this] { StartSelectedGame(); };
    RecordMatch(winnerText);
    return details;
  };
}

}  // namespace zelvar
