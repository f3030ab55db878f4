/*
 * Builds the options dialog that edits the seat names, the language, the animation speed, the
 * sound and save switches, the classifieds switch and the network port held in a TReg. The
 * constructor lays out the widgets, gives them the English captions and loads the stored values.
 * Execute then lets the caller swap the captions, runs the dialog modally and deletes it. OK goes
 * through the overridden accept, which checks the names and the port before anything is written
 * and keeps the dialog open with a red note when a field is refused. Cancel closes without
 * writing.
 */
#include "shell/uSetting.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QVBoxLayout>

#include "controls/uArLabelEdit.h"
#include "shell/uRegistry.h"

namespace zelvar {

namespace {

// setFixedSize uses this in the constructor, so the layouts below share this space and the user
// cannot enlarge it.
constexpr QSize DialogSize{583, 451};
// The slider range for the pause setting. QSlider clamps a stored value that falls outside it, so
// a stored 0 loads as 1 and is written back as 1 on OK.
constexpr int SpeedLow = 1;
constexpr int SpeedHigh = 100;
// The port range that PortFieldValue accepts. The refusal notes quote the same bounds in both
// languages, so changing one means changing the other.
constexpr int PortLow = 1;
constexpr int PortHigh = 65535;

// The two notes the dialog shows itself when it refuses a field.
struct TRefusalNotes {
  QString Port;
  QString Name;
};

// The language comes from FArabic as ApplyTexts last set it, not from the stored language setting,
// so the note matches the captions on screen.
TRefusalNotes RefusalNotes(bool arabic) {
  if (arabic) {
    return {QStringLiteral("يجب أن يكون رقم البوابة من 1 إلى 65535"),
            QStringLiteral("لا يمكن أن يحتوي الاسم على ;")};
  }
  return {QStringLiteral("The port must be a number from 1 to 65535"),
          QStringLiteral("A name cannot contain \";\"")};
}

TArLabelEdit* NameEdit(const QString& caption, int maxLength, QWidget* parent) {
  auto* edit = new TArLabelEdit(caption, parent);
  // A maxLength of zero or less leaves the line edit's own limit in place, which is how South ends
  // up with no limit.
  if (maxLength > 0) edit->Edit()->setMaxLength(maxLength);
  // Typing or pasting a ";" is refused at once; OK refuses one that came from the store.
  edit->Edit()->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;]*")), edit));
  return edit;
}

}  // namespace

std::optional<int> PortFieldValue(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
  const QString trimmed = text.trimmed();
  // Any text that is not a signed integer, the empty field included, falls back to the default
  // port instead of being refused.
  if (!number.match(trimmed).hasMatch()) return DefaultPortNetwork;
  bool ok = false;
  const qlonglong port = trimmed.toLongLong(&ok, 10);
  // For example, " 8080 " gives 8080. "0", "-1" and "70000" give nothing. "99999999999999999999"
  // fails toLongLong, so it also gives nothing.
  if (!ok || port < PortLow || port > PortHigh) return std::nullopt;
  return static_cast<int>(port);
}

// Only the ";" is refused. Empty names pass, and a name's length is bounded only by its edit
// field.
bool IsStorableName(const QString& name) { return !name.contains(QLatin1Char(';')); }

