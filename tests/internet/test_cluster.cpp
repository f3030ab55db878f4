// A match through a cluster of three relays, the master on one node and its remote players on
// the others, when a node dies in the middle of a deal: libnats takes each link to the next
// server of its list, and the players come back to their seats.
#include <gtest/gtest.h>

#include <sstream>

#include "NatsServers.h"
#include "RelayFixtures.h"

namespace zelvar {
namespace {

using sim::TSimGame;
using sim::TSimLan;
using test::Options;
using test::RelaySettings;

TEST(RelayCluster, AMatchIsFinishedWhicheverNodeDiesMidDeal) {
  struct TCase {
    const char* Who;
    int Node;  // the master is on node 0, the players on 1, 2 and 1
  };
  for (const TCase c : {TCase{"a player's node", 1}, TCase{"the master's node", 0}}) {
    SCOPED_TRACE(c.Who);
    test::TNatsCluster cluster;
    std::ostringstream trace;
    TArInternetServerSocket* master = nullptr;
    TSimLan lan(Options(TSimGame::Trex), 3,
                test::Watched(sim::InternetSockets(RelaySettings(cluster.UrlsFrom(0)),
                                                   {RelaySettings(cluster.UrlsFrom(1)),
                                                    RelaySettings(cluster.UrlsFrom(2)),
                                                    RelaySettings(cluster.UrlsFrom(1))}),
                              master),
                trace);
    lan.Connect(0);
    lan.PlayMatches(1);
    test::StepUntil(
        lan, [&] { return lan.Result().Deals >= 1 && lan.Master().GetTrickCards().Count > 0; });
    cluster.Node(c.Node).Kill();
    test::StepToTheEnd(lan);
    EXPECT_EQ(lan.Result().Matches, 1);
    // The players whose node died certainly came back; the master's going may cost nothing.
    if (c.Node != 0) {
      EXPECT_GE(master->Counters().Sessions, 5u);
    }
    for (int n = 0; n < 3; ++n) {
      test::PumpUntil([&] { return lan.Master().IsRemoteSeat(lan.Client(n).Manager.OwnSeat()); });
    }
  }
}

}  // namespace
}  // namespace zelvar
