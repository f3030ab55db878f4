// The master's dialog before it opens the game to the network: the password the joining players
// must give. The shell fills in the stored password and stores the one confirmed.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QPushButton;

namespace zelvar {

class TArLabelEdit;

// The captions the language module hands in; the defaults are the English ones.
struct TCreateConnectionTexts {
  QString Caption = QStringLiteral("Create Game");
  QString Password = QStringLiteral("Password");
  QString Relay = QStringLiteral("Internet server");
  QString RelayHint = QStringLiteral("nats://host:4222");
  QString Create = QStringLiteral("Create");
  QString Cancel = QStringLiteral("Cancel");
};

// What a confirmed Internet form asks for.
struct TCreateRequest {
  QString Password;
  QString Relay;
};

class TfrmCreateConnection : public QDialog {
  Q_OBJECT

 public:
  static constexpr int PasswordLength = 25;

  // The Internet form also asks for the Internet server the game is relayed through.
  explicit TfrmCreateConnection(QWidget* parent = nullptr, bool internet = false);

  // Creates the dialog, lets prepare set its texts and password, shows it modally and destroys
  // it: the password when Create was pressed, no value when it was cancelled.
  static std::optional<QString> Execute(
      QWidget* parent, const std::function<void(TfrmCreateConnection&)>& prepare = {});
  // The Internet form: the password and the server when Create was pressed.
  static std::optional<TCreateRequest> ExecuteInternet(
      QWidget* parent, const std::function<void(TfrmCreateConnection&)>& prepare = {});

  void ApplyTexts(const TCreateConnectionTexts& texts, Qt::LayoutDirection direction);
  QString Password() const;
  void SetPassword(const QString& password);
  bool Internet() const { return FInternet; }
  // Without the blanks around it.
  QString Relay() const;
  void SetRelay(const QString& relay);

  TArLabelEdit* PasswordEdit;
  TArLabelEdit* RelayEdit;  // only in the Internet form
  QPushButton* CreateButton;
  QPushButton* CancelButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool FInternet;
};

}  // namespace zelvar
