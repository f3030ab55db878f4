// Both sockets over real loopback connections. Waits end as soon as what is awaited happens; the
// limit only keeps a broken test from hanging.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/uAcgSockets.h"
#include "net/uArClientSocket.h"
#include "net/uArServerSocket.h"

namespace zelvar {
namespace {

// Waits end when their condition holds; this bound only stops a broken test.
constexpr int WaitLimitMs = 20000;
const std::string Delimiter(MessageDelimiter);
const std::string Clear(ClearMarker);
// The same name as the game holds it and as the raw peers see it in the code page.
const std::string ArabicName = "كريم";
const QByteArray ArabicOnTheWire("\xDF\xD1\xED\xE3");

bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, WaitLimitMs); }

std::string Message(const std::string& text) { return text + Delimiter; }

// A master on a port the system chose, writing down what its connections do.
struct TMaster {
  // Open(0) lets the system choose the port, read back through Port().
  TArServerSocket Socket;
  std::vector<TAcgConnection> Connected;
  std::vector<TAcgConnection> Disconnected;
  std::map<TAcgConnection, std::string> Read;

  TMaster() {
    Socket.OnClientConnect = [this](TAcgConnection c) { Connected.push_back(c); };
    Socket.OnClientDisconnect = [this](TAcgConnection c) { Disconnected.push_back(c); };
    // The master's read handler gets text as it arrives, without cutting at the delimiter, so
    // reads are appended per connection.
    Socket.OnClientRead = [this](TAcgConnection c, std::string_view text) { Read[c] += text; };
    EXPECT_TRUE(Socket.Open(0));
  }
};

// A joining player, writing down what its socket raises: "clear" or each message.
struct TPlayer {
  TArClientSocket Socket;
  int Connects = 0;
  int Disconnects = 0;
  std::vector<TAcgSocketError> Errors;
  std::vector<std::string> Events;

  // The connect timeout can be shortened for the test that waits for one.
  explicit TPlayer(int connectTimeoutMs = TArClientSocket::DefaultConnectTimeoutMs)
      : Socket(connectTimeoutMs) {
    Socket.OnConnect = [this] { ++Connects; };
    Socket.OnDisconnect = [this] { ++Disconnects; };
    Socket.OnError = [this](TAcgSocketError error) { Errors.push_back(error); };
    Socket.OnReadString = [this](std::string_view text) { Events.emplace_back(text); };
    Socket.OnClearString = [this] { Events.push_back("clear"); };
  }
  void Join(int port) { Socket.Open("127.0.0.1", port); }
};

// A master and one player joined to it.
struct TTable {
  TMaster Master;
  TPlayer Player;
  TAcgConnection Seat = 0;

  TTable() {
    Player.Join(Master.Socket.Port());
    // Waits until both ends have seen the connection. Seat stays 0 if the master never does.
    EXPECT_TRUE(WaitFor([&] { return Player.Connects == 1 && Master.Connected.size() == 1; }));
    if (!Master.Connected.empty()) Seat = Master.Connected.front();
  }
};

// The other end as plain bytes, to see what really crosses the wire.
struct TRawPeer {
  // One struct serves as either end. Its default constructor listens as a master, and the port
  // constructor connects as a player. Either way, readyRead appends everything to Received.
  QTcpServer Server;
  QTcpSocket* Socket = nullptr;
  QByteArray Received;

  // A master listening on loopback.
  TRawPeer() {
    EXPECT_TRUE(Server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&Server, &QTcpServer::newConnection, &Server,
                     [this] { Watch(Server.nextPendingConnection()); });
  }
  // A player joined to port.
  explicit TRawPeer(int port) {
    // The client socket is parented to the unused server so it is freed along with the peer.
    Watch(new QTcpSocket(&Server));
    Socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    EXPECT_TRUE(WaitFor([&] { return Socket->state() == QAbstractSocket::ConnectedState; }));
  }
  void Watch(QTcpSocket* socket) {
    Socket = socket;
    QObject::connect(Socket, &QTcpSocket::readyRead, &Server,
                     [this] { Received += Socket->readAll(); });
  }
  void Write(const QByteArray& bytes) {
    Socket->write(bytes);
    Socket->flush();
  }
};

TEST(Sockets, MasterAndPlayerGreetEachOther) {
  TTable table;
  EXPECT_TRUE(table.Master.Socket.Active());
  EXPECT_TRUE(table.Player.Socket.Active());
  // The player's SendText adds no delimiter, and the master reads the text as sent.
  table.Player.Socket.SendText("Join;South");
  EXPECT_TRUE(WaitFor([&] { return table.Master.Read[table.Seat] == "Join;South"; }));
  table.Master.Socket.SendText(table.Seat, Message("Welcome;North"));
  EXPECT_TRUE(WaitFor([&] { return !table.Player.Events.empty(); }));
  EXPECT_EQ(table.Player.Events, std::vector<std::string>{"Welcome;North"});
}

