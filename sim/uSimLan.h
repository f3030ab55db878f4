// Network play in one process: the master is a simulator table, and each remote player is a
// client table whose seat a computer stand-in plays through the network exactly as a person's
// clicks are sent. After every update the stand-ins wait for, each client's table must agree
// with what the master sends that seat.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

#include "core/uAcgManager.h"
#include "core/uAcgSummary.h"
#include "sim/uSimRunner.h"

namespace zelvar::sim {

struct TSimLanSockets {
  std::function<std::unique_ptr<TAcgServerSocket>()> Server;
  std::function<std::unique_ptr<TAcgClientSocket>()> Client;
  std::string Address = "127.0.0.1";  // what the clients type to join
};

// Real sockets over the loopback address for the master and its clients. The game layers never
// see a socket library: the program's network layer supplies this when the LAN mode is linked in.
// The masters announce their tables only when given a port to announce on (the table server).
TSimLanSockets LoopbackSockets(int announcePort = 0);
// Runs the program's event loop, calling step after each round of it (or every that many
// milliseconds), until step answers false; an exception from step ends the loop and is thrown on
// from here.
void RunEventLoop(const std::function<bool()>& step, int everyMs = 0);
// The program's event loop, made when first needed: every transport's sockets run on it.
void EnsureEventLoop();

struct TSimLanStats {
  std::int64_t Updates = 0;  // state texts built and sent to the remote players
  std::int64_t UpdateNanoseconds = 0;
  std::int64_t SlowestUpdate = 0;
  std::int64_t Checks = 0;  // times every client's table was compared with the master's
};

// A remote player's table with its stand-in: it answers the dialogs the master asks for and,
// when told to, plays its seat's card or cut from what its own table shows.
class TSimLanClient : public TAcgHost {
 public:
  explicit TSimLanClient(std::uint32_t seed) : FRandom(seed) {}

  std::function<std::unique_ptr<TAcgClientSocket>()> Sockets;
  std::vector<std::string> Messages;  // what the person would have been told
  int Winners = 0;
  int Summaries = 0;  // counted deals the player was shown, the last of them kept
  TAcgDealSummary LastSummary;
  int TrumpsChosen = 0;  // as a declarer in the 63 variant
  TAcgManager Manager{*this};

  // Plays the card or cut the master waits for; false when the table does not allow it.
  bool PlayTurn();

  bool After(int, const std::function<void()>&) override { return false; }
  TAcgDateTime LocalNow() override { return {}; }
  std::string Text(TAcgText id) override;
  std::string NewGuidText() override { return "{00000000-0000-0000-0000-000000000000}"; }
  void ShowErrorBox(const std::string& text) override;
  void ShowAcgMessage(const std::string& text, bool) override { Messages.push_back(text); }
  void ShowWarning(const std::string&, bool) override {}
  void ShowSelectTricks(const TAcgKingdomChoice& choice, TAcgAnswer answer) override;
  void ShowIndexPlay(bool is63, int reference, const std::string&, bool,
                     TAcgAnswer answer) override;
  void ShowSelectKindCard(const TAcgSuitChoice&, TAcgAnswer answer) override;
  void ShowWinner(const std::string&, bool, const std::function<void()>&,
                  const std::function<void()>& closed) override;
  std::unique_ptr<TAcgNetwork> NewNetwork(TAcgManager& manager, TAcgTypeConnection kind) override;
  void ShowDealSummary(const TAcgDealSummary& summary,
                       const std::function<void()>& closed) override {
    ++Summaries;
    LastSummary = summary;
    closed();
  }
  std::unique_ptr<TAcgClientSocket> NewClientSocket() override {
    return Sockets ? Sockets() : nullptr;
  }

 private:
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(FRandom); }
  std::mt19937 FRandom;
};

class TSimLan {
 public:
  TSimLan(const TSimOptions& options, int clients, TSimLanSockets sockets, std::ostream& trace);

  // Hosts on a free port from first on (throws TSimBreach when there is none) and has every
  // client join; like everything here, the joins happen as the steps run.
  void Connect(int firstPort);
  // That many whole matches over the network, one after the other.
  void PlayMatches(int count);
  // Runs every step whose wait is over; true while steps remain. Throws TSimBreach when a wait
  // lasts too long or a rule is broken. The caller lets the sockets work between calls.
  bool Step();
  bool MatchOver() const { return Result().Matches != FMatchesBefore; }
  const TSimResult& Result() const { return FMaster.Result(); }
  const TSimLanStats& Stats() const { return FStats; }
  TAcgManager& Master() { return FMaster.Manager(); }
  TSimLanClient& Client(int n) { return *FClients[n]; }
  int Clients() const { return static_cast<int>(FClients.size()); }

 private:
  struct TAwait {
    std::function<bool()> Ready;
    std::function<void()> Then;
    const char* What;
  };
  void Await(std::function<bool()> ready, std::function<void()> then, const char* what);
  void NextRemoteTurn(int matchesLeft);
  void PlayRemoteTurn(int matchesLeft);
  void CheckTables();
  TSimLanClient* ClientAt(TAcgSeat seat);

  TSimLanSockets FSockets;
  TSimRunner FMaster;
  std::vector<std::unique_ptr<TSimLanClient>> FClients;
  TSimLanStats FStats;
  int FMatchesBefore = 0;
  std::deque<TAwait> FAwaits;
  std::chrono::steady_clock::time_point FSince = std::chrono::steady_clock::now();
  std::string FDetail;  // why the tables do not agree yet
};

}  // namespace zelvar::sim
