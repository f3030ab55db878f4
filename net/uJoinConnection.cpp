/*
 * Builds the joining player's modal dialog with these fields: password, three seat radios, a list
 * of games found on the network (local form only), an address field captioned IP or Code, a relay
 * field (Internet form only), and Join and Cancel. SetTables keeps GamesList rows and FTables in
 * step, row for row. Choosing a row calls TableChosen, which copies that table's address and moves
 * the seat to a free one, and a double click accepts. Execute returns Request() only when the
 * dialog was accepted and still exists.
 */
#include "net/uJoinConnection.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/uAcgPanel.h"
#include "controls/uArLabelEdit.h"
#include "net/uConnectionLook.h"

namespace zelvar {

namespace {

static_assert(TfrmJoinConnection::PasswordLength == ConnectionPasswordLength);

// A button caption reads "&" as the mark of a shortcut; a seat name means it as a letter.
QString LiteralCaption(QString text) {
  // For example, "R&D" becomes "R&&D", which the button shows as "R&D" with no shortcut.
  return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void SetSeatName(QRadioButton* radio, const QString& name) {
  radio->setText(LiteralCaption(name));
  // The accessible name takes the name unescaped, since it is read, not parsed for shortcuts.
  radio->setAccessibleName(name);
}

}  // namespace

TfrmJoinConnection::TfrmJoinConnection(bool internet, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FInternet(internet) {
  setObjectName(QStringLiteral("frmJoinConnection"));
  setModal(true);
  QVBoxLayout* panel = BuildConnectionPanel(this);

  PasswordEdit = MakePasswordEdit(this);
  PasswordEdit->setObjectName(QStringLiteral("PasswordEdit"));
  panel->addWidget(PasswordEdit);

  PlayerSelectGroup = new QGroupBox(this);
  PlayerSelectGroup->setObjectName(QStringLiteral("PlayerSelectGroup"));
  // The group's ids are the seat constants, so checkedId maps straight to SeatIndex; the group
  // also keeps only one seat checked.
  FSeats = new QButtonGroup(this);
  // MakeSeatRadio parents to PlayerSelectGroup and adds to FSeats, so both must exist before these
  // calls.
  EastRadio = MakeSeatRadio(EastSeat, QStringLiteral("EastRadio"));
  NorthRadio = MakeSeatRadio(NorthSeat, QStringLiteral("NorthRadio"));
  WestRadio = MakeSeatRadio(WestSeat, QStringLiteral("WestRadio"));
  auto* seats = new QHBoxLayout(PlayerSelectGroup);
  for (QRadioButton* radio : {EastRadio, NorthRadio, WestRadio}) seats->addWidget(radio);
  // The seats are one stop for Tab, the chosen one; the arrows move between them.
  connect(FSeats, &QButtonGroup::buttonToggled, this, [this] {
    // The signal fires for the button unchecked and the one checked, and looping over all buttons
    // leaves the right policies after either.
    for (QAbstractButton* seat : FSeats->buttons()) {
      seat->setFocusPolicy(seat->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
  });
  // The handler is connected first, so this check makes East the only Tab stop from the start.
  EastRadio->setChecked(true);
  SetSeatNames(QStringLiteral("East"), QStringLiteral("North"), QStringLiteral("West"));
  panel->addWidget(PlayerSelectGroup);

  GamesLabel = new QLabel(this);
  GamesLabel->setObjectName(QStringLiteral("GamesLabel"));
  GamesList = new QListWidget(this);
  GamesList->setObjectName(QStringLiteral("GamesList"));
  // Four text lines plus 12 pixels; a font height of 16 gives 76 pixels.
  GamesList->setFixedHeight(4 * GamesList->fontMetrics().height() + 12);
  // A long line is cut at its end rather than scrolled; its tip shows it whole.
  GamesList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GamesList->setTextElideMode(Qt::ElideRight);
  GamesLabel->setBuddy(GamesList);
  // Tab stops at the list only when it lists something.
  GamesList->setFocusPolicy(Qt::NoFocus);
  // Rebuilds in SetTables block these signals, so only a person's choice reaches TableChosen.
  connect(GamesList, &QListWidget::currentRowChanged, this, [this](int row) { TableChosen(row); });
  connect(GamesList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  GamesLabel->setVisible(!internet);
  GamesList->setVisible(!internet);
  panel->addWidget(GamesLabel);
  panel->addWidget(GamesList);

  ServerEdit = MakeConnectionEdit(this);
  ServerEdit->setObjectName(QStringLiteral("ServerEdit"));
  panel->addWidget(ServerEdit);
  RelayEdit = MakeRelayEdit(this);
  RelayEdit->setVisible(internet);
  panel->addWidget(RelayEdit);

  JoinButton = MakeAcgButton(QString(), this);
  JoinButton->setObjectName(QStringLiteral("JoinButton"));
  CancelButton = MakeAcgButton(QString(), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  connect(JoinButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  panel->addLayout(MakeButtonRow(JoinButton, CancelButton));

  setTabOrder(PasswordEdit->Edit(), EastRadio);
  setTabOrder(EastRadio, NorthRadio);
  setTabOrder(NorthRadio, WestRadio);
  setTabOrder(WestRadio, GamesList);
  setTabOrder(GamesList, ServerEdit->Edit());
  setTabOrder(ServerEdit->Edit(), RelayEdit->Edit());
  setTabOrder(RelayEdit->Edit(), JoinButton);
  setTabOrder(JoinButton, CancelButton);
  ApplyTexts(TJoinConnectionTexts(), layoutDirection());
}

std::optional<TJoinRequest> TfrmJoinConnection::Execute(
    QWidget* parent, bool internet, const std::function<void(TfrmJoinConnection&)>& prepare) {
  // The dialog dies with its parent; the guarded pointer keeps us from deleting it twice.
  QPointer<TfrmJoinConnection> dialog = new TfrmJoinConnection(internet, parent);
  if (prepare) prepare(*dialog);
  std::optional<TJoinRequest> request;
  // The QPointer check keeps Request from reading a dialog destroyed with its parent during exec.
  if (dialog->exec() == QDialog::Accepted && dialog) request = dialog->Request();
  delete dialog;
  return request;
}

void TfrmJoinConnection::ApplyTexts(const TJoinConnectionTexts& texts,
                                    Qt::LayoutDirection direction) {
  setLayoutDirection(direction);
  setWindowTitle(texts.Caption);
  setAccessibleName(texts.Caption);
  SetFieldCaption(PasswordEdit, texts.Password);
  PlayerSelectGroup->setTitle(texts.PlayerSelect);
  PlayerSelectGroup->setAccessibleName(texts.PlayerSelect);
  GamesLabel->setText(texts.Games);
  GamesList->setAccessibleName(texts.Games);
  // The same field holds an IP on the local network or a code in the Internet form.
  SetFieldCaption(ServerEdit, FInternet ? texts.Code : texts.IP);
  SetRelayCaption(RelayEdit, texts.Relay, texts.RelayHint);
  SetButtonCaption(JoinButton, texts.Join);
  SetButtonCaption(CancelButton, texts.Cancel);
}

void TfrmJoinConnection::SetSeatNames(const QString& east, const QString& north,
                                      const QString& west) {
  SetSeatName(EastRadio, east);
  SetSeatName(NorthRadio, north);
  SetSeatName(WestRadio, west);
}

QString TfrmJoinConnection::Password() const { return PasswordEdit->Text(); }

void TfrmJoinConnection::SetPassword(const QString& password) { PasswordEdit->SetText(password); }

// checkedId is -1 when no seat is checked; max with EastSeat turns that into 0, East.
int TfrmJoinConnection::SeatIndex() const { return std::max(FSeats->checkedId(), EastSeat); }

void TfrmJoinConnection::SetSeatIndex(int index) {
  QAbstractButton* seat = FSeats->button(index);
  (seat ? seat : EastRadio)->setChecked(true);
}

QString TfrmJoinConnection::Address() const { return ServerEdit->Text().trimmed(); }

void TfrmJoinConnection::SetAddress(const QString& address) { ServerEdit->SetText(address); }

QString TfrmJoinConnection::Relay() const { return RelayEdit->Text().trimmed(); }

void TfrmJoinConnection::SetRelay(const QString& relay) { RelayEdit->SetText(relay); }

TJoinRequest TfrmJoinConnection::Request() const {
  // The local form sends an empty relay even if the hidden field holds text.
  return {Password(), SeatIndex(), Address(), FInternet ? Relay() : QString()};
}

void TfrmJoinConnection::SetTables(const QList<TJoinTable>& tables) {
  // The chosen address is read before FTables is replaced; QList::value gives an empty table for a
  // row out of range.
  const QString chosen =
      GamesList->currentRow() >= 0 ? FTables.value(GamesList->currentRow()).Address : QString();
  FTables = tables;
  // With signals blocked, restoring the row below does not call TableChosen, so the address and
  // seat the person set are left alone.
  const QSignalBlocker quiet(GamesList);
  GamesList->clear();
  for (const TJoinTable& table : tables) {
    GamesList->addItem(table.Label);
    // The tooltip carries the whole label, because the list cuts long lines at their end.
    GamesList->item(GamesList->count() - 1)->setToolTip(table.Label);
  }
  GamesList->setFocusPolicy(tables.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
  for (int row = 0; row < tables.size(); ++row) {
    // Tables are matched by address, not row, since rows may shift; if several share it, the last
    // becomes current.
    if (!chosen.isEmpty() && tables[row].Address == chosen) GamesList->setCurrentRow(row);
  }
}

void TfrmJoinConnection::TableChosen(int row) {
  // Ignores -1, which the list sends when it has no current row.
  if (row < 0 || row >= FTables.size()) return;
  const TJoinTable& table = FTables[row];
  SetAddress(table.Address);
  // The seat asked for stays when it is free; else the first free one is asked for.
  const QString digits = QStringLiteral("143");  // East, North, West: the buttons' order
  // SeatIndex is always 0 to 2, so the index stays inside digits.
  if (table.FreeSeats.contains(digits[SeatIndex()])) return;
  // E.g. FreeSeats "34" with East asked for: '1' is absent, so index 1 finds '4' and North is
  // checked.
  for (int index = EastSeat; index <= WestSeat; ++index) {
    if (table.FreeSeats.contains(digits[index])) {
      // Checking the seat fires the group's toggle handler, which moves the Tab stop to it.
      SetSeatIndex(index);
      return;
    }
  }
}

void TfrmJoinConnection::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus goes to the password each time the dialog is shown, and selectAll lets typing replace a
  // prefilled one.
  PasswordEdit->Edit()->setFocus();
  PasswordEdit->Edit()->selectAll();
}

QRadioButton* TfrmJoinConnection::MakeSeatRadio(int seat, const QString& objectName) {
  auto* radio = new QRadioButton(PlayerSelectGroup);
  radio->setObjectName(objectName);
  FSeats->addButton(radio, seat);
  return radio;
}

}  // namespace zelvar