TEST(Sockets, ThePlayerCutsTheMastersStreamIntoMessages) {
  struct StreamCase {
    const char* Name;
    std::vector<std::string> Writes;
    std::vector<std::string> Events;
  };
  const StreamCase cases[] = {
      {"two messages in one write", {Message("a") + Message("b")}, {"a", "b"}},
      {"a message over two writes",
       {"Play;", "13" + Delimiter.substr(0, 4), Delimiter.substr(4)},
       {"Play;13"}},
      {"the marker and a message in one write",
       {Message("stale") + Clear + Message("fresh")},
       {"clear", "fresh"}},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTable table;
    for (const std::string& write : c.Writes) {
      table.Master.Socket.SendText(table.Seat, write);
      // Processing events between writes gives each write a chance to leave on its own.
      QCoreApplication::processEvents();
    }
    EXPECT_TRUE(WaitFor([&] { return table.Player.Events.size() >= c.Events.size(); }));
    EXPECT_EQ(table.Player.Events, c.Events);
  }
}

TEST(Sockets, ArabicCrossesTheWireInWindows1256) {
  TMaster master;
  TRawPeer rawPlayer(master.Socket.Port());
  ASSERT_TRUE(WaitFor([&] { return master.Connected.size() == 1; }));
  master.Socket.SendText(master.Connected.front(), Message(ArabicName));
  // The master's bytes on the wire must be exactly the code-page bytes followed by the delimiter.
  const QByteArray expected = ArabicOnTheWire + QByteArray::fromStdString(Delimiter);
  EXPECT_TRUE(WaitFor([&] { return rawPlayer.Received.size() >= expected.size(); }));
  EXPECT_EQ(rawPlayer.Received, expected);
  rawPlayer.Write(ArabicOnTheWire);
  EXPECT_TRUE(WaitFor([&] { return master.Read[master.Connected.front()] == ArabicName; }));

  TRawPeer rawMaster;
  TPlayer player;
  player.Join(rawMaster.Server.serverPort());
  ASSERT_TRUE(WaitFor([&] { return player.Connects == 1 && rawMaster.Socket; }));
  // Both directions are checked, raw player then raw master; the player sends no delimiter.
  player.Socket.SendText(ArabicName);
  EXPECT_TRUE(WaitFor([&] { return rawMaster.Received.size() >= ArabicOnTheWire.size(); }));
  EXPECT_EQ(rawMaster.Received, ArabicOnTheWire);
  rawMaster.Write(expected);
  EXPECT_TRUE(WaitFor([&] { return !player.Events.empty(); }));
  EXPECT_EQ(player.Events, std::vector<std::string>{ArabicName});
}

TEST(Sockets, APlayerSentTooMuchWithoutAnEndDisconnects) {
  TTable table;
  // The player first raises "ok", then drops the connection once the unterminated tail passes the
  // bound, and the master sees it leave.
  table.Master.Socket.SendText(table.Seat, Message("ok") + std::string(MaxPendingText + 1, 'x'));
  EXPECT_TRUE(WaitFor([&] { return table.Player.Disconnects == 1; }));
  EXPECT_FALSE(table.Player.Socket.Active());
  EXPECT_EQ(table.Player.Events, std::vector<std::string>{"ok"});
  EXPECT_TRUE(WaitFor([&] { return table.Master.Disconnected.size() == 1; }));
}

TEST(Sockets, AJoinThatFindsNoMasterFails) {
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  // A port that was just listened on and then closed should refuse connections.
  const int closedPort = probe.serverPort();
  probe.close();
  struct JoinCase {
    const char* Name;
    int Port;
    TAcgSocketError Error;
  };
  const JoinCase cases[] = {
      {"a closed port", closedPort, TAcgSocketError::Refused},
      {"no port at all", 70000, TAcgSocketError::Other},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPlayer player;
    player.Join(c.Port);
    EXPECT_TRUE(WaitFor([&] { return !player.Errors.empty(); }));
    EXPECT_EQ(player.Errors, std::vector<TAcgSocketError>{c.Error});
    EXPECT_EQ(player.Connects, 0);
    EXPECT_FALSE(player.Socket.Active());
  }
}

