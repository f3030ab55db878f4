// Whole matches through a real relay: a master and its remote players in one process, each
// remote seat played through the network as a person's clicks are.
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "NatsServers.h"
#include "RelayFixtures.h"
#include "internet/uArInternetServerSocket.h"
#include "internet/uArSessions.h"
#include "protocol/uAcgCodePage.h"

namespace zelvar {
namespace {

using sim::TSimGame;
using sim::TSimLan;
using test::Options;
using test::PumpUntil;
using test::RelaySettings;
using test::StepToTheEnd;
using test::StepUntil;

// A thread that floods until stopped, stopped however the test ends.
class TFlood {
 public:
  explicit TFlood(std::function<void(const std::atomic<bool>&)> flood)
      : FThread([this, flood = std::move(flood)] { flood(FFlooding); }) {}
  ~TFlood() { Stop(); }
  void Stop() {
    FFlooding = false;
    if (FThread.joinable()) FThread.join();
  }

 private:
  std::atomic<bool> FFlooding = true;
  std::thread FThread;
};

class RelayMatch : public ::testing::Test {
 protected:
  sim::TSimLanSockets Sockets(const std::vector<std::string>& servers) {
    return test::Watched(sim::InternetSockets(RelaySettings(servers),
                                              {RelaySettings(servers), RelaySettings(servers),
                                               RelaySettings(servers)}),
                         master);
  }

