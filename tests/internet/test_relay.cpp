// The Internet sockets through a real relay: a nats-server of the test's own on loopback.
#include <gtest/gtest.h>

#include <sstream>

#include "NatsServers.h"
#include "RelayFixtures.h"
#include "internet/uArInternetClientSocket.h"
#include "internet/uArInternetServerSocket.h"
#include "internet/uArSessions.h"
#include "protocol/uAcgCodePage.h"

namespace zelvar {
namespace {

using sim::TSimGame;
using sim::TSimLan;
using test::PumpFor;
using test::PumpUntil;
using test::RelaySettings;

// One master socket and one client socket, and what each has heard.
class RelaySockets : public ::testing::Test {
 protected:
  // SetUp hooks every callback into the fixture's fields before anything opens, so no event raised
  // during Open or Join goes unrecorded. If the master cannot open, the assertion stops the test
  // and prints Problem().
  void SetUp() override {
    master.OnClientConnect = [this](TAcgConnection c) { connected.push_back(c); };
    master.OnClientDisconnect = [this](TAcgConnection c) { disconnected.push_back(c); };
    master.OnClientRead = [this](TAcgConnection, std::string_view text) { read += text; };
    client.OnConnect = [this] { ++connects; };
    client.OnDisconnect = [this] { ++disconnects; };
    client.OnError = [this](TAcgSocketError e) { errors.push_back(e); };
    client.OnReadString = [this](std::string_view text) { messages.emplace_back(text); };
    client.OnClearString = [this] { ++clears; };
    ASSERT_TRUE(master.Open(0)) << master.Problem();
  }
  // The client dials the master's LocalAddress, which serves as the game code. Join waits for
  // exactly one connect on each side, so a second Join in one test needs the counters reset first.
  void Join() {
    client.Open(master.LocalAddress(), 0);
    PumpUntil([this] { return connects == 1 && connected.size() == 1; });
  }

