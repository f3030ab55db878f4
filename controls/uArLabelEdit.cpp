/*
 * Stacks a plain-text caption label over a line edit with no outer margins. The label is the
 * edit's buddy, so its mnemonic moves focus to the edit, and the widget forwards its own focus
 * there too; the accessors read and write the two children.
 */
#include "controls/uArLabelEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zelvar {

TArLabelEdit::TArLabelEdit(const QString& caption, QWidget* parent)
    : QWidget(parent), FLabel(new QLabel(this)), FEdit(new QLineEdit(this)) {
  // A caption may carry a stored name; never read it as markup.
  FLabel->setTextFormat(Qt::PlainText);
  FLabel->setText(caption);
  FLabel->setBuddy(FEdit);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(FLabel);
  layout->addWidget(FEdit);
  setFocusProxy(FEdit);
}

QString TArLabelEdit::Caption() const { return FLabel->text(); }
void TArLabelEdit::SetCaption(const QString& caption) { FLabel->setText(caption); }
QString TArLabelEdit::Text() const { return FEdit->text(); }
void TArLabelEdit::SetText(const QString& text) { FEdit->setText(text); }

}  // namespace zelvar
