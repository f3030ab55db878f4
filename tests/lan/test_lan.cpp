// Network play over real loopback sockets: a master and its remote players, each a manager with
// its own turn driver, play whole matches; joins are refused as they should be; a player or the
// master leaving never hangs the game; and a seated client that cheats changes nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "LanFixtures.h"
#include "core/uAcgPairs.h"
#include "support/Hands.h"

namespace zelvar {
namespace {

using sim::LoopbackSockets;
using sim::TSimGame;
using sim::TSimLan;
using sim::TSimOptions;

using test::FirstPort;
using test::Options;
using test::PumpAWhile;
using test::PumpUntil;
using test::StepToTheEnd;
using test::StepUntil;

struct TMatchCase {
  TSimGame Game;
  int Clients;
};

TEST(Lan, WholeMatchesArePlayedWithOneAndThreeRemotePlayers) {
  const TMatchCase cases[] = {{TSimGame::TrexCompany, 1},
                              {TSimGame::Trex, 3},
                              {TSimGame::Tarneeb41, 1},
                              {TSimGame::Tarneeb63, 3}};
  int trumpsChosen = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Game) * 10 + c.Clients);
    std::ostringstream trace;
    TSimLan lan(Options(c.Game), c.Clients, LoopbackSockets(), trace);
    lan.Connect(FirstPort());
    lan.PlayMatches(1);
    StepToTheEnd(lan);
    EXPECT_EQ(lan.Result().Matches, 1);
    EXPECT_GT(lan.Stats().Checks, 10) << "every remote turn compares the tables";
    for (int n = 0; n < c.Clients; ++n) {
      EXPECT_TRUE(lan.Master().IsRemoteSeat(lan.Client(n).Manager.OwnSeat()));
      PumpUntil([&lan, n] { return lan.Client(n).Winners == 1; });
      trumpsChosen += lan.Client(n).TrumpsChosen;
      // Every counted deal stood summarised on the player's table as on the master's.
      const TAcgDealSummary& last = lan.Client(n).LastSummary;
      const TAcgDealSummary master = DealSummaryOf(lan.Master());
      EXPECT_EQ(lan.Client(n).Summaries, lan.Master().HistoryCount);
      EXPECT_EQ(last.Number, master.Number);
      EXPECT_EQ(last.Points, master.Points);
      EXPECT_EQ(last.Totals, master.Totals);
      // The layout's places are the Trex game's, which a finished match has let go.
      if (master.Contract != spTrex) {
        EXPECT_EQ(last.Taken, master.Taken);
      }
    }
  }
  EXPECT_GT(trumpsChosen, 0) << "a remote declarer in the 63 variant names the trump";
}

class LanJoin : public ::testing::Test {
 protected:
  void SetUp() override {
    lan.Connect(FirstPort() + 1);
    StepToTheEnd(lan);
  }

  // A second remote player asks for a seat with a password.
  void Join(sim::TSimLanClient& client, TAcgSeat seat, const std::string& password) {
    TAcgManager& m = client.Manager;
    m.Network.Port = lan.Master().Network.Port;
    m.Network.SetPassword(password);
    m.Network.JoinSeat = seat;
    m.SetTypeConnection(tcClient);
    PumpUntil([&m] { return m.OwnSeat() != 0 || !m.IsClient(); });
  }

  std::ostringstream trace;
  TSimLan lan{Options(TSimGame::Tarneeb41Company), 1, LoopbackSockets(), trace};
  sim::TSimLanClient other{7};
  LanJoin() { other.Sockets = LoopbackSockets().Client; }
};

TEST_F(LanJoin, ATakenSeatAndAWrongPasswordAreEachToldWhy) {
  struct TRefusedCase {
    TAcgSeat Seat;
    std::string Password;
    std::string Told;
  };
  const TRefusedCase cases[] = {{lan.Client(0).Manager.OwnSeat(), "", "That seat is taken"},
                                {scNorth, "not the password", "Wrong password"}};
  for (const auto& c : cases) {
    other.Messages.clear();
    Join(other, c.Seat, c.Password);
    EXPECT_EQ(other.Manager.OwnSeat(), 0);
    EXPECT_FALSE(other.Manager.IsClient()) << "a refused player closes its connection";
    EXPECT_EQ(other.Messages, std::vector<std::string>{c.Told});
  }
  EXPECT_FALSE(lan.Master().IsRemoteSeat(scNorth));
  const auto& held = MasterOf(lan.Master())->Clients;
  PumpUntil([&] {
    return std::count_if(held.begin() + 1, held.end(),
                         [](const TAcgClient& c) { return c.Connected; }) == 1;
  });
}

