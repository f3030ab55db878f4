#include "shell/uHelpRules.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "shell/uLag.h"
#include "shell/uRulesTexts.h"

namespace zelvar {

namespace {

constexpr QSize WindowSize{640, 560};

}  // namespace

TfrmHelpRules::TfrmHelpRules(bool arabic, QWidget* parent)
    : QDialog(parent), FBrowser(new QTextBrowser(this)), FArabic(arabic) {
  const TRulesTexts texts = RulesTexts(arabic ? LanguageArabic : LanguageEnglish);
  setObjectName(QStringLiteral("HelpRules"));
  setWindowTitle(texts.Title);
  setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
  resize(WindowSize);

  FBrowser->setObjectName(QStringLiteral("RulesBrowser"));
  FBrowser->setAccessibleName(texts.Title);
  FBrowser->setOpenLinks(true);
  FBrowser->setOpenExternalLinks(false);
  // The direction is the document's too, so paragraphs and the points table read right to left.
  QTextOption option = FBrowser->document()->defaultTextOption();
  option.setTextDirection(layoutDirection());
  FBrowser->document()->setDefaultTextOption(option);
  FBrowser->setHtml(texts.Html);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(texts.Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FBrowser);
  layout->addWidget(buttons);
}

void TfrmHelpRules::ShowSection(const QString& anchor) {
  if (anchor.isEmpty()) {
    FBrowser->verticalScrollBar()->setValue(0);
    return;
  }
  FBrowser->scrollToAnchor(anchor);
}

TfrmHelpRules* ShowRulesHelp(QWidget* parent, bool arabic, int typeGames) {
  auto* window =
      parent ? parent->findChild<TfrmHelpRules*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  // Opened before the language changed, it is made again in the new one.
  if (window && window->IsArabic() != arabic) {
    delete window;
    window = nullptr;
  }
  if (!window) {
    window = new TfrmHelpRules(arabic, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  // Shown without exec: the rules stay open beside the table while the game goes on.
  window->show();
  window->raise();
  window->activateWindow();
  window->ShowSection(RulesAnchor(typeGames));
  return window;
}

}  // namespace zelvar
