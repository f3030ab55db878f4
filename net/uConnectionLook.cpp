/*
 * Builds the look the connection dialogs share: a panel laid out in the application's direction
 * with extra styling for fields, edits of one minimum width, and captions that also set the
 * accessible name. Each maker returns a TArLabelEdit parented to the given widget, so Qt deletes
 * it with that parent.
 */
#include "net/uConnectionLook.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "controls/uAcgPanel.h"
#include "controls/uArLabelEdit.h"

namespace zelvar {

namespace {

constexpr int FieldWidth = 280;

// The panel's own style covers labels and buttons; fields and seat choices need theirs.
constexpr char ConnectionStyle[] = R"(
QLineEdit {
  background: #fffdf5;
  color: #0b3d1f;
  border: 1px solid #c9a227;
  border-radius: 3px;
  padding: 3px;
}
QLineEdit:focus { border: 2px solid #e8bd3f; }
QGroupBox { color: #f3d77a; }
QRadioButton { color: #fbf4e2; }
)";

}  // namespace

QVBoxLayout* BuildConnectionPanel(QDialog* dialog) {
  QVBoxLayout* panel = BuildAcgPanel(dialog, QApplication::layoutDirection() == Qt::RightToLeft);
  // Appended to the style the panel has already set, so the panel's rules stay and these add to
  // them.
  dialog->setStyleSheet(dialog->styleSheet() + QString::fromLatin1(ConnectionStyle));
  return panel;
}

TArLabelEdit* MakePasswordEdit(QWidget* parent) {
  TArLabelEdit* field = MakeConnectionEdit(parent);
  QLineEdit* edit = field->Edit();
  edit->setEchoMode(QLineEdit::Password);
  edit->setMaxLength(ConnectionPasswordLength);
  // The pattern accepts any text without a semicolon; the edit owns the validator.
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;]*")), edit));
  return field;
}

TArLabelEdit* MakeConnectionEdit(QWidget* parent) {
  auto* field = new TArLabelEdit(QString(), parent);
  // Only the inner edit gets the minimum width, so every field is at least 280 pixels wide.
  field->Edit()->setMinimumWidth(FieldWidth);
  return field;
}

TArLabelEdit* MakeRelayEdit(QWidget* parent) {
  TArLabelEdit* field = MakeConnectionEdit(parent);
  field->setObjectName(QStringLiteral("RelayEdit"));
  field->Edit()->setPlaceholderText(QStringLiteral("nats://host:4222"));
  // Addresses read left to right in either language.
  field->Edit()->setLayoutDirection(Qt::LeftToRight);
  return field;
}

void SetRelayCaption(TArLabelEdit* field, const QString& caption, const QString& hint) {
  SetFieldCaption(field, caption);
  field->setToolTip(hint);
  field->Edit()->setToolTip(hint);
}

void SetFieldCaption(TArLabelEdit* field, const QString& caption) {
  field->SetCaption(caption);
  // The screen reader's name is the same text as the visible caption.
  field->Edit()->setAccessibleName(caption);
}

void SetButtonCaption(QPushButton* button, const QString& caption) {
  button->setText(caption);
  // The accessible name follows the visible text, so a screen reader announces what is shown.
  button->setAccessibleName(caption);
}

QHBoxLayout* MakeButtonRow(QPushButton* answer, QPushButton* cancel) {
  // setDefault lets Enter press the answer button, and the stretch pushes both buttons to the end
  // of the row in either direction.
  answer->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(answer);
  row->addWidget(cancel);
  return row;
}

}  // namespace zelvar
