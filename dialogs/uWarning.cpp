/*
 * Builds the warning shown when a card breaks the rule to follow the led suit. WarningTexts words
 * the caption, title and text in English or Arabic from the suit's name. TfrmWarning lays these
 * out under a warning icon on the TAcgCountdownDialog panel and adds the close button.
 * ShowWarningDialog runs it modally once and deletes it.
 */
#include "dialogs/uWarning.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zelvar {

namespace {

constexpr int IconSize = 40;

}  // namespace

TAcgWarningTexts WarningTexts(const QString& suitName, bool arabic) {
  // The Arabic text uses the lowered name in its sentence but the name as given in its title.
  const QString lowerName = suitName.toLower();
  if (arabic) {
    return {QStringLiteral("تحذير"), QStringLiteral("ورق اللعب ") + suitName,
            QStringLiteral("لا يمكن ان تلعب هذه البطاقة. يجب ان تلعب ") + lowerName +
                QStringLiteral(".")};
  }
  // The suits are named one card ("Club") or many ("Spades"); the text speaks of many.
  const QString many = lowerName.endsWith(QLatin1Char('s')) ? lowerName : lowerName + u's';
  QString title = many;
  if (!title.isEmpty()) title[0] = title[0].toUpper();
  return {QStringLiteral("Warning"), QStringLiteral("Play ") + title,
          QStringLiteral("You must follow the suit that was led when you can: please play one of "
                         "your ") +
              many + QStringLiteral(".")};
}

TfrmWarning::TfrmWarning(const QString& suitName, bool arabic, QWidget* parent)
    : TAcgCountdownDialog(arabic, parent,
                          Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmWarning"));
  const TAcgWarningTexts texts = WarningTexts(suitName, arabic);
  setWindowTitle(texts.Caption);

  FIconLabel = new QLabel(this);
  FIconLabel->setPixmap(
      style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(IconSize, IconSize));
  FTitleLabel = MakeAcgLabel(texts.Title, TAcgDialogLook::TitlePointSize, true, this);
  FTitleLabel->setObjectName(QStringLiteral("AcgTitle"));
  FTextLabel = MakeAcgLabel(texts.Text, TAcgDialogLook::TextPointSize, false, this);
  FTextLabel->setWordWrap(true);
  // With word wrap and a fixed width, a long text grows downward rather than widening the dialog.
  FTextLabel->setFixedWidth(TAcgDialogLook::TextWidth);

  // The icon leads the title: at the left in English, at the right in Arabic.
  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(TAcgDialogLook::PanelSpacing);
  titleRow->addWidget(FIconLabel);
  titleRow->addWidget(FTitleLabel, 1);
  Panel()->addLayout(titleRow);
  Panel()->addWidget(FTextLabel);
  AddCloseButton();
}

void ShowWarningDialog(const QString& suitName, bool arabic, QWidget* parent) {
  QPointer<TfrmWarning> dialog = new TfrmWarning(suitName, arabic, parent);
  dialog->exec();
  // Deleting the guarded pointer does nothing if the parent already destroyed the dialog during
  // exec.
  delete dialog;
}

}  // namespace zelvar
