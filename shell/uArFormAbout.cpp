/*
 * Builds the about dialog on a fixed 552 by 348 layout: a coloured band with the product name and
 * version, the maker's contact lines, a web label that acts as a link, and two read-only notes in
 * the same place. Prepare fills the texts from a version record, and showEvent decides which note
 * is visible. The dialog filters its web label's events to recolour it on hover and to run
 * OnWebClick on a left-button release. The constructor calls Prepare with an empty record so that
 * every text is set before a caller prepares the form again.
 */
#include "shell/uArFormAbout.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>

#include "shell/uArInfoFile.h"
#include "shell/uArWeb.h"

namespace zelvar {

namespace {

// Positions on the fixed 552 x 348 form.
constexpr QRect LogoShapeRect{0, 0, 552, 71};
// The name and version labels sit inside the 71-pixel band.
constexpr QRect LogoImageRect{8, 5, 193, 60};
constexpr QRect AppNameRect{216, 12, 320, 24};
constexpr QRect AppVersionRect{216, 42, 320, 16};
constexpr QRect NameRect{16, 78, 250, 16};
constexpr QRect CityRect{16, 96, 250, 16};
constexpr QRect PhoneRect{280, 78, 260, 16};
constexpr QRect WebRect{280, 96, 260, 16};
// Both notes share this rectangle, which ends at y 306, above the close button at y 314.
constexpr QRect MemoRect{16, 118, 481, 188};
constexpr QRect CloseButtonRect{461, 314, 75, 25};
constexpr QColor BandColour{15, 110, 95};

// Lines 3 to 5 of either note: the thank-you sentence and the blank line after it.
constexpr int ThanksFirstLine = 2;
constexpr int ThanksLineCount = 3;

// lines is taken by value, so removing lines changes only this copy. For the English note, short
// removes indices 2 to 4 and turns 13 lines into 10: "Dear player,", a blank line, then "If you
// meet a problem…".
QString Note(QStringList lines, bool isShort) {
  if (isShort) lines.remove(ThanksFirstLine, ThanksLineCount);
  return lines.join(QLatin1Char('\n'));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  return label;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QString& text) {
  auto* memo = new QPlainTextEdit(text, parent);
  memo->setObjectName(QLatin1String(name));
  memo->setGeometry(MemoRect);
  memo->setReadOnly(true);
  // The scroll bar stays visible even when the note fits.
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

QString AboutDescriptionEnglish(bool isShort) {
  const QString support = QString::fromLatin1(maker::SupportAddress);
  // The support address begins a line and is followed by the rest of that sentence.
  return Note(
      {QStringLiteral("Dear player,"), QString(),
       QStringLiteral("Thank you for choosing Zelvar Card Games. We hope that Trex and"),
       QStringLiteral("Tarneeb bring you many pleasant evenings with family and friends."),
       QString(), QStringLiteral("If you meet a problem while playing, please write to us at"),
       support + QStringLiteral(" and tell us what happened, so that"),
       QStringLiteral("we can put it right in the next version."), QString(),
       QStringLiteral("We are glad to hear your suggestions too: new games, new rules,"),
       QStringLiteral("anything that would make the program better."), QString(),
       QStringLiteral("Thank you.")},
      isShort);
}

QString AboutDescriptionArabic(bool isShort) {
  const QString support = QString::fromLatin1(maker::SupportAddress);
  return Note({QStringLiteral("عزيزي اللاعب،"), QString(),
               QStringLiteral("شكراً لاختيارك ألعاب الورق زلفار. نتمنى أن يمنحك التركس"),
               QStringLiteral("والطرنيب أمسيات ممتعة مع العائلة والأصدقاء."), QString(),
               QStringLiteral("إذا واجهتك مشكلة أثناء اللعب، يرجى مراسلتنا على العنوان"),
               support + QStringLiteral(" ووصف ما حدث، حتى نتمكن"),
               QStringLiteral("من إصلاحها في الإصدار القادم."), QString(),
               QStringLiteral("ويسعدنا أيضاً أن نستقبل اقتراحاتكم: ألعاب جديدة، قوانين جديدة،"),
               QStringLiteral("وكل ما يجعل البرنامج أفضل."), QString(), QStringLiteral("شكراً لكم."),
               QString()},
              isShort);
}

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(AboutSize);
  // The default action can be replaced through the public OnWebClick member.
  OnWebClick = &OpenHomePage;

  auto* band = new QFrame(this);
  band->setObjectName(QStringLiteral("LogoShape"));
  band->setGeometry(LogoShapeRect);
  // Without autoFillBackground the palette's Window colour would not be painted, and the band
  // would not show.
  band->setAutoFillBackground(true);
  QPalette bandPalette = band->palette();
  bandPalette.setColor(QPalette::Window, BandColour);
  band->setPalette(bandPalette);

  QLabel* logo = MakeLabel(this, "LogoImage", LogoImageRect);
  logo->setScaledContents(true);

  AppNameLab = MakeLabel(this, "AppNameLab", AppNameRect);
  AppNameLab->setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));
  SetTextColour(AppNameLab, Qt::lightGray);
  AppVersionLab = MakeLabel(this, "AppVersionLab", AppVersionRect);
  AppVersionLab->setFont(QFont(QStringLiteral("Tahoma"), 8));
  SetTextColour(AppVersionLab, Qt::lightGray);

