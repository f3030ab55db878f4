// The Internet menus as a person meets them: what the forms ask for, what they say when the
// server or the code is missing, and a game hosted through a real relay on loopback.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>

#include "controls/uArLabelEdit.h"
#include "dialogs/uAcgMessage.h"
#include "internet/NatsServers.h"
#include "internet/uArGameCode.h"
#include "net/uCreateConnection.h"
#include "net/uJoinConnection.h"
#include "shell/uMain.h"

namespace zelvar {
namespace {

class InternetMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings store(QStringLiteral("ZKV"), QStringLiteral("Zude Zidez"));
    store.clear();
    store.sync();
    window = std::make_unique<TfrmMain>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->StartUpDone(), 5000);
  }

  // Hands each modal dialog that comes up to act, once, until act has seen them all; a message
  // is read and closed.
  void Answer(std::function<void(QWidget*)> act) {
    QObject::connect(&watcher, &QTimer::timeout, [this, act] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible() || modal == seen) return;
      seen = modal;
      if (auto* message = qobject_cast<TfrmAcgMessage*>(modal)) {
        messages << message->TextLabel()->text();
        message->close();
        return;
      }
      act(modal);
    });
    watcher.start(5);
  }

  std::unique_ptr<TfrmMain> window;
  QTimer watcher;
  QWidget* seen = nullptr;
  QStringList messages;
};

QString ACode() { return QString::fromStdString(GameCodeOf(*PublicKeyOf(NewSecret()))); }

// Each form says what is missing and comes back, until the person gives up.
TEST_F(InternetMenus, AJoinWithoutACodeOrAServerIsExplainedAndNothingIsJoined) {
  int forms = 0;
  const QString code = ACode();
  Answer([&](QWidget* modal) {
    auto* join = qobject_cast<TfrmJoinConnection*>(modal);
    ASSERT_NE(join, nullptr);
    EXPECT_TRUE(join->Internet());
    ++forms;
    if (forms == 1) {
      join->ServerEdit->SetText(QStringLiteral("not a code"));
      join->RelayEdit->SetText(QStringLiteral("nats://127.0.0.1:4222"));
    } else if (forms == 2) {
      // Typed as a person reads it out: lower case, without the dashes.
      join->ServerEdit->SetText(code.toLower().remove(QLatin1Char('-')));
      join->RelayEdit->SetText(QString());
    }
    (forms < 3 ? join->JoinButton : join->CancelButton)->click();
  });
  window->JoinWebGame();
  EXPECT_EQ(forms, 3);
  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("not a game code"))) << messages[0].toStdString();
  EXPECT_TRUE(messages[1].contains(QStringLiteral("nats://"))) << messages[1].toStdString();
  EXPECT_EQ(window->Manager().TypeConnection(), tcNone);
}

TEST_F(InternetMenus, CreatingWithoutAServerIsExplained) {
  int forms = 0;
  Answer([&](QWidget* modal) {
    auto* create = qobject_cast<TfrmCreateConnection*>(modal);
    ASSERT_NE(create, nullptr);
    EXPECT_FALSE(create->RelayEdit->isHidden());
    ++forms;
    (forms == 1 ? create->CreateButton : create->CancelButton)->click();
  });
  window->CreateWebGame();
  EXPECT_EQ(forms, 2);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(window->Manager().TypeConnection(), tcNone);
}

// Hosting through a relay on loopback: the code is the host's own, kept for the next game, and
// the copy item puts it on the clipboard.
TEST_F(InternetMenus, AGameHostedThroughTheRelayShowsItsCodeAndKeepsIt) {
  test::TNatsServer server;
  Answer([&](QWidget* modal) {
    auto* create = qobject_cast<TfrmCreateConnection*>(modal);
    ASSERT_NE(create, nullptr);
    create->RelayEdit->SetText(QString::fromStdString(server.Url()));
    create->CreateButton->click();
  });
  TAcgManager& m = window->Manager();
  window->CreateWebGame();
  ASSERT_TRUE(m.IsMaster());
  const std::string code = m.LocalAddress();
  EXPECT_TRUE(IsGameCode(code)) << code;
  EXPECT_TRUE(window->MenuItem(QStringLiteral("CopyCodeWebMenu"))->isEnabled());
  window->MenuItem(QStringLiteral("CopyCodeWebMenu"))->trigger();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), code);

  window->MenuItem(QStringLiteral("CreateWebMenu"))->trigger();  // Close Games
  EXPECT_EQ(m.TypeConnection(), tcNone);
  seen = nullptr;
  window->CreateWebGame();
  EXPECT_EQ(m.LocalAddress(), code) << "friends keep the code from one evening to the next";
  m.CloseConnection();
}

}  // namespace
}  // namespace zelvar
