// What the network-play tests share: ports of their own, a pump of the sockets that fails a test
// when the network stalls, and a master whose East is a raw peer that may send anything at all.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpSocket>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "net/uArServerSocket.h"
#include "protocol/uAcgWireRole.h"
#include "sim/uSimLan.h"
#include "support/Fixtures.h"
#include "support/TestHost.h"
#include "tarneeb/uAcgTarneeb.h"

namespace zelvar::test {

// Ports of this process only, so that test programs run side by side do not meet.
inline int FirstPort() { return 23000 + static_cast<int>(getpid() % 4000) * 5; }

inline sim::TSimOptions Options(sim::TSimGame game) {
  sim::TSimOptions options;
  options.Game = game;
  options.NilGuids = true;
  return options;
}

// Runs the sockets until done answers true, failing the test if the network stays silent.
inline void PumpUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the network stalled";
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

// Lets what is on the way arrive.
inline void PumpAWhile() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
  PumpUntil([until] { return std::chrono::steady_clock::now() > until; });
}

// Runs the table's steps, the sockets working between them, until done answers true or no step
// is left.
inline void StepUntil(sim::TSimLan& lan, const std::function<bool()>& done) {
  PumpUntil([&] { return done() || !lan.Step(); });
}
inline void StepToTheEnd(sim::TSimLan& lan) {
  StepUntil(lan, [] { return false; });
}

// A Tarneeb deal in play whose East is a seated player that writes its own messages; the master
// waits for East's card.
class SeatedPeerTest : public ::testing::Test {
 protected:
  struct NetHost : TestHost {
    std::unique_ptr<TAcgServerSocket> NewServerSocket() override {
      return std::make_unique<TArServerSocket>();
    }
  };

  void SetUp() override {
    SetRandomState(0);
    game.SetManager(&m);
    m.SetTypePlay(tpTarneeb);
    DealByHolders(m.Cards, DealtHolders);
    m.LevelDraw = ldPlay;
    m.CurrentSeat = m.FirstSeat = scEast;
    m.TrumpSuit = SuitHeart;
    for (int port = FirstPort() + 2; port < FirstPort() + 5 && !m.IsMaster(); ++port) {
      m.Network.Port = port;
      m.SetTypeConnection(tcMaster);
    }
    ASSERT_TRUE(m.IsMaster());
    peer.connectToHost("127.0.0.1", static_cast<quint16>(m.Network.Port));
    PumpUntil([this] { return peer.state() == QAbstractSocket::ConnectedState; });
    Send("Zelvar_ZizuRerer=01;03=52846551;");
    PumpUntil([this] { return m.IsRemoteSeat(scEast); });
    m.Turns().Run([this] { m.Turns().PlayOn(); });
    ASSERT_EQ(m.Turns().WaitingSeat(), scEast);
  }

  void Send(const std::string& text) {
    peer.write(text.data(), static_cast<qint64>(text.size()));
    peer.flush();
  }
  // Where the peer's table shows the card.
  int ViewOf(int index) const {
    const auto order = MasterOf(m)->ViewOrder(scEast);
    return static_cast<int>(std::find(order.begin() + 1, order.end(), index) - order.begin());
  }
  int FirstCardOf(TAcgSeat seat) const {
    for (int i = 1; i <= CardsInDeck; ++i) {
      if (m.Cards[i].State == seat) return i;
    }
    return 0;
  }

  // The application object comes before any socket.
  const sim::TSimLanSockets sockets = sim::LoopbackSockets();
  NetHost host;
  TAcgManager m{host};
  TAcgTarneeb game;
  QTcpSocket peer;
};

}  // namespace zelvar::test
