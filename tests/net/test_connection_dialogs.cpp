/*
 * Tests the create and join connection dialogs through their public widgets and their static
 * Execute helpers. Execute shows a dialog modally and returns an optional request, empty on
 * cancel. WhenUp queues the answer that runs once the modal loop is up, so each test sets up the
 * answer first and then calls Execute. Other tests check seat choice, password limits, the list of
 * heard games, tab order, captions from TLag, layout direction, and the Internet forms' extra
 * server field.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <ostream>

#include "controls/uArLabelEdit.h"
#include "net/uCreateConnection.h"
#include "net/uJoinConnection.h"
#include "shell/uLag.h"
#include "shell/uLagDialogs.h"

// Lets gtest print QString values in failure messages. It is declared at global scope, which is
// where QString's namespace is for argument-dependent lookup.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace zelvar {
namespace {

// Runs answer on the modal dialog of type Dialog once it is up; closes whatever is up instead
// when it is not, so a failing test cannot hang.
template <typename Dialog>
void WhenUp(const std::function<void(Dialog&)>& answer) {
  // A zero-delay timer fires only once an event loop runs, which is after Execute has entered the
  // dialog's modal loop.
  QTimer::singleShot(0, [answer] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<Dialog*>(modal);
    if (!dialog) {
      ADD_FAILURE() << "the dialog is not up";
      // Closing whatever else is modal ends its loop, so Execute returns and the failure is
      // reported instead of hanging.
      if (modal) modal->close();
      return;
    }
    answer(*dialog);
  });
}

void PressEnterIn(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Return); }

TEST(JoinDialog, SeatIndexRoundTrip) {
  struct SeatCase {
    int Set;
    int Read;
  };
  // Out-of-range indexes, 3 and -1, must fall back to seat 0.
  const SeatCase cases[] = {{1, 1}, {2, 2}, {0, 0}, {3, 0}, {-1, 0}};
  TfrmJoinConnection dialog;
  const std::array<QRadioButton*, 3> radios{dialog.EastRadio, dialog.NorthRadio, dialog.WestRadio};
  for (const SeatCase& c : cases) {
    SCOPED_TRACE(c.Set);
    dialog.SetSeatIndex(c.Set);
    EXPECT_EQ(dialog.SeatIndex(), c.Read);
    // Exactly one radio is checked, and it matches what SeatIndex reports.
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(radios[seat]->isChecked(), seat == c.Read);
  }
  dialog.WestRadio->click();
  EXPECT_EQ(dialog.SeatIndex(), TfrmJoinConnection::WestSeat);
}

TEST(ConnectionDialogs, PasswordsAreMaskedAndHoldAtMost25Characters) {
  TfrmCreateConnection create;
  TfrmJoinConnection join;
  for (TArLabelEdit* field : {create.PasswordEdit, join.PasswordEdit}) {
    SCOPED_TRACE(field->window()->objectName().toStdString());
    EXPECT_EQ(field->Edit()->echoMode(), QLineEdit::Password);
    // The 31 typed characters include a semicolon. The field must never take the semicolon and
    // must stop at 25 characters.
    QTest::keyClicks(field->Edit(), QStringLiteral("abc;defghijklmnopqrstuvwxyz0123"));
    EXPECT_EQ(field->Text(), QStringLiteral("abcdefghijklmnopqrstuvwxy"));
  }
  EXPECT_EQ(create.Password().size(), TfrmCreateConnection::PasswordLength);
  EXPECT_EQ(join.Password().size(), TfrmJoinConnection::PasswordLength);
}

// The setup callback runs before the dialog shows, so the stored password is already in the field
// when the answer checks it. Enter in the password field fires the default Create button.
TEST(CreateDialog, EnterCreatesWithThePasswordAndCancelGivesNone) {
  WhenUp<TfrmCreateConnection>([](TfrmCreateConnection& dialog) {
    EXPECT_TRUE(dialog.CreateButton->isDefault());
    EXPECT_EQ(dialog.Password(), QStringLiteral("stored"));
    dialog.PasswordEdit->SetText(QStringLiteral("secret"));
    PressEnterIn(dialog.PasswordEdit->Edit());
  });
  const std::optional<QString> password = TfrmCreateConnection::Execute(
      nullptr, [](TfrmCreateConnection& dialog) { dialog.SetPassword(QStringLiteral("stored")); });
  EXPECT_EQ(password, QStringLiteral("secret"));

  WhenUp<TfrmCreateConnection>([](TfrmCreateConnection& dialog) { dialog.CancelButton->click(); });
  // Cancel gives an empty optional.
  EXPECT_FALSE(TfrmCreateConnection::Execute(nullptr).has_value());
}

// The seat clicked in the dialog overrides the preset one, and the address comes back trimmed. The
// second Execute uses the Internet form and is cancelled with Escape.
TEST(JoinDialog, EnterJoinsWithWhatWasAskedFor) {
  WhenUp<TfrmJoinConnection>([](TfrmJoinConnection& dialog) {
    EXPECT_TRUE(dialog.JoinButton->isDefault());
    dialog.NorthRadio->click();
    PressEnterIn(dialog.ServerEdit->Edit());
  });
  const std::optional<TJoinRequest> request =
      TfrmJoinConnection::Execute(nullptr, false, [](TfrmJoinConnection& dialog) {
        dialog.SetPassword(QStringLiteral("secret"));
        dialog.SetSeatIndex(TfrmJoinConnection::WestSeat);
        dialog.SetAddress(QStringLiteral(" 192.168.1.20 "));
      });
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->Password, QStringLiteral("secret"));
  EXPECT_EQ(request->SeatIndex, TfrmJoinConnection::NorthSeat);
  EXPECT_EQ(request->Address, QStringLiteral("192.168.1.20"));

  WhenUp<TfrmJoinConnection>(
      [](TfrmJoinConnection& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_FALSE(TfrmJoinConnection::Execute(nullptr, true).has_value());
}

// The third field of each table decides which seats are free. The first table leaves the asked-for
// seat free, so it stays. The second leaves only the west seat, so the choice moves there.
TEST(JoinDialog, ChoosingAListedGameFillsItsAddressAndAFreeSeat) {
  TfrmJoinConnection dialog;
  dialog.SetSeatIndex(TfrmJoinConnection::NorthSeat);
  const QList<TJoinTable> tables{
      {QStringLiteral("Karim @ den - Trex"), QStringLiteral("10.0.0.7"), QStringLiteral("134")},
      {QStringLiteral("Maya @ attic - Tarneeb 63"), QStringLiteral("10.0.0.9:2300"),
       QStringLiteral("3")}};
  dialog.SetTables(tables);
  ASSERT_EQ(dialog.GamesList->count(), 2);
  dialog.GamesList->setCurrentRow(0);
  EXPECT_EQ(dialog.Address(), QStringLiteral("10.0.0.7"));
  EXPECT_EQ(dialog.SeatIndex(), TfrmJoinConnection::NorthSeat) << "a free seat asked for stays";
  dialog.GamesList->setCurrentRow(1);
  EXPECT_EQ(dialog.Address(), QStringLiteral("10.0.0.9:2300"));
  EXPECT_EQ(dialog.SeatIndex(), TfrmJoinConnection::WestSeat) << "the only free seat";

  // Heard again, the list keeps the game chosen and the address typed after it.
  dialog.SetAddress(QStringLiteral("10.0.0.99"));
  // The list is set again in reverse order: the selection follows the chosen game to row 0, and
  // the address typed after choosing is not overwritten.
  dialog.SetTables({tables[1], tables[0]});
  EXPECT_EQ(dialog.GamesList->currentRow(), 0);
  EXPECT_EQ(dialog.Address(), QStringLiteral("10.0.0.99"));
}

// Focus starts in the password field, and Tab visits only the checked seat among the three radios.
TEST(JoinDialog, TabVisitsPasswordChosenSeatServerAndButtons) {
  TfrmJoinConnection dialog;
  dialog.SetSeatIndex(TfrmJoinConnection::NorthSeat);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  const QWidget* expected[] = {dialog.NorthRadio, dialog.ServerEdit->Edit(), dialog.JoinButton,
                               dialog.CancelButton, dialog.PasswordEdit->Edit()};
  EXPECT_EQ(QApplication::focusWidget(), dialog.PasswordEdit->Edit());
  for (const QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
  // The arrows choose among the seats, and Tab then stops at the new choice.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // Right moves focus to the west radio and checks it. Backtab then Tab returns to it, so the tab
  // stop follows the checked seat.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), dialog.WestRadio);
  EXPECT_EQ(dialog.SeatIndex(), TfrmJoinConnection::WestSeat);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), dialog.WestRadio);
}

// The ampersand is doubled in the label so it is not taken as a mnemonic, while the accessible
// name keeps the name as given. Markup is shown as typed.
TEST(JoinDialog, SeatsShowTheirNamesAsTheyAre) {
  TfrmJoinConnection dialog;
  dialog.SetSeatNames(QStringLiteral("Tom & Jerry"), QStringLiteral("سامي"),
                      QStringLiteral("<b>W</b>"));
  EXPECT_EQ(dialog.EastRadio->text(), QStringLiteral("Tom && Jerry"));
  EXPECT_EQ(dialog.EastRadio->accessibleName(), QStringLiteral("Tom & Jerry"));
  EXPECT_EQ(dialog.NorthRadio->accessibleName(), QStringLiteral("سامي"));
  EXPECT_EQ(dialog.WestRadio->text(), QStringLiteral("<b>W</b>"));
}

TEST(ConnectionDialogs, CaptionsInArabic) {
  TLag lag;
  lag.SelectLanguage(LanguageArabic);
  // Expected texts come straight from TLag's Arabic table, so these checks follow any change to
  // the translations.
  const auto arabic = [](TLagText id) { return TLag::TextIn(id, LanguageArabic); };

  TfrmCreateConnection create;
  ApplyCreateTexts(lag, create);
  EXPECT_EQ(create.layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(create.windowTitle(), arabic(LagCreateGame));
  EXPECT_EQ(create.PasswordEdit->Caption(), arabic(LagPassword));
  EXPECT_EQ(create.PasswordEdit->Edit()->accessibleName(), arabic(LagPassword));
  EXPECT_EQ(create.CreateButton->text(), arabic(LagCreate));
  EXPECT_EQ(create.CancelButton->accessibleName(), arabic(LagCancel));

  for (const bool internet : {false, true}) {
    SCOPED_TRACE(internet ? "internet" : "local network");
    TfrmJoinConnection join(internet);
    ApplyJoinTexts(lag, join);
    // The server field's caption depends on the form: the code for the Internet form, the IP for
    // the local one.
    const QString server = arabic(internet ? LagCode : LagIP);
    EXPECT_EQ(join.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(join.windowTitle(), arabic(LagJoinGame));
    EXPECT_EQ(join.PasswordEdit->Caption(), arabic(LagPassword));
    EXPECT_EQ(join.PlayerSelectGroup->title(), arabic(LagPlayerSelect));
    EXPECT_EQ(join.ServerEdit->Caption(), server);
    EXPECT_EQ(join.ServerEdit->Edit()->accessibleName(), server);
    EXPECT_EQ(join.JoinButton->text(), arabic(LagJoin));
    EXPECT_EQ(join.CancelButton->text(), arabic(LagCancel));
  }
}

// The dialogs take the application's direction when built, and a later change does not flip them.
// The join dialog built after the direction is restored is left-to-right.
TEST(ConnectionDialogs, FollowARightToLeftApplication) {
  QApplication::setLayoutDirection(Qt::RightToLeft);
  TfrmCreateConnection create;
  TfrmJoinConnection join;
  QApplication::setLayoutDirection(Qt::LeftToRight);
  EXPECT_EQ(create.layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(join.layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(TfrmJoinConnection().layoutDirection(), Qt::LeftToRight);
}

TEST(JoinDialog, TheServerFieldIsTheIPOrInTheInternetFormTheCode) {
  EXPECT_EQ(TfrmJoinConnection(false).ServerEdit->Caption(), QStringLiteral("IP"));
  EXPECT_EQ(TfrmJoinConnection(true).ServerEdit->Caption(), QStringLiteral("Code"));
  EXPECT_TRUE(TfrmJoinConnection(true).Internet());
}

}  // namespace
}  // namespace zelvar

namespace zelvar {
namespace {

// Only the Internet forms ask for the server, and only they hand it back; its caption and hint
// follow the language.
TEST(ConnectionDialogs, TheInternetFormsAskForTheServer) {
  // The local forms hide the server field, and a server set on them is not handed back in the
  // request.
  TfrmCreateConnection lanCreate;
  TfrmJoinConnection lanJoin(false);
  EXPECT_TRUE(lanCreate.RelayEdit->isHidden());
  EXPECT_TRUE(lanJoin.RelayEdit->isHidden());
  lanJoin.SetRelay(QStringLiteral("nats://a:4222"));
  EXPECT_TRUE(lanJoin.Request().Relay.isEmpty());

  TfrmJoinConnection join(true);
  EXPECT_FALSE(join.RelayEdit->isHidden());
  // The Internet form hands back the server list trimmed at both ends, with inner spaces kept.
  join.SetRelay(QStringLiteral("  nats://a:4222, tls://b:4222 "));
  EXPECT_EQ(join.Request().Relay, QStringLiteral("nats://a:4222, tls://b:4222"));

  TLag lag;
  lag.SelectLanguage(LanguageArabic);
  ApplyJoinTexts(lag, join);
  EXPECT_EQ(join.RelayEdit->Caption(), lag.Text(LagInternetServer));
  EXPECT_EQ(join.RelayEdit->Edit()->toolTip(), lag.Text(LagInternetServerHint));

  // ExecuteInternet must show the server field and return what was typed over the stored value.
  WhenUp<TfrmCreateConnection>([](TfrmCreateConnection& dialog) {
    EXPECT_FALSE(dialog.RelayEdit->isHidden());
    EXPECT_EQ(dialog.Relay(), QStringLiteral("nats://stored:4222"));
    dialog.RelayEdit->SetText(QStringLiteral("tls://play.example:4222"));
    PressEnterIn(dialog.PasswordEdit->Edit());
  });
  const std::optional<TCreateRequest> request =
      TfrmCreateConnection::ExecuteInternet(nullptr, [](TfrmCreateConnection& dialog) {
        dialog.SetPassword(QStringLiteral("pw"));
        dialog.SetRelay(QStringLiteral("nats://stored:4222"));
      });
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->Password, QStringLiteral("pw"));
  EXPECT_EQ(request->Relay, QStringLiteral("tls://play.example:4222"));
}

}  // namespace
}  // namespace zelvar
