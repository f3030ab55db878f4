/*
 * Builds the shell dialogs' captions from a TLag in its current Language. SettingTexts, CloseTexts
 * and Tarneeb41RulesTexts return plain text bundles for the dialog code to use. The Apply
 * functions write into an existing dialog instead: the appearance dialog's labels are set one by
 * one here, while the create and join dialogs receive a bundle plus a layout direction through
 * their own ApplyTexts. Every text is read from TLag::Text when the function runs, so a dialog
 * captioned before a language change keeps the old words until its function is called again.
 */
#include "shell/uLagDialogs.h"

#include <QLabel>
#include <QPushButton>

#include "net/uCreateConnection.h"
#include "net/uJoinConnection.h"
#include "shell/uAppearance.h"

namespace zelvar {

// The options dialog's bundle: one TLag::Text lookup per field, so each caption is in the language
// that was current at the time of the call.
TSettingTexts SettingTexts(const TLag& lag) {
  TSettingTexts texts;
  texts.Caption = lag.Text(LagOptions);
  texts.ComputerPlayerNames = lag.Text(LagComputerPlayerNames);
  texts.Language = lag.Text(LagLanguage);
  texts.Auto = lag.Text(LagAuto);
  texts.English = lag.Text(LagEnglish);
  texts.Arabic = lag.Text(LagArabic);
  texts.DisplayAnimations = lag.Text(LagDisplayAnimations);
  texts.Sounds = lag.Text(LagSounds);
  texts.AlwaysContinueSaved = lag.Text(LagAlwaysContinueSaved);
  texts.AlwaysSaveOnExit = lag.Text(LagAlwaysSaveOnExit);
  texts.ShowClassifieds = lag.Text(LagShowClassifieds);
  texts.Speed = lag.Text(LagSpeed);
  texts.Fast = lag.Text(LagFast);
  texts.Slow = lag.Text(LagSlow);
  texts.SpeedHint = lag.Text(LagSpeedHint);
  texts.Network = lag.Text(LagNetwork);
  texts.Port = lag.Text(LagPort);
  // The four seat names go in as East, South, West, North, which is the order the setting dialog
  // receives them in.
  texts.Seats = {lag.Text(LagEast), lag.Text(LagSouth), lag.Text(LagWest), lag.Text(LagNorth)};
  texts.Ok = lag.Text(LagOk);
  texts.Cancel = lag.Text(LagCancel);
  return texts;
}

// The close confirmation needs only the question and the two buttons.
TCloseTexts CloseTexts(const TLag& lag) {
  TCloseTexts texts;
  texts.Question = lag.Text(LagCloseQuestion);
  texts.Ok = lag.Text(LagOk);
  texts.Cancel = lag.Text(LagCancel);
  return texts;
}

TTarneeb41RulesTexts Tarneeb41RulesTexts(const TLag& lag) {
  TTarneeb41RulesTexts texts;
  texts.Caption = lag.Text(LagTarneeb41Rules);
  texts.Mode = lag.Text(LagMode);
  texts.Classic = lag.Text(LagClassic);
  texts.Professional = lag.Text(LagProfessional);
  texts.Description = lag.Text(LagDescription);
  texts.Ok = lag.Text(LagOk);
  texts.Cancel = lag.Text(LagCancel);
  // The classic rule is a single line in the table and needs no change, unlike the professional
  // rule below, where "line\n\rline" becomes "line\nline".
  texts.ClassicRule = lag.Text(LagSecurity11);
  // The table's line break carries a carriage return a label would show as a blank.
  texts.ProfessionalRule =
      lag.Text(LagSecurity11Five).replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  return texts;
}

void ApplyAppearanceTexts(const TLag& lag, TfrmAppearance& dialog) {
  // The direction is set before the texts, so an Arabic Language mirrors the whole dialog
  // (RightToLeft) as well as changing its words.
  dialog.setLayoutDirection(lag.Direction());
  dialog.setWindowTitle(lag.Text(LagChangeAppearance));
  dialog.SelectCardLabel->setText(lag.Text(LagSelectCardDeck));
  dialog.ClassicLabel->setText(lag.Text(LagClassicDeck));
  dialog.HeartsLabel->setText(lag.Text(LagHeartsDeck));
  dialog.SeasonsLabel->setText(lag.Text(LagSeasonsDeck));
  dialog.OldishLabel->setText(lag.Text(LagOldishDeck));
  dialog.SelectBackgroundLabel->setText(lag.Text(LagSelectBackground));
  dialog.ClassicBackLabel->setText(lag.Text(LagClassic));
  dialog.NaturalBackLabel->setText(lag.Text(LagNatural));
  dialog.NightBackLabel->setText(lag.Text(LagNight));
  dialog.OKButton->setText(lag.Text(LagOk));
  dialog.CancelButton->setText(lag.Text(LagCancel));
}

// Unlike the appearance dialog, the create dialog places its own texts: it receives the bundle and
// the direction together.
void ApplyCreateTexts(const TLag& lag, TfrmCreateConnection& dialog) {
  TCreateConnectionTexts texts;
  texts.Caption = lag.Text(LagCreateGame);
  texts.Password = lag.Text(LagPassword);
  texts.Relay = lag.Text(LagInternetServer);
  texts.RelayHint = lag.Text(LagInternetServerHint);
  texts.Create = lag.Text(LagCreate);
  texts.Cancel = lag.Text(LagCancel);
  dialog.ApplyTexts(texts, lag.Direction());
}

// The join bundle reuses the Password, Internet server and server hint texts of the create dialog,
// so both dialogs show the same words for those fields.
void ApplyJoinTexts(const TLag& lag, TfrmJoinConnection& dialog) {
  TJoinConnectionTexts texts;
  texts.Caption = lag.Text(LagJoinGame);
  texts.Password = lag.Text(LagPassword);
  texts.PlayerSelect = lag.Text(LagPlayerSelect);
  texts.Games = lag.Text(LagGamesOnNetwork);
  texts.IP = lag.Text(LagIP);
  texts.Code = lag.Text(LagCode);
  texts.Relay = lag.Text(LagInternetServer);
  texts.RelayHint = lag.Text(LagInternetServerHint);
  texts.Join = lag.Text(LagJoin);
  texts.Cancel = lag.Text(LagCancel);
  dialog.ApplyTexts(texts, lag.Direction());
}

}  // namespace zelvar
