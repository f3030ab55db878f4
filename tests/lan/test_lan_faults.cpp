// Network play when things go wrong, over real loopback sockets: a remote player killed while the
// master waits for its bid or its cut, a silent connection and a fourth one, a player that reads
// nothing, and a master that dies or floods its player. The game always goes on, with the
// computer in a seat nobody plays any more.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <QTcpServer>
#include <sstream>
#include <string>

#include "LanFixtures.h"
#include "core/uAcgPairs.h"
#include "core/uAcgSockets.h"
#include "net/uArClientSocket.h"

namespace zelvar {
namespace {

using namespace test;
using sim::TSimGame;
using sim::TSimLan;

const std::string Delimiter(MessageDelimiter);

// A remote player's link that can die at any moment: its socket goes without a word, as when the
// player's program is killed, and the player hears nothing more.
class TKillableSocket final : public TAcgClientSocket {
 public:
  // Dies on receiving the first message for which this answers true.
  std::function<bool(std::string_view text)> DiesOn;

  void Open(const std::string& address, int port) override {
    FLink.OnConnect = [this] { Raise(OnConnect); };
    FLink.OnDisconnect = [this] { Raise(OnDisconnect); };
    FLink.OnClearString = [this] { Raise(OnClearString); };
    FLink.OnError = [this](TAcgSocketError error) {
      if (!FDead && OnError) OnError(error);
    };
    FLink.OnReadString = [this](std::string_view text) {
      if (!FDead && DiesOn && DiesOn(text)) Kill();
      if (!FDead && OnReadString) OnReadString(text);
    };
    FLink.Open(address, port);
  }
  void Close() override { FLink.Close(); }
  bool Active() const override { return FLink.Active(); }
  void SendText(std::string_view text) override {
    if (!FDead) FLink.SendText(text);
  }

  void Kill() {
    FDead = true;
    FLink.Close();
  }
  bool Dead() const { return FDead; }

 private:
  void Raise(const std::function<void()>& event) const {
    if (!FDead && event) event();
  }

  TArClientSocket FLink;
  bool FDead = false;
};

bool LogHas(const TAcgManager& m, const std::string& start) {
  return std::any_of(m.AllLog.begin(), m.AllLog.end(), [&start](const auto& line) {
    return std::string_view(line).starts_with(start);
  });
}

struct TKillCase {
  const char* Stage;
  TSimGame Game;
  bool AtQuestion;  // else at the cut
};

TEST(LanFaults, APlayerKilledMidBidOrMidCutIsReplacedByTheComputer) {
  const TKillCase cases[] = {
      {"a Tarneeb 41 bid", TSimGame::Tarneeb41, true},
      {"a bid of the 63 auction", TSimGame::Tarneeb63, true},
      {"a Trex kingdom", TSimGame::Trex, true},
      {"a Trex cut", TSimGame::TrexCompany, false},
      {"a Tarneeb cut", TSimGame::Tarneeb41Company, false},
  };
  for (const TKillCase& c : cases) {
    SCOPED_TRACE(c.Stage);
    TKillableSocket* link = nullptr;
    sim::TSimLanSockets sockets = sim::LoopbackSockets();
    sockets.Client = [&link] {
      auto socket = std::make_unique<TKillableSocket>();
      link = socket.get();
      return socket;
    };
    std::ostringstream trace;
    TSimLan lan(Options(c.Game), 1, sockets, trace);
    lan.Connect(FirstPort());
    StepToTheEnd(lan);
    TAcgManager& master = lan.Master();
    const TAcgSeat seat = lan.Client(0).Manager.OwnSeat();
    ASSERT_TRUE(master.IsRemoteSeat(seat));
    lan.PlayMatches(1);
    if (c.AtQuestion) {
      // Killed before it can answer: the master has asked and waits.
      bool asked = false;
      link->DiesOn = [&](std::string_view text) {
        if (text.find(MakePair(keys::Choice, keys::Yes)) == std::string_view::npos) return false;
        asked = master.AskedSeat() == seat;
        return true;
      };
      StepUntil(lan, [&] { return link->Dead(); });
      EXPECT_TRUE(asked);
    } else {
      StepUntil(lan, [&] { return master.Turns().WaitingCutter() == seat; });
      ASSERT_EQ(master.Turns().WaitingCutter(), seat);
      link->Kill();
    }
    ASSERT_TRUE(link->Dead()) << "the stage was never reached";
    PumpUntil([&] { return lan.MatchOver(); });
    EXPECT_FALSE(master.IsRemoteSeat(seat));
    EXPECT_TRUE(LogHas(master, "Remote player left - "));
    EXPECT_EQ(lan.Result().Matches, 1);
    EXPECT_TRUE(lan.Client(0).Manager.IsClient()) << "a killed player hears nothing";
  }
}

// The other end as plain bytes.
struct TRawPeer {
  QTcpSocket Socket;
  QByteArray Received;