TfrmSetting::TfrmSetting(TReg& reg, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FReg(reg) {
  setObjectName(QStringLiteral("frmSetting"));
  setFixedSize(DialogSize);

  ComputerPlayerGroup = new QGroupBox(this);
  EastEdit = NameEdit(QStringLiteral("East"), NameLength, ComputerPlayerGroup);
  SouthEdit = NameEdit(QStringLiteral("South"), 0, ComputerPlayerGroup);
  WestEdit = NameEdit(QStringLiteral("West"), NameLength, ComputerPlayerGroup);
  NorthEdit = NameEdit(QStringLiteral("North"), NameLength, ComputerPlayerGroup);
  auto* names = new QGridLayout(ComputerPlayerGroup);
  names->addWidget(EastEdit, 0, 0);
  names->addWidget(SouthEdit, 0, 1);
  names->addWidget(WestEdit, 1, 0);
  names->addWidget(NorthEdit, 1, 1);

  LanguageGroup = new QGroupBox(this);
  AutoRadio = new QRadioButton(LanguageGroup);
  EnglishRadio = new QRadioButton(LanguageGroup);
  ArabicRadio = new QRadioButton(LanguageGroup);
  auto* languages = new QHBoxLayout(LanguageGroup);
  languages->addWidget(AutoRadio);
  languages->addWidget(EnglishRadio);
  languages->addWidget(ArabicRadio);
  // Starting checked means one of the three auto-exclusive buttons is always on. LoadFromSettings
  // moves the check, and StoreToSettings reads the choice from whichever button is on.
  AutoRadio->setChecked(true);

  NetworkGroup = new QGroupBox(this);
  // The field has no caption yet; ApplyTexts gives it one along with all the other captions.
  PortEdit = new TArLabelEdit(QString(), NetworkGroup);
  auto* network = new QVBoxLayout(NetworkGroup);
  network->addWidget(PortEdit);

  AnimationsCheck = new QCheckBox(this);
  SoundsCheck = new QCheckBox(this);
  SaveGameCheck = new QCheckBox(this);
  SaveExitCheck = new QCheckBox(this);
  IsClassifiedsCheck = new QCheckBox(this);
  IsClassifiedsCheck->setEnabled(true);

  SpeedGroup = new QGroupBox(this);
  FastLabel = new QLabel(SpeedGroup);
  SlowLabel = new QLabel(SpeedGroup);
  SpeedTrack = new QSlider(Qt::Horizontal, SpeedGroup);
  SpeedTrack->setRange(SpeedLow, SpeedHigh);
  auto* speed = new QHBoxLayout(SpeedGroup);
  speed->addWidget(FastLabel);
  speed->addWidget(SpeedTrack, 1);
  speed->addWidget(SlowLabel);

  // The label shares the button row, takes its spare width, and stays hidden until Refuse shows a
  // note. Plain text keeps a note from being read as markup.
  RefusalLabel = new QLabel(this);
  RefusalLabel->setTextFormat(Qt::PlainText);
  RefusalLabel->setWordWrap(true);
  RefusalLabel->setStyleSheet(QStringLiteral("QLabel { color: #b00020; }"));
  RefusalLabel->hide();

  OKButton = new QPushButton(this);
  OKButton->setDefault(true);
  CancelButton = new QPushButton(this);
  // OK goes to the overridden accept, so pressing Enter on the default button also runs the checks
  // before the dialog can close.
  connect(OKButton, &QPushButton::clicked, this, &TfrmSetting::accept);
  connect(CancelButton, &QPushButton::clicked, this, &TfrmSetting::reject);

  auto* left = new QVBoxLayout;
  left->addWidget(ComputerPlayerGroup);
  left->addWidget(LanguageGroup);
  left->addWidget(NetworkGroup);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  for (QCheckBox* check :
       {AnimationsCheck, SoundsCheck, SaveGameCheck, SaveExitCheck, IsClassifiedsCheck})
    right->addWidget(check);
  right->addSpacing(12);
  right->addWidget(SpeedGroup);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  // The left column gets three parts of the width and the right column gets two.
  columns->addLayout(left, 3);
  columns->addLayout(right, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(RefusalLabel, 1);
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  auto* dialog = new QVBoxLayout(this);
  dialog->addLayout(columns, 1);
  dialog->addLayout(buttons);

  // English captions and left-to-right come first, then the stored values. A caption callback in
  // Execute may apply other texts afterwards, and doing so leaves the loaded values as they are.
  ApplyTexts(TSettingTexts(), false);
  LoadFromSettings();
}

bool TfrmSetting::Execute(QWidget* parent, TReg& reg,
                          const std::function<void(TfrmSetting&)>& caption) {
  // The dialog dies with its parent; the guarded pointer keeps us from deleting it twice.
  QPointer<TfrmSetting> dialog = new TfrmSetting(reg, parent);
  // The callback runs before exec, so any texts it applies are in place when the dialog first
  // shows.
  if (caption) caption(*dialog);
  const bool stored = dialog->exec() == QDialog::Accepted;
  // If the parent destroyed the dialog during exec, the pointer is null and this delete does
  // nothing.
  delete dialog;
  return stored;
}

void TfrmSetting::ApplyTexts(const TSettingTexts& texts, bool arabic) {
  FArabic = arabic;
  setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
  setWindowTitle(texts.Caption);
  ComputerPlayerGroup->setTitle(texts.ComputerPlayerNames);
  LanguageGroup->setTitle(texts.Language);
  AutoRadio->setText(texts.Auto);
  EnglishRadio->setText(texts.English);
  ArabicRadio->setText(texts.Arabic);
  AnimationsCheck->setText(texts.DisplayAnimations);
  SoundsCheck->setText(texts.Sounds);
  SaveGameCheck->setText(texts.AlwaysContinueSaved);
  SaveExitCheck->setText(texts.AlwaysSaveOnExit);
  IsClassifiedsCheck->setText(texts.ShowClassifieds);
  SpeedGroup->setTitle(texts.Speed);
  FastLabel->setText(texts.Fast);
  SlowLabel->setText(texts.Slow);
  // The one number behind every pause of the game, the finished trick's stay included.
  SpeedTrack->setToolTip(texts.SpeedHint);
  SpeedTrack->setAccessibleName(texts.Speed);
  SpeedTrack->setAccessibleDescription(texts.SpeedHint);
  NetworkGroup->setTitle(texts.Network);
  PortEdit->SetCaption(texts.Port);
  const std::array<TArLabelEdit*, 4> seats{EastEdit, SouthEdit, WestEdit, NorthEdit};
  // The captions are indexed in the order East, South, West, North, which matches the order of
  // TSettingTexts::Seats.
  for (std::size_t k = 0; k < seats.size(); ++k) seats[k]->SetCaption(texts.Seats[k]);
  OKButton->setText(texts.Ok);
  CancelButton->setText(texts.Cancel);
  // A note shown earlier would be in the old language, so it is hidden when the captions change.
  RefusalLabel->hide();
}

void TfrmSetting::LoadFromSettings() {
  PortEdit->SetText(QString::number(FReg.ReadPortNetwork()));
  EastEdit->SetText(FReg.ReadTextEast());
  NorthEdit->SetText(FReg.ReadTextNorth());
  WestEdit->SetText(FReg.ReadTextWest());
  SouthEdit->SetText(FReg.ReadTextSouth());
  SpeedTrack->setValue(FReg.ReadTimerAnimations());
  SoundsCheck->setChecked(FReg.ReadIsSounds());
  AnimationsCheck->setChecked(FReg.ReadIsAnimations());
  SaveGameCheck->setChecked(FReg.ReadIsSaveGame());
  SaveExitCheck->setChecked(FReg.ReadIsSaveExit());
  IsClassifiedsCheck->setChecked(FReg.ReadIsClassifieds());
  // The stored codes are 1 for English and 2 for Arabic. 0 and any unknown code show Auto.
  switch (FReg.ReadTypeLanguage()) {
    case 1: EnglishRadio->setChecked(true); break;
    case 2: ArabicRadio->setChecked(true); break;
    default: AutoRadio->setChecked(true); break;
  }
}

bool TfrmSetting::StoreToSettings() {
  const TRefusalNotes notes = RefusalNotes(FArabic);
  // The names are checked in the order East, South, West, North, and then the port is checked.
  // Only the first refused field is reported. The return comes before any Write call, so a refusal
  // leaves the store untouched.
  for (TArLabelEdit* name : {EastEdit, SouthEdit, WestEdit, NorthEdit}) {
    if (!IsStorableName(name->Text())) {
      Refuse(name, notes.Name);
      return false;
    }
  }
  const std::optional<int> port = PortFieldValue(PortEdit->Text());
  if (!port) {
    Refuse(PortEdit, notes.Port);
    return false;
  }
  // A note left over from an earlier refused OK is cleared once every field passes.
  RefusalLabel->hide();

  // The port is written as parsed, so a field holding a non-number stores DefaultPortNetwork, and
  // the next load shows that number.
  FReg.WritePortNetwork(*port);
  FReg.WriteTextEast(EastEdit->Text());
  FReg.WriteTextNorth(NorthEdit->Text());
  FReg.WriteTextWest(WestEdit->Text());
  FReg.WriteTextSouth(SouthEdit->Text());
  FReg.WriteTimerAnimations(SpeedTrack->value());
  FReg.WriteIsSounds(SoundsCheck->isChecked());
  FReg.WriteIsAnimations(AnimationsCheck->isChecked());
  FReg.WriteIsSaveGame(SaveGameCheck->isChecked());
  FReg.WriteIsSaveExit(SaveExitCheck->isChecked());
  FReg.WriteIsClassifieds(IsClassifiedsCheck->isChecked());
  // Auto gives 0, English gives 1 and anything else gives 2, which are the codes LoadFromSettings
  // reads.
  FReg.WriteTypeLanguage(AutoRadio->isChecked() ? 0 : EnglishRadio->isChecked() ? 1 : 2);
  return true;
}

void TfrmSetting::accept() {
  // The dialog closes as accepted only when everything was stored. Otherwise it stays open with
  // the refused field focused.
  if (StoreToSettings()) QDialog::accept();
}

void TfrmSetting::Refuse(TArLabelEdit* field, const QString& why) {
  RefusalLabel->setText(why);
  RefusalLabel->show();
  field->Edit()->setFocus();
  // The whole text is selected so that typing replaces the refused value at once.
  field->Edit()->selectAll();
}

}  // namespace zelvar
