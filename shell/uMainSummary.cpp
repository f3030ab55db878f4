// The table's own notes in the window's language: the summary of each counted deal, why a
// Tarneeb deal is dealt again, and what a finished match came to.
#include "core/uAcgSummary.h"
#include "dialogs/uDealSummary.h"
#include "dialogs/uWinner.h"
#include "shell/uMain.h"

namespace zelvar {

namespace {

constexpr char DrawText[] = "تعادل";  // the winner text of a drawn match, in either language

TLagText KingdomText(TAcgStatePlay contract) {
  switch (contract) {
    case spKing: return LagHeartKing;
    case spQueen: return LagQueens;
    case spDiamonds: return LagDiamonds;
    case spCollection: return LagCollection;
    default: return LagTrex;
  }
}

TLagText SuitText(TAcgStatePlay trump) {
  switch (trump) {
    case spClub: return LagClub;
    case spDiam: return LagDiamonds;
    case spSpades: return LagSpades;
    default: return LagHearts;
  }
}

}  // namespace

TScoreTexts TfrmMain::ScoreTextsOf(const TAcgDealSummary& summary) const {
  TScoreTexts texts;
  texts.Title = FLag.Text(LagDealSummary);
  if (summary.Type == tpTrex && summary.Contract != spNone) {
    texts.Contract = FLag.Text(KingdomText(summary.Contract));
  } else if (summary.Type == tpTarneeb && summary.Contract != spNone) {
    texts.Contract = FLag.Text(SuitText(summary.Contract));
  }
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

// The winner is announced by name, as a network client hears it too.
TfrmMain::TOwnResult TfrmMain::OwnResultOf(const std::string& winnerText) const {
  const TAcgManager& m = *FManager;
  if (winnerText == DrawText) return TOwnResult::Draw;
  TAcgSeat winner = 0;
  for (TAcgSeat seat = scEast; seat <= scNorth && winner == 0; ++seat) {
    if (m.GetSeatName(seat) == winnerText) winner = seat;
  }
  const TAcgSeat own = m.HasSeat ? m.AssignedSeat : TAcgSeat{scSouth};
  const bool won = winner == own || (m.IsMulti && winner == PartnerSeat(own));
  return won ? TOwnResult::Won : TOwnResult::Lost;
}

QString TfrmMain::VerdictOf(const std::string& winnerText) const {
  switch (OwnResultOf(winnerText)) {
    case TOwnResult::Draw: return FLag.Text(LagDrawResult);
    case TOwnResult::Won: return FLag.Text(FManager->IsMulti ? LagYourSideWon : LagYouWon);
    case TOwnResult::Lost: break;
  }
  return FLag.Text(FManager->IsMulti ? LagYourSideLost : LagYouLost);
}

void TfrmMain::RecordMatch(const std::string& winnerText) {
  // A client plays at the host's level: only the host keeps a record.
  if (FManager->IsClient()) return;
  const int type = FReg.ReadTypeGames();
  const int level = FReg.ReadLevelGame();
  const bool won = OwnResultOf(winnerText) == TOwnResult::Won;
  FReg.WriteMatchRecord(type, level, FReg.ReadMatchesPlayed(type, level) + 1,
                        FReg.ReadMatchesWon(type, level) + (won ? 1 : 0));
}

QStringList TfrmMain::RecordLines() const {
  static const struct {
    int Code;
    TLagText Name;
  } types[] = {{gtTarneeb41, LagTarneeb41},
               {gtTarneeb41Company, LagTarneeb41Company},
               {gtTarneeb63, LagTarneeb63Company},
               {gtTrex, LagTrex},
               {gtTrexCompany, LagTrexCompany}};
  QStringList lines;
  for (const auto& type : types) {
    for (int level = 1; level <= LevelExpert; ++level) {
      const int played = FReg.ReadMatchesPlayed(type.Code, level);
      if (played == 0) continue;
      const QString levelName = level == LevelExpert
                                    ? FLag.Text(LagExpert)
                                    : FLag.Text(LagLevel) + QStringLiteral(" %1").arg(level);
      lines << QStringLiteral("%1, %2: %3 %4, %5 %6")
                   .arg(FLag.Text(type.Name), levelName, FLag.Text(LagPlayed))
                   .arg(played)
                   .arg(FLag.Text(LagWon))
                   .arg(FReg.ReadMatchesWon(type.Code, level));
    }
  }
  return lines;
}

void TfrmMain::ApplyTableNotes() {
  FTable->CompassText = {QString(), FLag.Text(LagEast), FLag.Text(LagSouth), FLag.Text(LagWest),
                         FLag.Text(LagNorth)};
  FTable->TakesTrickText = FLag.Text(LagTakesTrick);
  FTable->YourCutText = FLag.Text(LagYourCut).toUpper();
  FTable->CutsText = FLag.Text(LagCuts).toUpper();
  FTable->DealerTip = FLag.Text(LagBadgeDealer);
  FTable->OwnerTip = FLag.Text(LagBadgeOwner);
  FTable->DeclarerTip = FLag.Text(LagBadgeDeclarer);
}

void TfrmMain::WireSummaries() {
  FHost.DealSummary = [this](const TAcgDealSummary& summary, const std::function<void()>& closed) {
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
    if (!m.IsClient()) details.OnNewMatch = [this] { StartSelectedGame(); };
    RecordMatch(winnerText);
    return details;
  };
}

}  // namespace zelvar
