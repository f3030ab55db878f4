// The Tarneeb 41 rules dialog.
#include "dialogs/uTarneeb41Rules.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/uAcgMessage.h"

namespace zelvar {

namespace {

// The form's design, in pixels.
constexpr int ModeGroupWidth = 170;
constexpr int ModeGroupHeight = 177;
constexpr int DescriptionWidth = 240;
constexpr int DescriptionHeight = 138;
constexpr int ColumnGap = 23;

// Set on the panel, so these rules reach only the panel and the widgets inside it; the #RulesPanel
// selector keeps the white background off labels, which are frames too.
constexpr char PanelStyle[] = R"(
QFrame#RulesPanel { background: #ffffff; border-radius: 3px; }
QLabel, QRadioButton { color: #1d3a28; }
QLabel#DescriptionLabel { color: #0b7a2c; }
QGroupBox {
  color: #0b5127;
  font-weight: bold;
  border: 1px solid #b9d8b9;
  border-radius: 4px;
  margin-top: 10px;
  padding: 14px 10px 10px 10px;
}
QGroupBox::title {
  subcontrol-origin: margin;
  subcontrol-position: top left;
  left: 10px;
  padding: 0 4px;
}
)";

}  // namespace

TfrmTarneeb41Rules::TfrmTarneeb41Rules(int mode, const TTarneeb41RulesTexts& texts, bool arabic,
                                       QWidget* parent)
    : QDialog(parent), FTexts(texts) {
  setObjectName(QStringLiteral("frmTarneeb41Rules"));
  setWindowTitle(texts.Caption);
  setModal(true);
  QVBoxLayout* baize = BuildAcgPanel(this, arabic);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("RulesPanel"));
  panel->setStyleSheet(QString::fromLatin1(PanelStyle));
  baize->addWidget(panel);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(16, 12, 16, 16);
  row->setSpacing(ColumnGap);

  auto* modeGroup = new QGroupBox(texts.Mode, panel);
  modeGroup->setObjectName(QStringLiteral("ModeGroup"));
  modeGroup->setFixedSize(ModeGroupWidth, ModeGroupHeight);
  auto* modes = new QVBoxLayout(modeGroup);
  auto* buttons = new QButtonGroup(this);
  // Indexed by mode, so the loop relies on Classic being 0 and Professional 1; each button's id in
  // the group is its mode as well.
  const QString names[] = {texts.Classic, texts.Professional};
  for (int m = RulesClassic; m <= RulesProfessional; ++m) {
    auto* button = new QRadioButton(names[m], modeGroup);
    button->setCursor(Qt::PointingHandCursor);
    QFont font = button->font();
    font.setPointSize(TAcgDialogLook::TextPointSize);
    button->setFont(font);
    buttons->addButton(button, m);
    modes->addWidget(button);
    FModeButtons[m] = button;
  }
  modes->addStretch();
  // A stored mode this program never wrote reads as Classic, the rule without extra conditions.
  ModeButton(mode == RulesProfessional ? RulesProfessional : RulesClassic)->setChecked(true);
  // The clicked id is not used: ShowDescription reads the checked button itself.
  connect(buttons, &QButtonGroup::idClicked, this, &TfrmTarneeb41Rules::ShowDescription);
  row->addWidget(modeGroup, 0, Qt::AlignTop);

  auto* description = new QVBoxLayout;
  description->setSpacing(6);
  FDescriptionLabel = MakeAcgLabel(texts.Description, TAcgDialogLook::TextPointSize, true, panel);
  FDescriptionLabel->setObjectName(QStringLiteral("DescriptionLabel"));
  FDescriptionRulesLabel = MakeAcgLabel(QString(), TAcgDialogLook::TextPointSize, false, panel);
  FDescriptionRulesLabel->setObjectName(QStringLiteral("DescriptionRulesLabel"));
  FDescriptionRulesLabel->setWordWrap(true);
  FDescriptionRulesLabel->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  FDescriptionRulesLabel->setFixedSize(DescriptionWidth, DescriptionHeight);
  description->addSpacing(8);
  description->addWidget(FDescriptionLabel);
  description->addWidget(FDescriptionRulesLabel);
  description->addStretch();
  row->addLayout(description);

  FOkButton = MakeAcgButton(texts.Ok, this);
  FOkButton->setObjectName(QStringLiteral("OKButton"));
  // OK is the default button and Cancel never takes that role, so Enter accepts.
  FOkButton->setDefault(true);
  FCancelButton = MakeAcgButton(texts.Cancel, this);
  FCancelButton->setObjectName(QStringLiteral("CancelButton"));
  FCancelButton->setAutoDefault(false);
  connect(FOkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(FCancelButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* actions = new QHBoxLayout;
  actions->setSpacing(TAcgDialogLook::PanelSpacing);
  actions->addStretch();
  actions->addWidget(FOkButton);
  actions->addWidget(FCancelButton);
  baize->addLayout(actions);

  // Fills the rule text for the preselected mode, since no click has happened yet.
  ShowDescription();
}

int TfrmTarneeb41Rules::Mode() const {
  // Anything but Professional checked reads as Classic; the group is exclusive, so only one of the
  // two can be checked.
  return FModeButtons[RulesProfessional]->isChecked() ? RulesProfessional : RulesClassic;
}

std::optional<int> TfrmTarneeb41Rules::ChosenMode() const {
  // isVisible keeps an open dialog from answering; after Cancel or Esc the result is Rejected,
  // which also gives nothing.
  if (isVisible() || result() != QDialog::Accepted) return std::nullopt;
  return Mode();
}

QRadioButton* TfrmTarneeb41Rules::ModeButton(int mode) const {
  // nullptr for any other number.
  return mode == RulesClassic || mode == RulesProfessional ? FModeButtons[mode] : nullptr;
}

void TfrmTarneeb41Rules::ShowDescription() {
  FDescriptionRulesLabel->setText(Mode() == RulesProfessional ? FTexts.ProfessionalRule
                                                              : FTexts.ClassicRule);
}

std::optional<int> ShowTarneeb41RulesDialog(int mode, const TTarneeb41RulesTexts& texts,
                                            bool arabic, QWidget* parent) {
  // The dialog dies with its parent; the guarded pointer keeps us from deleting it twice.
  QPointer<TfrmTarneeb41Rules> dialog = new TfrmTarneeb41Rules(mode, texts, arabic, parent);
  // The return of exec is not needed: ChosenMode reads result() afterwards.
  dialog->exec();
  // A dialog destroyed with its parent during exec gives nothing, as Cancel does.
  const std::optional<int> chosen = dialog ? dialog->ChosenMode() : std::nullopt;
  delete dialog;
  return chosen;
}

}  // namespace zelvar