  test::TNatsServer server;
  TArInternetServerSocket* master = nullptr;
  std::ostringstream trace;
};

// Anybody on the relay hears every envelope of a whole match and reads nothing of it: no state
// text, no password, no player's name.
TEST_F(RelayMatch, AWholeMatchWithThreeRemoteSeatsShowsTheRelayNothingItCouldRead) {
  test::TRelayListener listener(server.Url());
  TSimLan lan(Options(TSimGame::Trex), 3, Sockets({server.Url()}), trace);
  const std::string password = "sesame-6281";
  const std::vector<std::string> names = {"Layla-Nour", "عبد الرحمن", "Shahrazad"};
  lan.Master().Network.SetPassword(password);
  for (int n = 0; n < 3; ++n) lan.Client(n).Manager.Network.PlayerName = names[n];
  lan.Connect(0);
  lan.PlayMatches(1);
  StepToTheEnd(lan);
  ASSERT_EQ(lan.Result().Matches, 1);
  EXPECT_GT(lan.Stats().Checks, 10) << "every remote turn compares the tables";
  for (int n = 0; n < 3; ++n) {
    EXPECT_TRUE(lan.Master().IsRemoteSeat(lan.Client(n).Manager.OwnSeat()));
    EXPECT_EQ(lan.Master().GetSeatName(lan.Client(n).Manager.OwnSeat()), names[n]);
  }
  EXPECT_EQ(master->Counters().AllDropped(), 0u);

  // Long enough that ciphertext does not hold one by chance.
  std::vector<std::string> secrets = {std::string(MessageDelimiter),
                                      "Zelvar_ZizuRerer",
                                      ";04=06;",
                                      "Karim",
                                      password,
                                      ToWire(password)};
  for (const std::string& name : names) {
    secrets.push_back(name);
    secrets.push_back(ToWire(name));
  }
  const std::vector<std::string> payloads = listener.Payloads();
  EXPECT_GT(payloads.size(), 1000u);
  for (const std::string& payload : payloads) {
    for (const std::string& secret : secrets) {
      ASSERT_EQ(payload.find(secret), std::string::npos) << "the relay read " << secret;
    }
  }
}

// While a match is played, someone floods the master's subject with junk, hellos and a session
// of its own sending text after text. The match goes on; the junk never reaches the game.
TEST_F(RelayMatch, AFloodOnTheMastersSubjectDoesNotStallTheMatch) {
  TSimLan lan(Options(TSimGame::Tarneeb41), 1, Sockets({server.Url()}), trace);
  lan.Connect(0);
  StepUntil(lan, [&] { return lan.Client(0).Manager.OwnSeat() != 0; });
  const std::string code = master->LocalAddress();
  std::atomic<std::uint64_t> loudTexts = 0;
  TFlood flood([&](const std::atomic<bool>& flooding) {
    natsConnection* connection = nullptr;
    natsConnection_ConnectTo(&connection, server.Url().c_str());
    const std::string subject = MasterSubject(code);
    const auto publish = [&](const std::string& data) {
      natsConnection_Publish(connection, subject.c_str(), data.data(),
                             static_cast<int>(data.size()));
    };
    // A session of its own first: the master answers hellos on libnats' thread.
    TArGuestSession loud{TArKeyPair::New(), code};
    {
      test::TRelayListener answers(server.Url(), ClientSubject(code, loud.Token()).c_str());
      publish(loud.NewHello());
      for (int tries = 0; tries < 500 && answers.Payloads().empty(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (!answers.Payloads().empty()) publish(loud.Receive(answers.Payloads()[0], 0).Send);
    }
    for (int n = 0; flooding; ++n) {
      std::string junk(static_cast<std::size_t>(n % 300), static_cast<char>(n));
      if (n % 3 == 1) junk = TArGuestSession(TArKeyPair::New(), code).NewHello();
      if (n % 3 == 2 && loud.IsOpen()) {
        junk = *loud.Seal(TArPacket::Text, "13=7;", 0);
        ++loudTexts;
      }
      publish(junk);
      if (n % 256 == 0) natsConnection_Flush(connection);
    }
    natsConnection_Destroy(connection);
  });
  lan.PlayMatches(1);
  StepToTheEnd(lan);
  flood.Stop();
  EXPECT_EQ(lan.Result().Matches, 1);
  const TArRelayCounters counters = master->Counters();
  EXPECT_GT(counters.DroppedFor(TArDrop::Malformed), 0u);
  EXPECT_GT(counters.DroppedFor(TArDrop::Flood), 0u) << "hellos and the loud session's texts";
  ASSERT_GT(loudTexts, 2000u);
  EXPECT_LT(counters.MessagesIn, loudTexts / 2) << "most of the loud session's texts were cut";
}

// The relay restarts in the middle of a deal: every link comes back, the remote players make
// new sessions, join again and finish the match in their seats.
TEST_F(RelayMatch, AMatchOutlivesTheRelayRestartingMidDeal) {
  TSimLan lan(Options(TSimGame::Tarneeb63), 3, Sockets({server.Url()}), trace);
  lan.Connect(0);
  lan.PlayMatches(1);
  StepUntil(lan, [&] { return lan.Result().Deals >= 1 && lan.Master().GetTrickCards().Count > 0; });
  server.Kill();
  test::PumpFor(std::chrono::milliseconds(300));
  server.Start();
  StepToTheEnd(lan);
  EXPECT_EQ(lan.Result().Matches, 1);
  for (int n = 0; n < 3; ++n) {
    PumpUntil([&] { return lan.Master().IsRemoteSeat(lan.Client(n).Manager.OwnSeat()); });
  }
  EXPECT_GE(master->Counters().Sessions, 6u) << "each remote player came back once at least";
}

// A remote player's program ends mid-deal without a word and joins again: under its own key it
// takes its own seat back, though it asks for another. (The computer plays the seat meanwhile,
// and with no pauses in the simulator it may play the match out before the player is back.)
TEST_F(RelayMatch, APlayerWhoDropsTakesItsOwnSeatBack) {
  const TArInternetSettings player = RelaySettings({server.Url()});
  TSimLan lan(Options(TSimGame::Tarneeb41), 1,
              test::Watched(sim::InternetSockets(RelaySettings({server.Url()}), {player}), master),
              trace);
  lan.Connect(0);
  lan.PlayMatches(1);
  StepUntil(lan,
            [&] { return lan.Master().HistoryCount >= 1 && lan.Master().LevelDraw == ldPlay; });
  ASSERT_EQ(lan.Result().Matches, 0);
  TAcgManager& client = lan.Client(0).Manager;
  const TAcgSeat seat = client.OwnSeat();
  ASSERT_NE(seat, 0);
  client.Role()->Retire();  // its link goes, and nothing is said
  PumpUntil([&] { return !lan.Master().IsRemoteSeat(seat); });

  client.Network.JoinSeat = seat == scNorth ? scWest : scNorth;
  client.SetTypeConnection(tcClient);
  PumpUntil([&] { return client.OwnSeat() != 0; });
  EXPECT_EQ(client.OwnSeat(), seat);
  EXPECT_TRUE(lan.Master().IsRemoteSeat(seat));
  StepToTheEnd(lan);
  EXPECT_EQ(lan.Result().Matches, 1);
}

}  // namespace
}  // namespace zelvar
