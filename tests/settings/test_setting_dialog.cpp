/*
 * Drives the settings dialog against a TReg over the emptied store. Building the dialog loads each
 * stored setting into its control. OK checks the edits and writes them all, while Cancel or a
 * refused OK writes nothing. Most tests set controls directly and click buttons. When the dialog
 * runs modally through Execute, a zero-delay timer inspects it and accepts it once the modal loop
 * is running. PortFieldValue, the parser behind the port field, is also tested on its own.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "SettingsFixture.h"
#include "controls/uArLabelEdit.h"
#include "shell/uSetting.h"

namespace zelvar::test {
namespace {

using SettingDialog = SettingsTest;

TEST_F(SettingDialog, ShowsTheStoredSettingsAndOkStoresWhatWasEdited) {
  // Each setting gets a value other than its default, so the dialog's initial state proves it read
  // the store.
  Reg.WriteTextEast(QStringLiteral("Samir"));
  Reg.WriteTextSouth(QStringLiteral("Nour"));
  Reg.WriteTextWest(QStringLiteral("Layla"));
  Reg.WriteTextNorth(QStringLiteral("Omar"));
  Reg.WritePortNetwork(3000);
  Reg.WriteTimerAnimations(40);
  Reg.WriteIsSounds(true);
  Reg.WriteIsAnimations(false);
  Reg.WriteIsSaveGame(true);
  Reg.WriteIsSaveExit(false);
  Reg.WriteIsClassifieds(false);
  Reg.WriteTypeLanguage(2);

  TfrmSetting dialog(Reg);
  EXPECT_EQ(dialog.EastEdit->Text(), "Samir");
  EXPECT_EQ(dialog.SouthEdit->Text(), "Nour");
  EXPECT_EQ(dialog.WestEdit->Text(), "Layla");
  EXPECT_EQ(dialog.NorthEdit->Text(), "Omar");
  EXPECT_EQ(dialog.PortEdit->Text(), "3000");
  EXPECT_EQ(dialog.SpeedTrack->value(), 40);
  EXPECT_TRUE(dialog.SoundsCheck->isChecked());
  EXPECT_FALSE(dialog.AnimationsCheck->isChecked());
  EXPECT_TRUE(dialog.SaveGameCheck->isChecked());
  EXPECT_FALSE(dialog.SaveExitCheck->isChecked());
  EXPECT_FALSE(dialog.IsClassifiedsCheck->isChecked());
  EXPECT_TRUE(dialog.IsClassifiedsCheck->isEnabled());
  // Stored language 2 selects the Arabic button; 1 is English and 0 is Auto.
  EXPECT_TRUE(dialog.ArabicRadio->isChecked());

  dialog.EastEdit->SetText(QStringLiteral("Rami"));
  dialog.SouthEdit->SetText(QString());  // an empty name is accepted
  // The surrounding spaces are trimmed on OK, and 8080 is read back.
  dialog.PortEdit->SetText(QStringLiteral(" 8080 "));
  dialog.SpeedTrack->setValue(1);
  dialog.SoundsCheck->setChecked(false);
  dialog.AnimationsCheck->setChecked(true);
  dialog.SaveGameCheck->setChecked(false);
  dialog.SaveExitCheck->setChecked(true);
  dialog.IsClassifiedsCheck->setChecked(true);
  dialog.EnglishRadio->setChecked(true);
  // Shown before the click so that isVisible afterwards shows OK closed it.
  dialog.show();
  dialog.OKButton->click();

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Reg.ReadTextEast(), "Rami");
  EXPECT_EQ(Reg.ReadTextSouth(), "");
  EXPECT_EQ(Reg.ReadTextWest(), "Layla");
  EXPECT_EQ(Reg.ReadPortNetwork(), 8080);
  EXPECT_EQ(Reg.ReadTimerAnimations(), 1);
  EXPECT_FALSE(Reg.ReadIsSounds());
  EXPECT_TRUE(Reg.ReadIsAnimations());
  EXPECT_FALSE(Reg.ReadIsSaveGame());
  EXPECT_TRUE(Reg.ReadIsSaveExit());
  EXPECT_TRUE(Reg.ReadIsClassifieds());
  EXPECT_EQ(Reg.ReadTypeLanguage(), 1);
}

TEST_F(SettingDialog, CancelStoresNothing) {
  TfrmSetting dialog(Reg);
  dialog.NorthEdit->SetText(QStringLiteral("Omar"));
  dialog.PortEdit->SetText(QStringLiteral("3000"));
  dialog.SoundsCheck->setChecked(true);
  dialog.ArabicRadio->setChecked(true);
  dialog.show();
  dialog.CancelButton->click();

  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // No key at all, not even for unchanged settings: Cancel wrote nothing into the store the
  // fixture cleared.
  EXPECT_TRUE(Raw().allKeys().isEmpty());
}

TEST_F(SettingDialog, EachStoredLanguageSelectsItsChoiceAndAnUnknownOneSelectsAuto) {
  struct Case {
    int Stored;
    int Shown;  // 0 Auto, 1 English, 2 Arabic
  };
  // 5 and -1 lie outside 0..2, so Auto is shown, and OK then writes 0 over the bad value.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{5, 0}, Case{-1, 0}}) {
    Store(QStringLiteral("TypeLanguage"), c.Stored);
    TfrmSetting dialog(Reg);
    const QRadioButton* radios[] = {dialog.AutoRadio, dialog.EnglishRadio, dialog.ArabicRadio};
    // Exactly one button is checked, the one at index Shown.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(radios[n]->isChecked(), n == c.Shown) << c.Stored;
    dialog.OKButton->click();
    EXPECT_EQ(Raw().value(QStringLiteral("TypeLanguage")).toInt(), c.Shown) << c.Stored;
  }
}

TEST_F(SettingDialog, NamesOtherThanSouthsStopAtTenCharactersAndNeverTakeASemicolon) {
  TfrmSetting dialog(Reg);
  for (TArLabelEdit* edit :
       {dialog.EastEdit, dialog.SouthEdit, dialog.WestEdit, dialog.NorthEdit}) {
    edit->Edit()->clear();
    // keyClicks types key by key, so the edits' input limits apply: the semicolon is dropped, and
    // East, West and North stop at ten characters, "Abdul Rahm", while South keeps all 18.
    QTest::keyClicks(edit->Edit(), QStringLiteral("Abd;ul Rahman Salim"));
  }
  dialog.OKButton->click();

  EXPECT_EQ(Reg.ReadTextEast(), "Abdul Rahm");
  EXPECT_EQ(Reg.ReadTextWest(), "Abdul Rahm");
  EXPECT_EQ(Reg.ReadTextNorth(), "Abdul Rahm");
  EXPECT_EQ(Reg.ReadTextSouth(), "Abdul Rahman Salim");
}

TEST_F(SettingDialog, ASemicolonThatCameFromTheStoreIsRefusedAndNothingIsStored) {
  // The setter stores a semicolon that typing could not produce, so the dialog opens showing it.
  Reg.WriteTextWest(QStringLiteral("Ma;ya"));
  TfrmSetting dialog(Reg);
  EXPECT_EQ(dialog.WestEdit->Text(), "Ma;ya");
  dialog.PortEdit->SetText(QStringLiteral("3000"));
  dialog.show();
  // OK is refused: the dialog stays up with its refusal label, and the port edited alongside stays
  // at 2218.
  dialog.OKButton->click();

  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.RefusalLabel->isVisible());
  EXPECT_EQ(Reg.ReadPortNetwork(), 2218);

  // Once the name is fixed, the same OK accepts and stores both edits together.
  dialog.WestEdit->SetText(QStringLiteral("Maya"));
  dialog.OKButton->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Reg.ReadTextWest(), "Maya");
  EXPECT_EQ(Reg.ReadPortNetwork(), 3000);
}

TEST_F(SettingDialog, APortFieldThatIsNotANumberMeansTheDefaultPortAndAnUnusableOneIsRefused) {
  struct Case {
    const char* Text;
    std::optional<int> Port;
  };
  // Spaces are trimmed and a leading plus is accepted; empty or non-numeric text means the default
  // 2218; a number outside 1..65535, even one too large for an int, gives no value, which the
  // dialog refuses.
  const Case cases[] = {
      {"2218", 2218}, {"1", 1},      {"65535", 65535}, {" 80 ", 80},
      {"+80", 80},    {"abc", 2218}, {"", 2218},       {"12ab", 2218},
      {"0", {}},      {"65536", {}}, {"-1", {}},       {"99999999999999999999", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PortFieldValue(QString::fromLatin1(c.Text)), c.Port) << c.Text;

  TfrmSetting dialog(Reg);
  dialog.show();
  // 70000 is past 65535, so OK is refused and not even the checked sounds box is stored.
  dialog.PortEdit->SetText(QStringLiteral("70000"));
  dialog.SoundsCheck->setChecked(true);
  dialog.OKButton->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.RefusalLabel->isVisible());
  EXPECT_TRUE(Raw().allKeys().isEmpty());

  // Text that is not a number means the default port, so OK now accepts and stores it along with
  // the sounds box.
  dialog.PortEdit->SetText(QStringLiteral("abc"));
  dialog.OKButton->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Raw().value(QStringLiteral("PortNetwork")).toInt(), 2218);
  EXPECT_TRUE(Reg.ReadIsSounds());
}

TEST_F(SettingDialog, TheLanguageModuleCaptionsItAndArabicTurnsItRightToLeft) {
  TSettingTexts texts;
  texts.Caption = QStringLiteral("خيارات");
  texts.Port = QStringLiteral("البوابة");
  texts.Ok = QStringLiteral("موافق");
  texts.SpeedHint = QStringLiteral("مدة التوقف بعد كل ورقة");
  bool captioned = false;
  // Fires once Execute's modal loop runs; if the dialog is not the active modal, it closes
  // whatever is up so Execute returns instead of hanging the test.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<TfrmSetting*>(modal);
    if (!dialog) {
      ADD_FAILURE() << "the settings dialog is not up";
      if (modal) modal->close();
      return;
    }
    captioned =
        dialog->windowTitle() == texts.Caption && dialog->PortEdit->Caption() == texts.Port &&
        dialog->OKButton->text() == texts.Ok && dialog->layoutDirection() == Qt::RightToLeft &&
        dialog->EastEdit->Caption() == "East" && dialog->SpeedTrack->toolTip() == texts.SpeedHint;
    dialog->SoundsCheck->setChecked(true);
    dialog->OKButton->click();
  });
  // Execute builds the dialog, lets the callback apply the texts with right-to-left turned on,
  // runs it modally and returns true on OK.
  EXPECT_TRUE(TfrmSetting::Execute(nullptr, Reg,
                                   [&](TfrmSetting& dialog) { dialog.ApplyTexts(texts, true); }));
  EXPECT_TRUE(captioned);
  EXPECT_TRUE(Reg.ReadIsSounds());
}

}  // namespace
}  // namespace zelvar::test
