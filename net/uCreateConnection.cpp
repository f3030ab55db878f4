/*
 * Builds and runs the master's modal create-game dialog. It holds a password field, a relay field
 * that is shown only in the Internet form, and Create and Cancel buttons wired to accept and
 * reject. Execute and ExecuteInternet make the dialog on the heap and let prepare set its values
 * or texts before exec. They read the fields only when the dialog was accepted and still exists.
 * The constructor captions everything with the English defaults, and prepare may call ApplyTexts
 * again to replace them.
 */
#include "net/uCreateConnection.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/uAcgPanel.h"
#include "controls/uArLabelEdit.h"
#include "net/uConnectionLook.h"

namespace zelvar {

// A change to either length without the other stops the build.
static_assert(TfrmCreateConnection::PasswordLength == ConnectionPasswordLength);

TfrmCreateConnection::TfrmCreateConnection(QWidget* parent, bool internet)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FInternet(internet) {
  setObjectName(QStringLiteral("frmCreateConnection"));
  setModal(true);
  QVBoxLayout* panel = BuildConnectionPanel(this);

  PasswordEdit = MakePasswordEdit(this);
  PasswordEdit->setObjectName(QStringLiteral("PasswordEdit"));
  panel->addWidget(PasswordEdit);
  RelayEdit = MakeRelayEdit(this);
  // The relay field is always created and only hidden in the local form, so the tab order and
  // ApplyTexts can use it without a check.
  RelayEdit->setVisible(internet);
  panel->addWidget(RelayEdit);

  CreateButton = MakeAcgButton(QString(), this);
  CreateButton->setObjectName(QStringLiteral("CreateButton"));
  CancelButton = MakeAcgButton(QString(), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  connect(CreateButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  panel->addLayout(MakeButtonRow(CreateButton, CancelButton));

  // The hidden relay edit stays in the chain; Qt skips invisible widgets when Tab moves focus.
  setTabOrder(PasswordEdit->Edit(), RelayEdit->Edit());
  setTabOrder(RelayEdit->Edit(), CreateButton);
  setTabOrder(CreateButton, CancelButton);
  ApplyTexts(TCreateConnectionTexts(), layoutDirection());
}

std::optional<QString> TfrmCreateConnection::Execute(
    QWidget* parent, const std::function<void(TfrmCreateConnection&)>& prepare) {
  // The dialog dies with its parent; the guarded pointer keeps us from deleting it twice.
  QPointer<TfrmCreateConnection> dialog = new TfrmCreateConnection(parent);
  if (prepare) prepare(*dialog);
  std::optional<QString> password;
  // exec runs an event loop, and if the parent is destroyed meanwhile the QPointer reads null, so
  // nothing is read from a deleted dialog and no value is returned.
  if (dialog->exec() == QDialog::Accepted && dialog) password = dialog->Password();
  delete dialog;
  return password;
}

std::optional<TCreateRequest> TfrmCreateConnection::ExecuteInternet(
    QWidget* parent, const std::function<void(TfrmCreateConnection&)>& prepare) {
  // Only this entry point passes true for internet, so only its result carries the relay.
  QPointer<TfrmCreateConnection> dialog = new TfrmCreateConnection(parent, true);
  if (prepare) prepare(*dialog);
  std::optional<TCreateRequest> request;
  if (dialog->exec() == QDialog::Accepted && dialog) {
    request = TCreateRequest{dialog->Password(), dialog->Relay()};
  }
  delete dialog;
  return request;
}

void TfrmCreateConnection::ApplyTexts(const TCreateConnectionTexts& texts,
                                      Qt::LayoutDirection direction) {
  setLayoutDirection(direction);
  setWindowTitle(texts.Caption);
  setAccessibleName(texts.Caption);
  SetFieldCaption(PasswordEdit, texts.Password);
  SetRelayCaption(RelayEdit, texts.Relay, texts.RelayHint);
  SetButtonCaption(CreateButton, texts.Create);
  SetButtonCaption(CancelButton, texts.Cancel);
}

// The password is returned as typed, untrimmed, so blanks around it count, unlike Relay.
QString TfrmCreateConnection::Password() const { return PasswordEdit->Text(); }

void TfrmCreateConnection::SetPassword(const QString& password) { PasswordEdit->SetText(password); }

QString TfrmCreateConnection::Relay() const { return RelayEdit->Text().trimmed(); }

void TfrmCreateConnection::SetRelay(const QString& relay) { RelayEdit->SetText(relay); }

void TfrmCreateConnection::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Selecting all means a prefilled password is replaced by the first key typed.
  PasswordEdit->Edit()->setFocus();
  PasswordEdit->Edit()->selectAll();
}

}  // namespace zelvar
