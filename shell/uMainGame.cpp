// What the window decides during a game: starting, the person's cut, cards and passes, saving
// and loading, the dialogs a command opens, and the sounds.
#include <QAction>
#include <QApplication>

#include "core/uAcgQueries.h"
#include "core/uAcgStatistics.h"
#include "dialogs/uAcgMessage.h"
#include "dialogs/uTarneeb41Rules.h"
#include "protocol/uAcgClientRole.h"
#include "shell/uAppearance.h"
#include "shell/uArAbout.h"
#include "shell/uClose.h"
#include "shell/uHelpRules.h"
#include "shell/uLagDialogs.h"
#include "shell/uMain.h"
#include "shell/uSetting.h"
#include "shell/uStatistics.h"
#include "shell/uUpdate.h"

namespace zelvar {

namespace {

bool IsBlank(const QString& text) {
  for (const QChar c : text) {
    if (!c.isSpace() && c.category() != QChar::Other_Control) return false;
  }
  return true;
}

}  // namespace

void TfrmMain::ChooseGameType(int code) {
  // Kept, the match keeps its game type and the menu its tick.
  if (!ConfirmDiscard()) {
    ApplyGameType();
    return;
  }
  FReg.WriteTypeGames(code);
  ApplyGameType();
  if (IsGameRunning()) StartSelectedGame();
}

void TfrmMain::StartNewGame() {
  if (ConfirmDiscard()) StartSelectedGame();
}

void TfrmMain::StartSelectedGame() {
  const int code = FReg.ReadTypeGames();
  if (code == gtTarneeb41 || code == gtTarneeb41Company || code == gtTarneeb63) {
    FManager->SetTypePlay(tpTarneeb);
    FManager->Is63 = code == gtTarneeb63;
  } else if (code == gtTrex || code == gtTrexCompany) {
    FManager->SetTypePlay(tpTrex);
  }
  FManager->StartMatch();
}

void TfrmMain::OnCardClick(int index, TAcgStateCard state) {
  TAcgManager& m = *FManager;
  if (m.LevelDraw == ldCut) {
    // A seated network player's cut is a request to the master.
    if (const TAcgSeat own = m.OwnSeat(); own != 0) {
      if (m.GetCard(index).State == own) ClientOf(m)->SendCut(index);
    } else if (!m.IsClient()) {
      m.Turns().PlayerCuts(scSouth, index);
    }
  } else if (m.LevelDraw == ldPlay) {
    PlayHumanCard(index, state);
  }
}

void TfrmMain::OnPassClick(int, TAcgStateCard state) { PlayHumanCard(-1, state); }

void TfrmMain::PlayHumanCard(int index, TAcgStateCard state) {
  TAcgManager& m = *FManager;
  const TAcgSeat seat = index == -1 ? static_cast<TAcgSeat>(state) : m.GetCard(index).State;
  if (m.IsClient()) {
    RequestRemotePlay(index, seat);
    return;
  }
  if (seat != scSouth) return;
  std::string before = m.BuildSaveText();
  const TAcgPlayCheck check = m.Turns().PlayerPlays(index, seat);
  if (check && !before.empty()) FUndo.push_back(std::move(before));
  // A card clicked out of turn is simply not played; a broken rule is explained.
  if (check.Refusal != TAcgRefusal::None && check.Refusal != TAcgRefusal::NotTheTurn) {
    m.ShowRefusal(check);
  }
}

// On a network client the card goes to the master, once this table allows it; the master
// checks it again.
void TfrmMain::RequestRemotePlay(int index, TAcgSeat seat) {
  TAcgManager& m = *FManager;
  const TAcgSeat own = m.OwnSeat();
  if (own == 0 || seat != own || m.CurrentSeat != own) return;
  const TAcgPlayCheck check = CheckPlay(m, index, seat);
  if (check.Refusal != TAcgRefusal::None) {
    if (check.Refusal != TAcgRefusal::NotTheTurn) m.ShowRefusal(check);
    return;
  }
  ClientOf(m)->RequestPlayCard(index);
}

void TfrmMain::PlaySouthAutomatically() {
  FAutoPlays = CardsInHand;
  PlaySouthNow();
}

void TfrmMain::PlaySouthNow() {
  const TAcgManager& m = *FManager;
  if (FAutoPlays <= 0 || m.Turns().WaitingSeat() != scSouth) return;
  --FAutoPlays;
  const int led = LedSuitIn(m.Cards);
  int card = led != 0 ? LastCardOf(m, scSouth, led) : 0;
  if (card == 0) card = LastCardOf(m, scSouth, 0);
  if (card != 0) PlayHumanCard(card, scSouth);
}

void TfrmMain::SaveGameToSettings() {
  const QString text = QString::fromStdString(FManager->BuildSaveText());
  // Saving on the start page keeps the game saved before.
  if (!IsBlank(text)) FReg.WriteSaveGame(text);
}

int TfrmMain::LoadedGameType() const {
  const TAcgManager& m = *FManager;
  if (m.TypePlay() == tpTrex) return m.IsMulti ? gtTrexCompany : gtTrex;
  if (m.Is63) return gtTarneeb63;
  return m.IsMulti ? gtTarneeb41Company : gtTarneeb41;
}

void TfrmMain::LoadSavedGame() {
  const QString text = FReg.ReadSaveGame();
  if (IsBlank(text)) return;
  if (!FManager->LoadSaveText(text.toStdString())) return;
  // The menus, caption and flags follow the game that was loaded.
  if (IsGameRunning()) {
    FReg.WriteTypeGames(LoadedGameType());
    ApplyGameType();
  }
}

void TfrmMain::ShowOptions() {
  const bool ok = TfrmSetting::Execute(this, FReg, [this](TfrmSetting& dialog) {
    dialog.ApplyTexts(SettingTexts(FLag), FLag.IsArabic());
  });
  if (ok) ApplySettings();
}

void TfrmMain::ShowAppearance() {
  TfrmAppearance dialog(FDM, FReg, this);
  ApplyAppearanceTexts(FLag, dialog);
  if (dialog.exec() == QDialog::Accepted) ApplySettings();
}

void TfrmMain::ShowAbout() { TArAbout::ShowAboutBox(this, !FLag.IsArabic()); }

void TfrmMain::ShowGameRules() { ShowRulesHelp(this, FLag.IsArabic(), FReg.ReadTypeGames()); }

void TfrmMain::ShowStatistics() {
  if (!IsGameRunning()) return;
  TfrmStatistics::Execute(this, *FManager, FLag.Text(LagPlayer), FLag.Text(LagGameType),
                          RecordLines());
}

void TfrmMain::ShowRules() {
  const int code = FReg.ReadTypeGames();
  if (code != gtTarneeb41 && code != gtTarneeb41Company) return;
  const auto mode = ShowTarneeb41RulesDialog(FReg.ReadTarneeb41Rules(), Tarneeb41RulesTexts(FLag),
                                             FLag.IsArabic(), this);
  if (!mode) return;
  FReg.WriteTarneeb41Rules(*mode);
  FManager->RulesMode = FReg.ReadTarneeb41Rules();
}

// Undo keeps the person's decisions of the deal in play, each as the game saved just before it;
// a kingdom, bid or trump goes back to the deal as dealt.
void TfrmMain::WireUndo() {
  FManager->DealtListener = [this] {
    FUndo.clear();
    FDealStart = FManager->BuildSaveText();
  };
  FHost.PersonChose = [this] {
    if (!FDealStart.empty()) FUndo.push_back(FDealStart);
  };
}

bool TfrmMain::MayUndo() const {
  return !FUndo.empty() && IsGameRunning() && FManager->TypeConnection() == tcNone;
}

void TfrmMain::Undo() {
  if (!MayUndo()) return;
  const std::string position = std::move(FUndo.back());
  FUndo.pop_back();
  for (auto* summary : FTable->findChildren<TfrmDealSummary*>()) summary->hide();
  FManager->LoadSaveText(position);
}

void TfrmMain::ExitOrEscape() {
  // Esc belongs to what stands over the table, even when it lacks the focus.
  if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    dialog->reject();
    return;
  }
  bool dismissed = false;
  for (auto* summary : FTable->findChildren<TfrmDealSummary*>()) {
    if (!summary->isVisible()) continue;
    summary->Dismiss();
    dismissed = true;
  }
  if (!dismissed) close();
}

bool TfrmMain::ConfirmDiscard() {
  if (!IsGameRunning()) return true;
  return TfrmClose::Execute(this, [this](TfrmClose& dialog) {
    TCloseTexts texts = CloseTexts(FLag);
    texts.Question = FLag.Text(LagDiscardQuestion);
    dialog.ApplyTexts(texts, FLag.IsArabic());
  });
}

void TfrmMain::CheckForUpdates() {
  if (FUpdateCheck->Options.Address.isEmpty()) {
    ShowAcgMessageDialog(FLag.Text(LagNoUpdateServer), FLag.IsArabic(), this);
    return;
  }
  FUpdateCheck->CheckForUpdates();
}

bool TfrmMain::ConfirmClose() {
  return TfrmClose::Execute(
      this, [this](TfrmClose& dialog) { dialog.ApplyTexts(CloseTexts(FLag), FLag.IsArabic()); });
}

void TfrmMain::OnSound(TAcgSound sound) {
  if (FReg.ReadIsSounds()) FSounds.Play(FDM.SoundsPath(), sound);
}

}  // namespace zelvar
