// A player whose link drops keeps the seat for its own key for a while: the computer plays it,
// nobody else may take it, and the same key coming back takes it again with the whole table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/uAcgPairs.h"
#include "protocol/uAcgMasterRole.h"
#include "protocol/uAcgTableNotice.h"
#include "support/TestHost.h"

namespace zelvar {
namespace {

// A server whose connections the test opens, speaks for and drops, each with a player's key.
class TScriptedServer final : public TAcgServerSocket {
 public:
  bool Open(int) override { return FOpen = true; }
  void Close() override { FOpen = false; }
  bool Active() const override { return FOpen; }
  void SendText(TAcgConnection connection, std::string_view text) override {
    Sent[connection] += text;
  }
  void Disconnect(TAcgConnection connection) override { Keys.erase(connection); }
  std::string LocalAddress() const override { return "7KQ2-M9XD-4HFA-PZ3C"; }
  std::string PeerKey(TAcgConnection connection) const override {
    const auto key = Keys.find(connection);
    return key == Keys.end() ? std::string() : key->second;
  }
  void Announce(std::string_view notice) override { Notice = notice; }

  std::map<TAcgConnection, std::string> Keys;
  std::map<TAcgConnection, std::string> Sent;
  std::string Notice;

 private:
  bool FOpen = false;
};

class TRelayHost : public test::TestHost {
 public:
  std::unique_ptr<TAcgServerSocket> NewServerSocket() override {
    auto server = std::make_unique<TScriptedServer>();
    Server = server.get();
    return server;
  }
  TScriptedServer* Server = nullptr;
};

class KeptSeats : public ::testing::Test {
 protected:
  void SetUp() override {
    m.Network.SetPassword("pw");
    m.SetTypeConnection(tcMaster);
    ASSERT_TRUE(m.IsMaster());
  }

  // The player with the key connects, greets and asks for the seat by its digit.
  std::string Join(TAcgConnection connection, const std::string& key, char digit) {
    TScriptedServer& server = *host.Server;
    server.Keys[connection] = key;
    server.OnClientConnect(connection);
    const std::string join = WirePassword("pw") + std::string(keys::JoinSeatMark) + digit;
    server.OnClientRead(connection,
                        MakePair(keys::Greeting, keys::Yes) + MakePair(keys::Join, join));
    return server.Sent[connection];
  }
  void Drop(TAcgConnection connection) {
    host.Server->Keys.erase(connection);
    host.Server->OnClientDisconnect(connection);
  }
  std::string FreeSeats() const { return ReadTableNotice(host.Server->Notice)->FreeSeats; }

  TRelayHost host;
  TAcgManager m{host};
};

std::string Granted(char digit) { return MakePair(keys::SeatGranted, std::string(1, digit)); }

TEST_F(KeptSeats, ADroppedPlayerTakesItsSeatBackAndNobodyElseMayMeanwhile) {
  ASSERT_NE(Join(1, "key-a", '1').find(Granted('1')), std::string::npos);
  ASSERT_TRUE(m.IsRemoteSeat(scEast));

  Drop(1);
  EXPECT_FALSE(m.IsRemoteSeat(scEast)) << "the computer plays the seat meanwhile";
  EXPECT_EQ(FreeSeats(), "34") << "the kept seat is not offered";

  const std::string other = Join(2, "key-b", '1');
  EXPECT_NE(other.find(MakePair(keys::RefusalReason, "3")), std::string::npos) << other;
  EXPECT_FALSE(m.IsRemoteSeat(scEast));

  // Back under the same key, asking for North: its own seat comes back, with the whole table.
  const std::string back = Join(3, "key-a", '4');
  EXPECT_NE(back.find(Granted('1')), std::string::npos) << back;
  EXPECT_TRUE(m.IsRemoteSeat(scEast));
  EXPECT_FALSE(m.IsRemoteSeat(scNorth));
  EXPECT_NE(back.find(std::string(keys::EndOfState) + "=" + std::string(keys::EndOfStateValue)),
            std::string::npos);
  EXPECT_EQ(FreeSeats(), "34");
}

// A player who says it leaves frees its seat at once; a peer that says nothing keeps it.
TEST_F(KeptSeats, APlayerWhoLeavesOnPurposeFreesItsSeat) {
  ASSERT_NE(Join(1, "key-a", '4').find(Granted('4')), std::string::npos);
  host.Server->OnClientRead(1, MakePair(keys::Leaving, keys::Yes));
  Drop(1);
  EXPECT_NE(Join(2, "key-b", '4').find(Granted('4')), std::string::npos);
}

TEST_F(KeptSeats, ASeatIsKeptOnlyForAKnownKeyAndOnlyForItsTime) {
  struct Case {
    const char* Why;
    std::string Key;
    int LimitMs;
    char Digit;
  };
  const Case cases[] = {
      {"a LAN player has no key: its seat is free at once", "", 60'000, '3'},
      {"the time has run out", "key-a", 0, '4'},
  };
  TAcgConnection next = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Why);
    m.Network.KeptSeatLimit = c.LimitMs;
    const TAcgConnection first = next++;
    ASSERT_NE(Join(first, c.Key, c.Digit).find(Granted(c.Digit)), std::string::npos);
    Drop(first);
    const TAcgConnection second = next++;
    EXPECT_NE(Join(second, "key-b", c.Digit).find(Granted(c.Digit)), std::string::npos);
  }
}

}  // namespace
}  // namespace zelvar
