// The master with up to three remote players, fed a script: messages of any bytes from any
// connection, legal moves of the seat the game waits for, players leaving and coming back, new
// matches, and pauses running out. The master trusts no message: its invariants must hold after
// every one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/uAcgPairs.h"
#include "fuzz/uFuzzTable.h"
#include "protocol/uAcgWireRole.h"

namespace zelvar::fuzz {
namespace {

// The seats the players ask for, with the digit their join request names them by.
constexpr std::array<std::pair<TAcgSeat, char>, 3> Seats{
    {{scWest, '3'}, {scEast, '1'}, {scNorth, '4'}}};
constexpr int StepsPerPause = 32;
// Enough to deal and play until the first remote seat is waited for.
constexpr int StepsToFirstWait = 4096;

class TMasterScript {
 public:
  explicit TMasterScript(TFuzzInput& input) : FInput(input) {}

  void Start() {
    const int variant = FInput.Byte();
    const int players = 1 + FInput.Byte() % 3;
    TAcgManager& m = FTable.Manager;
    m.SetStateConnection(scNetwork);
    m.SetTypeConnection(tcMaster);
    if (!m.IsMaster()) Breach("the master did not open");
    for (int n = 0; n < players; ++n) Join(n, Seats[n].second);
    FTable.SetVariant(static_cast<TFuzzVariant>(variant % 5), 1 + variant / 5 % 5);
    m.StartMatch();
    Settle(StepsToFirstWait);
  }

  void Next() {
    const int op = FInput.Byte();
    const int player = FInput.Byte() % 3;
    switch (op % 8) {
      case 0:
      case 1:
      case 2: Say(player, FInput.Text(FInput.Byte())); break;
      case 3: FTable.RunSteps(FInput.Byte()); break;
      case 4: Server().OnClientDisconnect(FConnections[player]); break;
      case 5: Join(player, Seats[FInput.Byte() % 3].second); break;
      case 6: PlayWaited(); break;
      default: Other(player); break;
    }
    Settle(0);
  }

 private:
  TFuzzServer& Server() { return *FTable.Host.Server; }

  void Say(int player, std::string_view text) { Server().OnClientRead(FConnections[player], text); }

  // A new connection greets and asks for the seat.
  void Join(int player, char digit) {
    FConnections[player] = ++FLastConnection;
    Server().OnClientConnect(FConnections[player]);
    Say(player, MakePair(keys::Greeting, keys::Yes));
    const std::string password = WirePassword(FTable.Manager.Network.Password());
    Say(player, MakePair(keys::Join, password + std::string(keys::JoinSeatMark) + digit));
  }

  int PlayerAt(TAcgSeat seat) const {
    for (int n = 0; n < 3; ++n) {
      if (MasterOf(FTable.Manager)->GetSeatSocket(seat) == FConnections[n]) return n;
    }
    return -1;
  }

  // The seat the master waits for makes a move its table allows: a cut, a card named by where
  // its table shows it, or an answer.
  void PlayWaited() {
    const TAcgManager& m = FTable.Manager;
    const int choice = FInput.Byte();
    if (const TAcgSeat cutter = m.Turns().WaitingCutter(); cutter != 0) {
      SayAt(cutter, MakePair(keys::CutDeck, IntText(1 + choice % CardsInDeck)));
    } else if (const TAcgSeat seat = m.Turns().WaitingSeat(); seat != 0) {
      const std::vector<int> plays = LegalPlays(m, seat);
      if (plays.empty()) return;
      const int card = plays[choice % plays.size()];
      int position = card;
      const auto order = MasterOf(m)->ViewOrder(seat);
      for (int p = 1; p <= CardsInDeck; ++p) {
        if (order[p] == card) position = p;
      }
      SayAt(seat, MakePair(keys::PlayCard, IntText(position)));
    } else if (const TAcgSeat asked = m.AskedSeat(); asked != 0) {
      SayAt(asked, MakePair(keys::Choice, IntText(choice % 16 - 1)));
    }
    FTable.RunSteps(StepsPerPause);
  }

  void SayAt(TAcgSeat seat, const std::string& text) {
    const int player = PlayerAt(seat);
    if (player >= 0) Say(player, text);
  }

  void Other(int player) {
    TAcgManager& m = FTable.Manager;
    switch (FInput.Byte() % 4) {
      case 0: m.StartMatch(); break;
      case 1: Say(player, MakePair(keys::RefreshMe, keys::Yes)); break;
      case 2: RefreshNetwork(m); break;
      default: m.SyncRemotePlayers(); break;
    }
  }

  // The connections the master closed report closed, then pauses run out.
  void Settle(int steps) {
    while (!Server().Dropped.empty()) {
      const TAcgConnection gone = Server().Dropped.back();
      Server().Dropped.pop_back();
      Server().OnClientDisconnect(gone);
    }
    CheckInvariants(FTable.Manager);
    FTable.RunSteps(steps);
  }

  TFuzzInput& FInput;
  TFuzzTable FTable;
  std::array<TAcgConnection, 3> FConnections{};
  TAcgConnection FLastConnection = 100;
};

}  // namespace
}  // namespace zelvar::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zelvar::fuzz::TFuzzInput input(data, size);
  zelvar::fuzz::TMasterScript script(input);
  script.Start();
  while (!input.Empty()) script.Next();
  return 0;
}