TEST(Sockets, AJoinTheMasterNeverAnswersTimesOut) {
  // A listener whose queue is full drops the next connection's first packet, so that connection
  // hears nothing at all.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  // Backlog 0, and never accept, so the filler connection takes the listener's queue.
  ASSERT_EQ(::listen(listener, 0), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const int port = ntohs(address.sin_port);
  QTcpSocket filler;
  filler.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  ASSERT_TRUE(WaitFor([&] { return filler.state() == QAbstractSocket::ConnectedState; }));

  // A 100 ms connect timeout keeps the expected TimedOut quick.
  TPlayer player(100);
  player.Join(port);
  EXPECT_TRUE(WaitFor([&] { return !player.Errors.empty(); }));
  EXPECT_EQ(player.Errors, std::vector<TAcgSocketError>{TAcgSocketError::TimedOut});
  EXPECT_FALSE(player.Socket.Active());
  ::close(listener);
}

TEST(Sockets, APlayerLeavingIsReportedOnceAndItsOwnCloseRaisesNothing) {
  TTable table;
  // The player's own Close raises nothing on itself, and the master reports the leave once.
  table.Player.Socket.Close();
  EXPECT_FALSE(table.Player.Socket.Active());
  EXPECT_TRUE(WaitFor([&] { return table.Master.Disconnected.size() == 1; }));
  // A second player's arrival shows the master has handled everything before it.
  TPlayer second;
  second.Join(table.Master.Socket.Port());
  EXPECT_TRUE(WaitFor([&] { return table.Master.Connected.size() == 2; }));
  EXPECT_EQ(table.Master.Disconnected, std::vector<TAcgConnection>{table.Seat});
  // The newcomer gets a connection value different from the one that left.
  EXPECT_NE(table.Master.Connected.back(), table.Seat);
  EXPECT_EQ(table.Player.Disconnects, 0);
}

TEST(Sockets, ClosingTheMasterRaisesNothingThereAndDisconnectsThePlayer) {
  TTable table;
  table.Master.Socket.Close();
  EXPECT_FALSE(table.Master.Socket.Active());
  // A closed master reports port 0 and raises no disconnect for its players, while the player sees
  // the drop without an error.
  EXPECT_EQ(table.Master.Socket.Port(), 0);
  EXPECT_TRUE(WaitFor([&] { return table.Player.Disconnects == 1; }));
  EXPECT_TRUE(table.Master.Disconnected.empty());
  EXPECT_TRUE(table.Player.Errors.empty());
}

TEST(Sockets, DisconnectingAPlayerIsReportedOnce) {
  TTable table;
  table.Master.Socket.Disconnect(table.Seat);
  // Disconnecting the same connection twice must still be reported only once.
  table.Master.Socket.Disconnect(table.Seat);
  EXPECT_TRUE(WaitFor([&] { return table.Player.Disconnects == 1; }));
  EXPECT_TRUE(WaitFor([&] { return !table.Master.Disconnected.empty(); }));
  TPlayer second;
  second.Join(table.Master.Socket.Port());
  EXPECT_TRUE(WaitFor([&] { return table.Master.Connected.size() == 2; }));
  EXPECT_EQ(table.Master.Disconnected, std::vector<TAcgConnection>{table.Seat});
}

// Closing from inside a handler: the master in its read handler, the player after the first of two
// messages (so "second" is never raised), and the master dropping a connection within its connect
// handler.
TEST(Sockets, HandlersMayCloseTheirOwnSocket) {
  {
    TTable table;
    table.Master.Socket.OnClientRead = [&](TAcgConnection, std::string_view) {
      table.Master.Socket.Close();
    };
    table.Player.Socket.SendText("Hello");
    EXPECT_TRUE(WaitFor([&] { return table.Player.Disconnects == 1; }));
    EXPECT_TRUE(table.Master.Disconnected.empty());
  }
  {
    TTable table;
    table.Player.Socket.OnReadString = [&](std::string_view text) {
      table.Player.Events.emplace_back(text);
      table.Player.Socket.Close();
    };
    table.Master.Socket.SendText(table.Seat, Message("first") + Message("second"));
    EXPECT_TRUE(WaitFor([&] { return table.Master.Disconnected.size() == 1; }));
    EXPECT_EQ(table.Player.Events, std::vector<std::string>{"first"});
    EXPECT_EQ(table.Player.Disconnects, 0);
  }
  {
    TMaster master;
    master.Socket.OnClientConnect = [&](TAcgConnection connection) {
      master.Connected.push_back(connection);
      master.Socket.Disconnect(connection);
    };
    TPlayer player;
    player.Join(master.Socket.Port());
    EXPECT_TRUE(WaitFor([&] { return master.Disconnected.size() == 1; }));
    EXPECT_EQ(master.Disconnected, master.Connected);
  }
}

TEST(Sockets, APlayerThatReadsNothingIsDisconnected) {
  TMaster master;
  TRawPeer rawPlayer(master.Socket.Port());
  // Qt itself would read on without end; this player takes one byte and no more.
  rawPlayer.Socket->setReadBufferSize(1);
  QObject::disconnect(rawPlayer.Socket, &QTcpSocket::readyRead, nullptr, nullptr);
  ASSERT_TRUE(WaitFor([&] { return master.Connected.size() == 1; }));
  // Each chunk is 1 MiB, up to 64 of them, sent until the master gives up on a player that never
  // drains them.
  const std::string chunk(1 << 20, 'x');
  for (int sent = 0; sent < 64 && master.Disconnected.empty(); ++sent) {
    master.Socket.SendText(master.Connected.front(), chunk);
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(WaitFor([&] { return master.Disconnected.size() == 1; }));
}

TEST(Sockets, AMasterNeedsAFreePortAndTellsItsAddress) {
  TMaster master;
  EXPECT_GT(master.Socket.Port(), 0);
  TArServerSocket second;
  // A taken port and an out-of-range port both fail and leave the socket inactive.
  EXPECT_FALSE(second.Open(master.Socket.Port()));
  EXPECT_FALSE(second.Active());
  EXPECT_FALSE(second.Open(70000));
  // The master's reported local address must parse as IPv4.
  const QHostAddress address(QString::fromStdString(master.Socket.LocalAddress()));
  EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol);
}

}  // namespace
}  // namespace zelvar