TEST_F(LanJoin, APlayersOwnNameShowsAtItsSeatForEveryoneAndGoesWithIt) {
  TAcgManager& master = lan.Master();
  const TAcgManager& first = lan.Client(0).Manager;
  const std::string firstSeatName = master.GetSeatName(first.OwnSeat());
  // Blanks, markers, ";" and a line break are taken out; the rest travels as it is.
  other.Manager.Network.PlayerName = "  Layla ;" + std::string(ClearMarker) + "\n";
  Join(other, scNorth, "");
  ASSERT_NE(other.Manager.OwnSeat(), 0);
  EXPECT_EQ(master.GetSeatName(scNorth), "Layla");
  EXPECT_EQ(master.GetSeatName(first.OwnSeat()), firstSeatName)
      << "a player that sends no name keeps the seat's name";
  PumpUntil([&] { return first.GetSeatName(scNorth) == "Layla"; });
  PumpUntil([&] { return other.Manager.GetSeatName(scNorth) == "Layla"; });
  // The host renaming its seats (its options applied) does not rename a player who sits there.
  master.SetSeatName(scNorth, "Fadi");
  EXPECT_EQ(master.GetSeatName(scNorth), "Layla");

  other.Manager.CloseConnection();
  PumpUntil([&] { return !master.IsRemoteSeat(scNorth); });
  EXPECT_EQ(master.GetSeatName(scNorth), "Fadi") << "the seat's own name comes back";
  PumpUntil([&] { return first.GetSeatName(scNorth) == "Fadi"; });
}

TEST_F(LanJoin, EmptyPasswordsMatchAndAnArabicOneTravels) {
  Join(other, scNorth, "");
  EXPECT_NE(other.Manager.OwnSeat(), 0) << "both sides read an empty password as the same default";
  EXPECT_TRUE(lan.Master().IsRemoteSeat(scNorth));
  other.Manager.CloseConnection();
  PumpUntil([&] { return !lan.Master().IsRemoteSeat(scNorth); });

  lan.Master().Network.SetPassword("كلمة;السر");
  Join(other, scNorth, "كلمة;السر");
  EXPECT_NE(other.Manager.OwnSeat(), 0);
}

TEST_F(LanJoin, APlayerLeavingMidTrickIsReplacedByTheComputer) {
  TAcgManager& master = lan.Master();
  const TAcgSeat seat = lan.Client(0).Manager.OwnSeat();
  lan.PlayMatches(1);
  // Play on until the master waits for the remote player with cards in the centre.
  StepUntil(lan, [&] {
    return master.Turns().WaitingSeat() == seat && master.GetTrickCards().Count > 0;
  });
  lan.Client(0).Manager.CloseConnection();
  PumpUntil([&] { return lan.MatchOver(); });
  EXPECT_FALSE(master.IsRemoteSeat(seat));
  EXPECT_EQ(lan.Result().Matches, 1);
}

TEST_F(LanJoin, AClientWhoseMasterLeavesIsToldAndReturnsToTheStartPage) {
  lan.PlayMatches(1);
  StepUntil(lan, [&] { return lan.Stats().Checks >= 1; });
  lan.Master().CloseConnection();
  TAcgManager& client = lan.Client(0).Manager;
  PumpUntil([&client] { return !client.IsClient(); });
  EXPECT_EQ(lan.Client(0).Messages, std::vector<std::string>{"The host has left the game"});
  EXPECT_EQ(client.TypePlay(), tpStandard);
  EXPECT_EQ(client.OwnSeat(), 0);
}

// A seated player that writes its own messages: it may send anything at all.
class LanHostile : public test::SeatedPeerTest {
 protected:
  void Pump(const std::function<bool()>& done) { PumpUntil(done); }
};

TEST_F(LanHostile, NothingButItsOwnLegalCardAtItsTurnIsTaken) {
  const int south = FirstCardOf(scSouth);
  const int east = FirstCardOf(scEast);
  Send("38=" + std::to_string(ViewOf(south)) + ";");   // another seat's card
  Send("39=5;40=7;41=02;");                            // a cut, an answer nobody asked for
  Send("03=52846554;garbage;==;38=abc;38=-1;38=99;");  // a second seat, nonsense, a pass
  Send("38=");                                         // a pair cut in two by the reads
  PumpAWhile();
  Send(std::to_string(ViewOf(east)) + ";");
  Pump([this, east] { return m.Cards[east].State == scCenterEast; });
  EXPECT_EQ(m.GetTrickCards().Count, 1);
  EXPECT_EQ(m.Cards[south].State, scSouth);
  EXPECT_EQ(m.LevelDraw, ldPlay);
  EXPECT_TRUE(m.IsRemoteSeat(scEast));
  EXPECT_FALSE(m.IsRemoteSeat(scNorth));
}

TEST_F(LanHostile, ADeclarerAnsweringTheTrumpQuestionWithABidGetsItsBestSuit) {
  m.Is63 = true;
  m.TrumpSuit = 0;
  m.Turns().Run([this] { m.Turns().PlayOn(); });
  ASSERT_EQ(m.AskedSeat(), scEast) << "the remote declarer is asked for the trump";
  Send("40=9;");
  Pump([this] { return m.TrumpSuit != 0; });
  EXPECT_GE(m.TrumpSuit, SuitClub);
  EXPECT_LE(m.TrumpSuit, SuitHeart);
  EXPECT_EQ(m.Turns().WaitingSeat(), scEast) << "the declarer leads";
}

TEST_F(LanHostile, APeerSendingAMegabyteWithoutAPairIsDroppedAndTheComputerPlaysOn) {
  Send(std::string(MaxPendingText + 1, 'x'));
  Pump([this] { return !m.IsRemoteSeat(scEast); });
  EXPECT_EQ(m.GetTrickCards().Count, 1) << "the computer took East's turn";
  EXPECT_EQ(m.Turns().WaitingSeat(), scSouth);
}

}  // namespace
}  // namespace zelvar
