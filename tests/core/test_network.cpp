// What travels to a remote player: the difference filter, the table a seat may see, and a client
// that takes from a state text only what can be true.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

#include "core/uAcgPairs.h"
#include "protocol/uAcgWireRole.h"
#include "support/Fixtures.h"
#include "support/TestHost.h"

namespace zelvar {
namespace {

// The pairs of a text, key and value, in order.
std::vector<std::pair<std::string, std::string>> Pairs(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> pairs;
  while (const auto pair = TakePair(text)) pairs.emplace_back(pair->Key, pair->Value);
  return pairs;
}

// The card fields of a state text by view position: field key to value.
std::map<int, std::map<std::string, int>> CardsOf(std::string_view text) {
  std::map<int, std::map<std::string, int>> cards;
  for (const auto& [key, value] : Pairs(text)) {
    if (key < "08" || key > "15" || key.size() != 2) continue;
    std::int32_t index = 0;
    const auto field = TakeIndex(value, index);
    cards[index][key] = ReadInt(field);
  }
  return cards;
}

// The roles' texts over the manager's table, with no connection behind them.
class Network : public ::testing::Test {
 protected:
  test::TestHost host;
  TAcgManager m{host};
  TAcgMasterRole master{m};
  TAcgClientRole client{m};
};

TEST_F(Network, TheDifferenceFilterSendsWhatChangedAndAlwaysTheRedraw) {
  const std::string first = "08=1^5;32=3;36=6;54=0;04=06;";
  struct Case {
    const char* Text;
    const char* Sent;
  };
  const Case cases[] = {
      {"08=1^5;32=3;36=6;54=0;04=06;", "32=3;36=6;04=06;"},
      {"08=1^7;32=3;36=6;54=0;04=06;", "08=1^7;32=3;36=6;04=06;"},
      // A changed contract is sent twice: once as new, once as always sent.
      {"08=1^5;32=3;36=9;54=0;04=06;", "32=3;36=9;36=9;04=06;"},
  };
  for (const auto& c : cases) {
    master.ClientTexts[1].clear();
    EXPECT_EQ(master.DiffClientText(first, 1), first) << "a first text goes whole";
    EXPECT_EQ(master.DiffClientText(c.Text, 1), c.Sent);
    EXPECT_EQ(master.ClientTexts[1], c.Text) << "the next text is compared with this one";
  }
  master.ForgetSentTables();
  EXPECT_EQ(master.DiffClientText(first, 1), first)
      << "after a reset the client gets it whole again";
}

TEST_F(Network, ASeatSeesItsHandAndThePlayedCardsAndNothingOfTheOthers) {
  SetRandomState(0);
  m.SetTypePlay(tpTarneeb);
  test::DealByHolders(m.Cards, test::DealtHolders);
  for (int i = 1; i <= CardsInDeck; ++i) m.Cards[i].FaceDown = m.Cards[i].State != scSouth;
  m.LevelDraw = ldPlay;
  const int played = 2;  // a West card in the centre
  ASSERT_EQ(m.Cards[played].State, scWest);
  m.Cards[played].State = scCenterWest;
  m.Cards[played].FaceDown = false;
  m.Cards[played].TrickOrder = 1;

  const auto cards = CardsOf(master.BuildSeatText(scEast));
  ASSERT_EQ(cards.size(), 52u);
  std::vector<int> ownNumbers;
  int hidden = 0;
  for (const auto& [position, field] : cards) {
    const bool faceDown = field.at("09") != 0;
    if (field.at("10") == scEast) {
      EXPECT_FALSE(faceDown) << "its own cards, face up";
      ownNumbers.push_back(CardNumber(field.at("11"), field.at("08")));
    } else if (field.at("10") == scCenterWest) {
      EXPECT_FALSE(faceDown);
      EXPECT_EQ(CardNumber(field.at("11"), field.at("08")), played);
    } else {
      ++hidden;
      EXPECT_TRUE(faceDown) << "South's and the other hands' cards";
      for (const char* key : {"08", "11", "13", "14", "15"}) EXPECT_EQ(field.at(key), 0) << key;
    }
  }
  EXPECT_EQ(hidden, 52 - 13 - 1);
  EXPECT_TRUE(std::is_sorted(ownNumbers.begin(), ownNumbers.end())) << "a hand in order";
  EXPECT_EQ(ownNumbers.size(), 13u);

  // Where a hidden card sits says nothing of it: the view is not the sorted hand pile.
  const auto order = master.ViewOrder(scEast);
  int inPlace = 0;
  for (int p = 1; p <= CardsInDeck; ++p) {
    if (m.Cards[order[p]].State != scEast && order[p] == p) ++inPlace;
  }
  EXPECT_LT(inPlace, 20);
  EXPECT_EQ(master.ViewOrder(scEast), order) << "a player's view stays put through the deal";
}

TEST_F(Network, AnUpdateBuiltFromChangesSendsWhatTheFilterKeepsOfTheWholeText) {
  SetRandomState(0);
  m.SetTypePlay(tpTarneeb);
  test::DealByHolders(m.Cards, test::DealtHolders);
  m.LevelDraw = ldPlay;
  m.CurrentSeat = m.FirstSeat = scEast;
  const int east = 1;  // a card of East's, played and taken below
  ASSERT_EQ(m.Cards[east].State, scEast);
  // Each step changes the table as play does; the first update goes whole.
  const std::function<void()> steps[] = {
      [] {},
      [&] { m.Bids[scEast] = 4; },
      [&] {
        m.TrumpSuit = SuitSpade;
        m.SetStatePlay(spSpades);
      },
      [&] {
        m.Cards[east].State = scCenterEast;
        m.Cards[east].TrickOrder = 1;
        m.CurrentSeat = scSouth;
      },
      [] {},  // nothing changed: only the pairs sent always
      [&] {
        m.Cards[east].State = scTricks;
        m.Cards[east].FaceDown = true;
        m.Taken[scEast] = 1;
        m.CurrentSeat = scEast;
      },
  };
  std::array<TAcgSentTable, ClientSlots + 1> sent{};
  int step = 0;
  for (const auto& change : steps) {
    change();
    int slot = 1;
    for (const TAcgSeat seat : {scEast, scWest, scNorth}) {
      EXPECT_EQ(master.SeatTextUpdate(seat, sent[slot]),
                master.DiffClientText(master.BuildSeatText(seat), slot))
          << "step " << step << " seat " << int(seat);
      ++slot;
    }
    ++step;
  }
}

TEST_F(Network, TheShuffledDeckAndTheGatheredCardsTravelWithoutFaces) {
  m.SetTypePlay(tpTrex);
  m.ShuffleDeck();  // a fresh deck lies face up, in no hand
  for (const auto& [position, field] : CardsOf(master.BuildSeatText(scWest))) {
    EXPECT_EQ(field.at("08"), 0) << position;
    EXPECT_EQ(field.at("11"), 0) << position;
  }
  m.Cards[5].State = scRecycle;
  m.Cards[5].FaceDown = false;
  m.LevelDraw = ldPlay;
  const auto order = master.ViewOrder(scWest);
  const int p = static_cast<int>(std::find(order.begin(), order.end(), 5) - order.begin());
  EXPECT_EQ(CardsOf(master.BuildSeatText(scWest)).at(p).at("08"), 0) << "a card swept up";
}

TEST_F(Network, AClientKeepsOnlyValuesThatCanBeTrue) {
  m.CurrentSeat = scEast;
  client.HandleMasterMessage(
      "34=9;35=0;08=60^5;08=2^77;08=2^7;10=3^12;10=3^11;54=8;20=99;28=-5;24=2000000000;"
      "37=6;33=4;04=06;");
  EXPECT_EQ(m.CurrentSeat, scEast) << "no seat 9";
  EXPECT_EQ(m.Cards[2].Rank, 7) << "rank 77 dropped, 7 kept";
  EXPECT_EQ(m.Cards[3].State, scTricks) << "state 12 dropped, 11 kept";
  EXPECT_EQ(m.TrumpSuit, 0);
  EXPECT_EQ(m.Taken[scEast], 0);
  EXPECT_EQ(m.Bids[scSouth], 0);
  EXPECT_EQ(m.Scores[scEast], 0);
  EXPECT_FALSE(client.HasSeat()) << "no seat 6";
  EXPECT_EQ(m.LevelDraw, ldPlay);
}

TEST_F(Network, MarkersAndSemicolonsNeverReachTheWireInsideAValue) {
  EXPECT_EQ(WithoutMarkers("Ka!@#$%^&*^$@%&^rim"), "Karim");
  EXPECT_EQ(WithoutMarkers("a@$^#%^*$^@%&!&b"), "ab");
  // Taking one marker out must not join the halves of another.
  EXPECT_EQ(WithoutMarkers("!@#$%^&!@#$%^&*^$@%&^*^$@%&^"), "");
  EXPECT_EQ(WirePassword("se;cret"), "secret");
}

// A host that offers no network.
struct AloneHost : test::TestHost {
  std::unique_ptr<TAcgNetwork> NewNetwork(TAcgManager&, TAcgTypeConnection) override {
    return nullptr;
  }
};

TEST(NetworkRole, WithoutARoleATablePlaysAloneAndEveryNetworkCallDoesNothing) {
  AloneHost host;
  TAcgManager m{host};
  int redraws = 0;
  m.OnPostionMatrixEvent = [&redraws](bool) { ++redraws; };
  EXPECT_EQ(m.Role(), nullptr);
  for (TAcgSeat seat = 0; seat <= scNorth; ++seat) EXPECT_FALSE(m.IsRemoteSeat(seat)) << int(seat);
  EXPECT_EQ(m.OwnSeat(), 0);
  EXPECT_EQ(m.AskedSeat(), 0);
  EXPECT_EQ(m.LocalAddress(), "");
  m.SyncRemotePlayers();
  m.SendHistory();
  m.ForgetSentTables();
  m.CancelRemoteChoices();
  EXPECT_EQ(redraws, 0) << "nobody to bring up to date";
  int answer = 0;
  m.AskRemoteChoice({scEast, [](int) { return true; }, [] { return 3; },
                     [&answer](int given) { answer = given; }});
  EXPECT_EQ(answer, 3) << "the computer answers at once";
  EXPECT_EQ(m.AskedSeat(), 0);

  // Entering a role is told as a host without sockets tells it, and the table stays alone.
  m.SetTypeConnection(tcMaster);
  EXPECT_EQ(m.TypeConnection(), tcNone);
  m.SetTypeConnection(tcClient);
  EXPECT_EQ(m.TypeConnection(), tcNone);
  EXPECT_EQ(m.Role(), nullptr);
  EXPECT_EQ(host.Messages, (std::vector<std::string>{host.Text(TAcgText::OpenPortError),
                                                     host.Text(TAcgText::CommunicationError)}));
}

TEST(NetworkRole, ARoleLivesFromItsEntryUntilTheOtherKindReplacesIt) {
  test::TestHost host;  // it gives the protocol's roles, and no socket
  TAcgManager m{host};
  m.SetTypeConnection(tcMaster);
  TAcgMasterRole* master = MasterOf(m);
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(ClientOf(m), nullptr);
  EXPECT_EQ(m.TypeConnection(), tcNone) << "no port opened";
  master->SentLog = "32=2;";
  m.SetTypeConnection(tcMaster);
  EXPECT_EQ(MasterOf(m), master) << "what the master sent stays to be read";
  m.SetTypeConnection(tcClient);
  EXPECT_EQ(MasterOf(m), nullptr);
  ASSERT_NE(ClientOf(m), nullptr);
  EXPECT_EQ(m.OwnSeat(), 0);
}

}  // namespace
}  // namespace zelvar
