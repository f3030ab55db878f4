// Finding tables and keeping one open: a master's notice heard on loopback with its free seats,
// and the table server playing a whole match for a player who joins and then leaves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "LanFixtures.h"
#include "net/uArTableFinder.h"
#include "protocol/uAcgTableNotice.h"
#include "sim/uSimServe.h"

namespace zelvar {
namespace {

using namespace test;
using sim::TSimGame;

TEST(LanTables, ANoticeReadsBackAndAnythingElseIsNoTable) {
  const TAcgTableNotice notice{"table-pc", "Karim", 2218, 3, "14"};
  EXPECT_EQ(ReadTableNotice(WriteTableNotice(notice)), notice);
  const char* const strangers[] = {
      "", "Zelvar_ZizuRerer=01;", "Zelvar_Table=01;Host=x;",  // no port to join
      "Zelvar_Table=01;Port=70000;", "Host=x;Zelvar_Table=01;Port=2218;"};
  for (const char* text : strangers) EXPECT_FALSE(ReadTableNotice(text)) << text;
  // What a stranger puts in a notice is cut down to what a list can show.
  const auto odd = ReadTableNotice("Zelvar_Table=01;Port=2218;Game=77;Free=4x2w1;Player= " +
                                   std::string(ClearMarker) + "\n" + std::string(200, 'a') + ";");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->FreeSeats, "14");
  EXPECT_EQ(odd->Game, 9);
  EXPECT_EQ(odd->Player, std::string(MaxSeatNameLength, 'a'));
}

TEST(LanTables, AMasterIsFoundOnLoopbackWithItsFreeSeats) {
  const int announcePort = FirstPort() + 4;
  struct AnnouncingHost : TestHost {
    int Port = 0;
    std::unique_ptr<TAcgServerSocket> NewServerSocket() override {
      return std::make_unique<TArServerSocket>(Port, false);
    }
  };
  const sim::TSimLanSockets sockets = sim::LoopbackSockets();
  TArTableFinder finder(announcePort, 1500);
  ASSERT_TRUE(finder.Listen());
  AnnouncingHost host;
  host.Port = announcePort;
  TAcgManager master{host};
  master.Network.OfferedGame = 3;
  master.SetSeatName(scSouth, "Karim");
  for (int port = FirstPort(); port < FirstPort() + 3 && !master.IsMaster(); ++port) {
    master.Network.Port = port;
    master.SetTypeConnection(tcMaster);
  }
  ASSERT_TRUE(master.IsMaster());
  const auto heard = [&](const std::string& free) {
    return finder.Tables().size() == 1 && finder.Tables()[0].Notice.FreeSeats == free;
  };
  PumpUntil([&] { return heard("134"); });
  const TArTableSeen& table = finder.Tables()[0];
  EXPECT_EQ(table.Address, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(table.Notice.Port, master.Network.Port);
  EXPECT_EQ(table.Notice.Player, "Karim");
  EXPECT_EQ(table.Notice.Game, 3);

  // A player sitting down is heard at once; a master that closes is forgotten.
  sim::TSimLanClient player(5);
  player.Sockets = sockets.Client;
  player.Manager.Network.Port = master.Network.Port;
  player.Manager.Network.JoinSeat = scNorth;
  player.Manager.SetTypeConnection(tcClient);
  PumpUntil([&] { return heard("13"); });
  master.CloseConnection();
  PumpUntil([&] { return finder.Tables().empty(); });
}

TEST(LanTables, TheTableServerPlaysAWholeMatchForAPlayerWhoJoinsAndLeaves) {
  std::ostringstream log;
  sim::TSimServe serve(Options(TSimGame::Tarneeb41), sim::LoopbackSockets(), log);
  int port = FirstPort();
  while (!serve.Open(port, "secret") && port < FirstPort() + 3) ++port;
  ASSERT_TRUE(serve.Master().IsMaster());
  TAcgManager& master = serve.Master();

  sim::TSimLanClient player(11);
  player.Sockets = sim::LoopbackSockets().Client;
  TAcgManager& m = player.Manager;
  m.Network.Port = port;
  m.Network.SetPassword("secret");
  m.Network.PlayerName = "Nour";
  m.Network.JoinSeat = scWest;
  m.SetTypeConnection(tcClient);
  // The player plays its seat a while: each card once the master waits for it and the player's
  // table shows what the master sent it.
  int plays = 0;
  std::uint64_t taken = 0;
  PumpUntil([&] {
    const bool open = serve.Step(1);
    const bool waits =
        master.Turns().WaitingSeat() == scWest || master.Turns().WaitingCutter() == scWest;
    const bool current = ClientOf(m)->BuildClientText() == MasterOf(master)->BuildSeatText(scWest);
    if (waits && current && master.Turns().WaitNumber() != taken && player.PlayTurn()) {
      taken = master.Turns().WaitNumber();
      ++plays;
    }
    return plays == 20 || !open;
  });
  EXPECT_GE(plays, 1) << log.str();
  m.CloseConnection();
  PumpUntil([&] { return !serve.Step(1); });
  EXPECT_EQ(serve.Result().Matches, 1);
  const std::string said = log.str();
  for (const char* line :
       {"joined West: Nour\n", "match 1 starts\n", "left West: Nour\n", "match 1 over: "}) {
    EXPECT_NE(said.find(line), std::string::npos) << line << " in\n" << said;
  }
  EXPECT_EQ(said.find("match 2 starts"), std::string::npos) << "nobody sits: no new match";
}

}  // namespace
}  // namespace zelvar