  // Members are built in declaration order, so the server exists before the settings read its Url.
  // It is also destroyed after both sockets.
  test::TNatsServer server;
  // The application comes before any socket.
  TArInternetSettings masterSettings = RelaySettings({server.Url()});
  TArInternetSettings clientSettings = RelaySettings({server.Url()});
  // Each socket is built from settings initialised just above it, so a test that changes
  // clientSettings must do so before building a socket of its own.
  TArInternetServerSocket master{masterSettings};
  TArInternetClientSocket client{clientSettings};
  std::vector<TAcgConnection> connected, disconnected;
  std::string read;
  int connects = 0, disconnects = 0, clears = 0;
  std::vector<TAcgSocketError> errors;
  std::vector<std::string> messages;
};

// The address is already a code in parsed form, so parsing it gives it back unchanged.
TEST_F(RelaySockets, TheMasterShowsItsCodeAndKnowsTheClientByItsKey) {
  EXPECT_EQ(ParseGameCode(master.LocalAddress()), master.LocalAddress());
  Join();
  EXPECT_EQ(master.PeerKey(connected[0]), client.PublicKey());
  // An id that no connection holds gives an empty key rather than a failure.
  EXPECT_TRUE(master.PeerKey(connected[0] + 1).empty());
}

TEST_F(RelaySockets, TextsOfAnySizeArriveWholeAndInTheWiresCodePage) {
  Join();
  const std::string arabic = "ليلى";
  client.SendText("Zelvar_ZizuRerer=01;17=" + arabic + ";");
  PumpUntil([this] { return !read.empty(); });
  EXPECT_EQ(read, "Zelvar_ZizuRerer=01;17=" + arabic + ";");
  // Longer than several envelopes, then the clear marker and one more message.
  const std::string history(5 * MaxEnvelopeBytes, '7');
  const std::string d(MessageDelimiter);
  // The delimiters split this one send into two messages: "32=1;" and the history.
  master.SendText(connected[0], "32=1;" + d + history + d);
  // The marker, sent on its own without a delimiter, raises OnClearString once and adds no
  // message.
  master.SendText(connected[0], std::string(ClearMarker));
  master.SendText(connected[0], "19=" + arabic + ";" + d);
  PumpUntil([this] { return messages.size() == 3; });
  EXPECT_EQ(messages, (std::vector<std::string>{"32=1;", history, "19=" + arabic + ";"}));
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(master.Counters().AllDropped() + client.Counters().AllDropped(), 0u);
}

TEST_F(RelaySockets, EitherSideClosingIsHeardByTheOtherOnce) {
  struct TCase {
    const char* Who;
    bool MasterCloses;
  };
  // Both cases share one fixture, so the lists and counters are reset and index 0 always means
  // this round's connection.
  for (const TCase c : {TCase{"the master disconnects", true}, TCase{"the client closes", false}}) {
    SCOPED_TRACE(c.Who);
    connected.clear();
    disconnected.clear();
    connects = disconnects = 0;
    Join();
    if (c.MasterCloses)
      master.Disconnect(connected[0]);
    else
      client.Close();
    PumpUntil([this] { return disconnected.size() == 1; });
    EXPECT_EQ(disconnected[0], connected[0]);
    // Only the master's Disconnect makes the client raise OnDisconnect; after Close() the client
    // stays silent.
    if (c.MasterCloses) PumpUntil([this] { return disconnects == 1; });
    // Three heartbeats of extra pumping give any late or duplicate event time to show before the
    // counts are checked.
    PumpFor(std::chrono::milliseconds(3 * test::HeartbeatMs));
    EXPECT_EQ(disconnected.size(), 1u);
    EXPECT_EQ(disconnects, c.MasterCloses ? 1 : 0) << "Close() raises nothing";
    EXPECT_FALSE(client.Active());
  }
}

// The relay goes away and comes back: the client makes a new session and says OnConnect again;
// the master hears the old connection go and a new one come with the same key.
TEST_F(RelaySockets, AfterADropTheClientComesBackAsANewConnectionWithTheSameKey) {
  Join();
  server.Kill();
  // The relay stays down for 200 ms, long enough for both sockets to notice the loss before it
  // returns.
  PumpFor(std::chrono::milliseconds(200));
  server.Start();
  PumpUntil([this] { return connects == 2 && connected.size() == 2; });
  PumpUntil([this] { return disconnected.size() == 1; });
  EXPECT_EQ(disconnected[0], connected[0]);
  EXPECT_NE(connected[1], connected[0]);
  EXPECT_EQ(master.PeerKey(connected[1]), client.PublicKey());
  // The client raises no OnDisconnect for the drop; it only connects again.
  EXPECT_EQ(disconnects, 0);
  client.SendText("13=1;");
  PumpUntil([this] { return read == "13=1;"; });
}

TEST_F(RelaySockets, AClientGivesUpWhenTheRelayStaysAway) {
  // A give-up time of 1000 ms means the impatient socket stops retrying and raises OnDisconnect
  // once the relay stays away that long.
  clientSettings.GiveUpMs = 1000;
  TArInternetClientSocket impatient{clientSettings};
  impatient.OnConnect = [this] { ++connects; };
  impatient.OnDisconnect = [this] { ++disconnects; };
  impatient.Open(master.LocalAddress(), 0);
  PumpUntil([this] { return connects == 1; });
  server.Kill();
  PumpUntil([this] { return disconnects == 1; });
  EXPECT_FALSE(impatient.Active());
  EXPECT_EQ(connects, 1);
}

TEST_F(RelaySockets, AJoinFailsForEachReasonWithItsError) {
  // Someone else on the relay answers every hello on the master's subject with a key of its own.
  test::TRelayListener forger(server.Url(), MasterSubject(master.LocalAddress()).c_str());
  // With the master closed, only the forger answers hellos on the master's subject.
  master.Close();
  TArHostSessions forged{TArKeyPair::New()};
  struct TCase {
    const char* Why;
    std::string Code;
    TAcgSocketError Error;
  };
  // An address that is no code fails at once with HostNotFound. An unknown code gets no answer and
  // times out after ConnectTimeoutMs. The master's code, answered with the forger's key, also
  // times out, and the joiner counts WrongHost drops.
  const TCase cases[] = {
      {"no code at all", "192.168.1.20", TAcgSocketError::HostNotFound},
      {"a code no master holds", GameCodeOf(TArKeyPair::New().Public), TAcgSocketError::TimedOut},
      {"a host that is not the code's", master.LocalAddress(), TAcgSocketError::TimedOut},
  };
  clientSettings.ConnectTimeoutMs = 1000;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Why);
    TArInternetClientSocket joiner{clientSettings};
    std::vector<TAcgSocketError> failed;
    joiner.OnError = [&failed](TAcgSocketError e) { failed.push_back(e); };
    joiner.OnConnect = [this] { ++connects; };
    joiner.Open(c.Code, 0);
    // Counting starts after payloads already heard in earlier cases, so only this joiner's hellos
    // are answered.
    std::size_t heard = forger.Payloads().size();
    PumpUntil([&] {
      // The forger answers every hello it hears, at once.
      const std::vector<std::string> payloads = forger.Payloads();
      for (; heard < payloads.size(); ++heard) {
        const TArHostEvent answer = forged.Receive(payloads[heard], 0);
        if (answer.Send) {
          // The answer goes back on the client subject named by the token in the forged reply.
          const std::string subject = ClientSubject(c.Code, answer.Send->Token);
          natsConnection_Publish(forger.Connection(), subject.c_str(), answer.Send->Envelope.data(),
                                 static_cast<int>(answer.Send->Envelope.size()));
        }
      }
      return !failed.empty();
    });
    EXPECT_EQ(failed, std::vector<TAcgSocketError>{c.Error});
    EXPECT_EQ(connects, 0);
    if (c.Code == master.LocalAddress()) {
      EXPECT_GT(joiner.Counters().DroppedFor(TArDrop::WrongHost), 0u);
    }
  }
}

}  // namespace
}  // namespace zelvar