  MakeLabel(this, "NameLabel", NameRect)->setText(QString::fromLatin1(maker::Name));
  MakeLabel(this, "CityLabel", CityRect)->setText(QString::fromLatin1(maker::PublicationLine));
  MakeLabel(this, "PhoneLabel", PhoneRect)->setText(QString::fromLatin1(maker::SupportAddress));
  WebLab = MakeLabel(this, "WebLab", WebRect);
  WebLab->setText(QString::fromLatin1(maker::SiteDisplayAddress));
  QFont webFont = WebLab->font();
  webFont.setUnderline(true);
  WebLab->setFont(webFont);
  WebLab->setCursor(Qt::PointingHandCursor);
  // The dialog's own eventFilter receives the label's hover and release events, because a QLabel
  // emits no click signal.
  WebLab->installEventFilter(this);
  // Starts in the same colour that a Leave event restores.
  SetWebColour(Qt::blue);

  DescriptionEnglishMemo = MakeMemo(this, "DescriptionEnglishMemo", QString());
  DescriptionArabicMemo = MakeMemo(this, "DescriptionArabicMemo", QString());
  // The right-to-left layout moves the scroll bar to the left. The text option makes lines run and
  // align from the right.
  DescriptionArabicMemo->setLayoutDirection(Qt::RightToLeft);
  QTextOption rightToLeft = DescriptionArabicMemo->document()->defaultTextOption();
  rightToLeft.setTextDirection(Qt::RightToLeft);
  rightToLeft.setAlignment(Qt::AlignRight);
  DescriptionArabicMemo->document()->setDefaultTextOption(rightToLeft);

  CloseButton = new QPushButton(QStringLiteral("Ok"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  CloseButton->setGeometry(CloseButtonRect);
  CloseButton->setDefault(true);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

  // Fills the form with an empty record and the full notes, so the form shows sensible text even
  // if the caller never prepares it again.
  Prepare(TFileVersionInfo{}, false);
}

// Each call replaces all four texts, so calling it a second time overrides the constructor's
// defaults.
void TfrmAbout::Prepare(const TFileVersionInfo& version, bool isShort) {
  AppNameLab->setText(version.ProductName);
  AppVersionLab->setText(QStringLiteral("Version ") + version.FileVersion + QStringLiteral(" ( ") +
                         version.FileVersion + QStringLiteral(" )"));
  DescriptionEnglishMemo->setPlainText(AboutDescriptionEnglish(isShort));
  DescriptionArabicMemo->setPlainText(AboutDescriptionArabic(isShort));
}

void TfrmAbout::showEvent(QShowEvent* event) {
  // Visibility is decided at each show, so ShowEnglish may be set any time before exec.
  DescriptionEnglishMemo->setVisible(ShowEnglish);
  DescriptionArabicMemo->setVisible(!ShowEnglish);
  QDialog::showEvent(event);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == WebLab) {
    switch (event->type()) {
      case QEvent::Enter: SetWebColour(Qt::red); break;
      case QEvent::Leave: SetWebColour(Qt::blue); break;
      case QEvent::MouseButtonRelease:
        // OnWebClick is tested because a caller may have cleared it.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && OnWebClick) {
          OnWebClick();
        }
        break;
      default: break;
    }
  }
  // The base result is returned, so the label still receives every event that passes through here.
  return QDialog::eventFilter(watched, event);
}

void TfrmAbout::SetWebColour(const QColor& colour) { SetTextColour(WebLab, colour); }

}  // namespace zelvar
