// A joining player's dialog: the master's password, the seat asked for (East, North or West,
// each captioned with its current name) and where the master is: its IP address on the local
// network, or its code in the Internet form. The shell fills in and stores the settings.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zelvar {

class TArLabelEdit;

// The captions the language module hands in; the defaults are the English ones.
struct TJoinConnectionTexts {
  QString Caption = QStringLiteral("Join Game");
  QString Password = QStringLiteral("Password");
  QString PlayerSelect = QStringLiteral("Player Select");
  QString Games = QStringLiteral("Games on the network");
  QString IP = QStringLiteral("IP");
  QString Code = QStringLiteral("Code");
  QString Relay = QStringLiteral("Internet server");
  QString RelayHint = QStringLiteral("nats://host:4222");
  QString Join = QStringLiteral("Join");
  QString Cancel = QStringLiteral("Cancel");
};

// A game found on the network, as the list shows it.
struct TJoinTable {
  QString Label;
  QString Address;    // what choosing it puts in the address field
  QString FreeSeats;  // the free seats by the join request's digits: "1" East, "3" West, "4" North
};

// What a confirmed join dialog asks for.
struct TJoinRequest {
  QString Password;
  int SeatIndex = 0;
  QString Address;  // the IP address, or the code in the Internet form
  QString Relay;    // the Internet server, in the Internet form
};

class TfrmJoinConnection : public QDialog {
  Q_OBJECT

 public:
  static constexpr int PasswordLength = 25;
  // Seat indexes as the join message and the IndexJoinPlay setting number them.
  static constexpr int EastSeat = 0;
  static constexpr int NorthSeat = 1;
  static constexpr int WestSeat = 2;

  explicit TfrmJoinConnection(bool internet = false, QWidget* parent = nullptr);

  // Creates the dialog, lets prepare set its texts and values, shows it modally and destroys
  // it: what was asked for when Join was pressed, no value when it was cancelled.
  static std::optional<TJoinRequest> Execute(
      QWidget* parent, bool internet, const std::function<void(TfrmJoinConnection&)>& prepare = {});

  void ApplyTexts(const TJoinConnectionTexts& texts, Qt::LayoutDirection direction);
  // The seat buttons show the names as they are; "&" marks no shortcut.
  void SetSeatNames(const QString& east, const QString& north, const QString& west);

  bool Internet() const { return FInternet; }
  QString Password() const;
  void SetPassword(const QString& password);
  // 0 East, 1 North, 2 West; any other index chooses East.
  int SeatIndex() const;
  void SetSeatIndex(int index);
  // Without the blanks around it.
  QString Address() const;
  void SetAddress(const QString& address);
  // Without the blanks around it.
  QString Relay() const;
  void SetRelay(const QString& relay);
  TJoinRequest Request() const;
  // The games found on the network, listed again whenever they change; the one chosen stays
  // chosen. Choosing one fills in its address and a free seat; a double click joins it.
  void SetTables(const QList<TJoinTable>& tables);

  TArLabelEdit* PasswordEdit;
  QGroupBox* PlayerSelectGroup;
  QRadioButton* EastRadio;
  QRadioButton* NorthRadio;
  QRadioButton* WestRadio;
  QLabel* GamesLabel;
  QListWidget* GamesList;    // not shown in the Internet form
  TArLabelEdit* ServerEdit;  // captioned "IP", or "Code" in the Internet form
  TArLabelEdit* RelayEdit;   // only in the Internet form
  QPushButton* JoinButton;
  QPushButton* CancelButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QRadioButton* MakeSeatRadio(int seat, const QString& objectName);
  void TableChosen(int row);

  bool FInternet;
  QButtonGroup* FSeats;
  QList<TJoinTable> FTables;
};

}  // namespace zelvar