  explicit TRawPeer(int port) {
    QObject::connect(&Socket, &QTcpSocket::readyRead, [this] { Received += Socket.readAll(); });
    Socket.connectToHost("127.0.0.1", static_cast<quint16>(port));
    PumpUntil([this] { return Socket.state() == QAbstractSocket::ConnectedState; });
  }
  void Send(const std::string& text) {
    Socket.write(text.data(), static_cast<qint64>(text.size()));
    Socket.flush();
  }
};

int ConnectedSlots(const TAcgManager& master) {
  const auto& held = MasterOf(master)->Clients;
  return static_cast<int>(
      std::count_if(held.begin() + 1, held.end(), [](const TAcgClient& c) { return c.Connected; }));
}

std::string JoinRequest(const TAcgManager& master, char seatDigit) {
  return "Zelvar_ZizuRerer=01;03=" + WirePassword(master.Network.Password()) + "55" + seatDigit +
         ";";
}

TEST(LanFaults, IdleConnectionsAreClosedAFourthIsToldTheTableIsFullAndAPlayerThenJoins) {
  std::ostringstream trace;
  TSimLan lan(Options(TSimGame::Tarneeb63), 1, sim::LoopbackSockets(), trace);
  lan.Connect(FirstPort());
  StepToTheEnd(lan);
  TAcgManager& master = lan.Master();
  master.Network.GreetingLimit = 300;
  master.Network.SeatLimit = 600;
  const int port = master.Network.Port;
  // One says nothing, one greets and asks for no seat: together with the seated player they
  // hold every slot.
  TRawPeer silent(port);
  TRawPeer greeter(port);
  greeter.Send("Zelvar_ZizuRerer=01;");
  PumpUntil([&] { return ConnectedSlots(master) == 3 && greeter.Received.contains("Zelvar"); });

  // North is free and the password right, but there is no slot: the player is told and let go.
  TRawPeer fourth(port);
  fourth.Send(JoinRequest(master, '4'));
  PumpUntil([&] { return fourth.Socket.state() == QAbstractSocket::UnconnectedState; });
  EXPECT_TRUE(fourth.Received.startsWith("70=1;56=01;" + Delimiter)) << fourth.Received.data();
  EXPECT_FALSE(master.IsRemoteSeat(scNorth));

  // Past their limits the silent one goes without a word, the greeter told why.
  PumpUntil([&] { return silent.Socket.state() == QAbstractSocket::UnconnectedState; });
  EXPECT_FALSE(silent.Received.contains("56=01;")) << "only the match block reached it";
  PumpUntil([&] { return greeter.Socket.state() == QAbstractSocket::UnconnectedState; });
  EXPECT_TRUE(greeter.Received.contains("70=4;56=01;")) << greeter.Received.data();
  PumpUntil([&] { return ConnectedSlots(master) == 1; });
  EXPECT_TRUE(master.IsRemoteSeat(lan.Client(0).Manager.OwnSeat()))
      << "a seated player who stays silent keeps the seat";

  TRawPeer late(port);
  late.Send(JoinRequest(master, '4'));
  PumpUntil([&] { return master.IsRemoteSeat(scNorth); });
  PumpUntil([&] { return late.Received.contains("37=4;"); });
}

TEST(LanFaults, AMasterThatNeverAnswersIsGivenUpAndThePlayerMayTryAgain) {
  QTcpServer mute;
  ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
  sim::TSimLanClient player(3);
  player.Sockets = sim::LoopbackSockets().Client;
  TAcgManager& m = player.Manager;
  m.Network.AnswerLimit = 200;
  m.Network.Port = mute.serverPort();
  m.Network.JoinSeat = scNorth;
  m.SetTypeConnection(tcClient);
  PumpUntil([&] { return !m.IsClient(); });
  EXPECT_EQ(player.Messages, std::vector<std::string>{"The host does not answer; try again"});
  EXPECT_EQ(m.OwnSeat(), 0);

  // The next try reaches a real master.
  std::ostringstream trace;
  TSimLan lan(Options(TSimGame::Trex), 1, sim::LoopbackSockets(), trace);
  lan.Connect(FirstPort() + 3);
  StepToTheEnd(lan);
  m.Network.Port = lan.Master().Network.Port;
  m.SetTypeConnection(tcClient);
  PumpUntil([&] { return m.OwnSeat() != 0; });
}

class LanSeatedPeer : public SeatedPeerTest {};

TEST_F(LanSeatedPeer, APlayerThatReadsNothingIsDroppedAndTheComputerPlaysItsSeat) {
  // It takes what the kernel holds for it and no more, and asks for the whole table again and
  // again: the master would hold every copy for it if it did not drop it.
  peer.setReadBufferSize(1);
  std::string burst;
  for (int n = 0; n < 64; ++n) burst += MakePair(keys::RefreshMe, keys::Yes);
  const std::size_t table = MasterOf(m)->BuildSeatText(scEast).size();
  std::size_t asked = 0;
  for (int n = 0; n < 2000 && m.IsRemoteSeat(scEast); ++n) {
    Send(burst);
    asked += 64 * table;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  ASSERT_FALSE(m.IsRemoteSeat(scEast)) << "asked for " << asked << " bytes";
  EXPECT_LT(asked, std::size_t{64} << 20) << "dropped soon after the bound";
  EXPECT_EQ(m.GetTrickCards().Count, 1) << "the computer took East's turn";
  EXPECT_EQ(m.Turns().WaitingSeat(), scSouth);
}

// A person who has the bid dialog open and has not answered yet.
struct ThinkingHost : TestHost {
  std::unique_ptr<TAcgClientSocket> NewClientSocket() override {
    return std::make_unique<TArClientSocket>();
  }
  void ShowIndexPlay(bool, int, const std::string&, bool, TAcgAnswer answer) override {
    Pending = std::move(answer);
  }
  TAcgAnswer Pending;
};

// What a master sends East while the seats bid.
std::string BiddingTable() {
  TestHost host;
  TAcgManager master{host};
  master.SetTypePlay(tpTarneeb);
  DealByHolders(master.Cards, DealtHolders);
  master.LevelDraw = ldSelect;
  master.CurrentSeat = master.FirstSeat = scEast;
  return TAcgMasterRole(master).BuildSeatText(scEast);
}

// A master that is only bytes: it seats the player who joins and asks for its bid.
struct TRawMaster {
  QTcpServer Server;
  QTcpSocket* Link = nullptr;
  QByteArray Received;

  explicit TRawMaster(TAcgManager& client) {
    EXPECT_TRUE(Server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&Server, &QTcpServer::newConnection, [this] {
      Link = Server.nextPendingConnection();
      QObject::connect(Link, &QTcpSocket::readyRead, [this] { Received += Link->readAll(); });
    });
    client.StateConnection = scNetwork;
    client.Network.Port = Server.serverPort();
    client.Network.SetServerIP("127.0.0.1");
    client.Network.JoinSeat = scEast;
    client.SetTypeConnection(tcClient);
    PumpUntil([this] { return Received.contains("Zelvar_ZizuRerer=01;"); });
    Send("Zelvar_ZizuRerer=01;" + Delimiter);
    PumpUntil([this] { return Received.contains("03="); });
    Send("37=1;" + Delimiter + BiddingTable() + Delimiter + "40=01;" + Delimiter);
    Received.clear();
  }
  void Send(const std::string& text) {
    Link->write(text.data(), static_cast<qint64>(text.size()));
    Link->flush();
  }
  // What the system does to the connections of a program that is killed; with linger off the
  // peer hears a reset rather than an orderly close.
  void Die() {
    const linger reset{1, 0};
    ::setsockopt(static_cast<int>(Link->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset,
                 sizeof(reset));
    Link->abort();
  }
};

TEST(LanFaults, AMasterThatDiesOrFloodsLeavesThePlayerOnTheStartPage) {
  struct TFault {
    const char* Name;
    std::function<void(TRawMaster&)> Strike;
  };
  const TFault faults[] = {
      {"killed", [](TRawMaster& master) { master.Die(); }},
      {"ten megabytes without a delimiter",
       [](TRawMaster& master) { master.Send(std::string(10u << 20, 'x')); }},
  };
  const sim::TSimLanSockets sockets = sim::LoopbackSockets();
  for (const TFault& fault : faults) {
    SCOPED_TRACE(fault.Name);
    ThinkingHost host;
    TAcgManager client{host};
    TRawMaster master(client);
    PumpUntil([&host] { return host.Pending != nullptr; });
    ASSERT_NE(client.OwnSeat(), 0);
    fault.Strike(master);
    PumpUntil([&client] { return !client.IsClient(); });
    EXPECT_EQ(host.Messages, std::vector<std::string>{host.Text(TAcgText::MasterLeft)});
    EXPECT_EQ(client.TypePlay(), tpStandard);
    EXPECT_EQ(client.OwnSeat(), 0);
    // The person answers the dialog the lost master had opened: nothing is sent, nothing breaks.
    host.Pending(3);
    PumpAWhile();
    EXPECT_FALSE(master.Received.contains("40=")) << "no answer reaches a master that left";
  }
}

}  // namespace
}  // namespace zelvar
