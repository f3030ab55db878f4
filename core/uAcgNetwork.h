// What the game asks of network play, whichever way it travels: whether another table plays a
// seat, when the remote players must see the table again, and the questions a remote seat
// answers. The protocol library plays the roles; a manager with no role plays alone, and then
// every question answers no and every call does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uAcgConst.h"
#include "uAcgHost.h"

namespace zelvar {

// A choice the master waits for from a remote seat: a Trex kingdom, a Tarneeb bid or trump.
struct TAcgRemoteQuestion {
  TAcgSeat Seat = 0;
  // The answers the seat's own dialog would offer; anything else is ignored.
  std::function<bool(int answer)> Offered;
  // What the computer answers for a player who leaves while asked.
  std::function<int()> Computer;
  TAcgAnswer Answer;
};

// What the person sets before a role exists. A running role reads it whenever it needs it, so a
// new password or a new game offered counts at once.
class TAcgNetworkSettings {
 public:
  std::int32_t Port = 1225;
  // The seat a joining player asks for.
  TAcgSeat JoinSeat = 0;
  // The joining player's own name, sent with the join; empty keeps the seat's name.
  std::string PlayerName;
  // The game a master offers, numbered as the TypeGames setting; -1 for none said. Announced
  // on the network with the free seats.
  std::int32_t OfferedGame = -1;
  std::string WebCode;
  // The protocol's waits for a greeting, a seat and an answer, shorter in tests; unset keeps
  // the protocol's own.
  std::optional<int> GreetingLimit;
  std::optional<int> SeatLimit;
  std::optional<int> AnswerLimit;
  std::optional<int> KeptSeatLimit;

  const std::string& ServerIP() const { return FServerIP; }
  void SetServerIP(const std::string& value);
  const std::string& Password() const { return FPassword; }
  void SetPassword(const std::string& value);

 private:
  std::string FServerIP = "127.0.0.1";
  std::string FPassword = "52846";
};

// A role in network play: the master that serves remote seats, or a client that mirrors a
// master's table. The manager holds the one it entered until a role of the other kind replaces
// it; a closed role keeps what it sent and answers as one with nobody connected.
class TAcgNetwork {
 public:
  virtual ~TAcgNetwork() = default;

  // tcMaster or tcClient, for the role's whole life.
  virtual TAcgTypeConnection Kind() const = 0;
  // Listens for remote players, or joins the master.
  virtual void Open() = 0;
  // Leaves the network: remote seats go back to the computer, which takes any action the game
  // waits for from them.
  virtual void Close() = 0;
  // Replaced by a role of the other kind: its connection closes without a word, and nothing it
  // started acts any more.
  virtual void Retire() = 0;

  virtual bool IsRemoteSeat(TAcgSeat /*seat*/) const { return false; }
  // The seat the master gave this client; 0 while it has none.
  virtual TAcgSeat OwnSeat() const { return 0; }
  // This machine's address as the other players type it, while the master listens.
  virtual std::string LocalAddress() const { return {}; }

  // The remote players see the table as it stands now.
  virtual void SyncRemotePlayers() {}
  // The table was redrawn: the remote players get what changed.
  virtual void UpdateRemoteTables() {}
  // The match block: the history, the scores and the seat names.
  virtual void SendHistory() {}
  virtual void AnnounceMatchOver(const std::string& /*winnerText*/) {}
  // Syncs the seat's player, then asks it; its answer, or the computer's if it leaves, comes
  // back through question.Answer. Nobody at the seat: the computer answers at once.
  virtual void AskRemoteChoice(TAcgRemoteQuestion question) {
    question.Answer(question.Computer());
  }
  virtual void CancelRemoteChoices() {}
  // The remote seat whose choice the master waits for; 0 when it waits for none.
  virtual TAcgSeat AskedSeat() const { return 0; }
  // The next state texts go whole.
  virtual void ForgetSentTables() {}
  virtual void NewMatch() {}
  virtual void NewDeal() {}
  // True when a remote player shows its own name at the seat: the name given is kept for the
  // seat until the player leaves.
  virtual bool HoldsSeatName(TAcgSeat /*seat*/, std::string_view /*name*/) { return false; }
  // What the role's own state breaks of the invariants.
  virtual void AddBreaches(std::vector<std::string>& /*breaches*/) const {}
};

}  // namespace zelvar
