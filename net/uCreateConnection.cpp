#include "net/uCreateConnection.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/uAcgPanel.h"
#include "controls/uArLabelEdit.h"
#include "net/uConnectionLook.h"

namespace zelvar {

static_assert(TfrmCreateConnection::PasswordLength == ConnectionPasswordLength);

TfrmCreateConnection::TfrmCreateConnection(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmCreateConnection"));
  setModal(true);
  QVBoxLayout* panel = BuildConnectionPanel(this);

  PasswordEdit = MakePasswordEdit(this);
  PasswordEdit->setObjectName(QStringLiteral("PasswordEdit"));
  panel->addWidget(PasswordEdit);

  CreateButton = MakeAcgButton(QString(), this);
  CreateButton->setObjectName(QStringLiteral("CreateButton"));
  CancelButton = MakeAcgButton(QString(), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  connect(CreateButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  panel->addLayout(MakeButtonRow(CreateButton, CancelButton));

  setTabOrder(PasswordEdit->Edit(), CreateButton);
  setTabOrder(CreateButton, CancelButton);
  ApplyTexts(TCreateConnectionTexts(), layoutDirection());
}

std::optional<QString> TfrmCreateConnection::Execute(
    QWidget* parent, const std::function<void(TfrmCreateConnection&)>& prepare) {
  // The dialog dies with its parent; the guarded pointer keeps us from deleting it twice.
  QPointer<TfrmCreateConnection> dialog = new TfrmCreateConnection(parent);
  if (prepare) prepare(*dialog);
  std::optional<QString> password;
  if (dialog->exec() == QDialog::Accepted && dialog) password = dialog->Password();
  delete dialog;
  return password;
}

void TfrmCreateConnection::ApplyTexts(const TCreateConnectionTexts& texts,
                                      Qt::LayoutDirection direction) {
  setLayoutDirection(direction);
  setWindowTitle(texts.Caption);
  setAccessibleName(texts.Caption);
  SetFieldCaption(PasswordEdit, texts.Password);
  SetButtonCaption(CreateButton, texts.Create);
  SetButtonCaption(CancelButton, texts.Cancel);
}

QString TfrmCreateConnection::Password() const { return PasswordEdit->Text(); }

void TfrmCreateConnection::SetPassword(const QString& password) { PasswordEdit->SetText(password); }

void TfrmCreateConnection::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PasswordEdit->Edit()->setFocus();
  PasswordEdit->Edit()->selectAll();
}

}  // namespace zelvar
