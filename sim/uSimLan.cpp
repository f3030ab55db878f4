#include "sim/uSimLan.h"

#include <algorithm>
#include <chrono>

#include "protocol/uAcgWireRole.h"

namespace zelvar::sim {

namespace {

// The seats the remote players take, in order: the first sits opposite nobody's partner.
constexpr std::array<TAcgSeat, 3> RemoteSeats{scWest, scEast, scNorth};
// How long the network may stay silent before the game counts as stalled.
constexpr auto StallLimit = std::chrono::seconds(20);

// The seat the client's master gave it last, kept after the client leaves.
TAcgSeat AssignedSeatOf(const TAcgManager& m) {
  const TAcgClientRole* client = ClientOf(m);
  return client != nullptr ? client->AssignedSeat() : TAcgSeat(0);
}

}  // namespace

// --- The remote player's stand-in

std::string TSimLanClient::Text(TAcgText id) { return EnglishText(id); }

std::unique_ptr<TAcgNetwork> TSimLanClient::NewNetwork(TAcgManager& manager,
                                                       TAcgTypeConnection kind) {
  return NewWireRole(manager, kind);
}

void TSimLanClient::ShowErrorBox(const std::string& text) {
  throw TSimBreach("a client showed an error: " + text);
}

void TSimLanClient::ShowSelectTricks(const TAcgKingdomChoice& choice, TAcgAnswer answer) {
  std::vector<int> open;
  for (int code = kgQueens; code <= kgTrex; ++code) {
    if (!choice.Used[code]) open.push_back(code);
  }
  answer(open.empty() ? kgNone : open[Pick(static_cast<int>(open.size()))]);
}

// A careful bidder. In the 63 variant it passes unless its hand holds five cards from the Jack
// up; in the 41 ones it bids the smallest bid, unless it bids last and the bids would not reach
// the sum that lets the deal be played. Bidding at random, a partnership sinks below zero, and
// bidding too little, every deal is thrown in: either way a match would never end.
void TSimLanClient::ShowIndexPlay(bool is63, int reference, const std::string&, bool,
                                  TAcgAnswer answer) {
  const std::vector<int> bids = OfferedBids(is63, reference);
  if (is63 || bids.empty()) {
    constexpr int strongHand = 5;
    const auto high =
        std::count_if(Manager.Cards.begin() + 1, Manager.Cards.end(), [this](const TAcgCard& c) {
          return c.State == AssignedSeatOf(Manager) && c.Rank >= RankJack;
        });
    answer(high >= strongHand && !bids.empty() ? bids.front() : -1);
    return;
  }
  constexpr int playableSum = 11;
  int others = 0;
  int bidders = 0;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (seat == AssignedSeatOf(Manager) || Manager.Bids[seat] == 0) continue;
    ++bidders;
    others += std::max(0, Manager.Bids[seat]);
  }
  const int wanted = bidders == SeatCount - 1 ? playableSum - others : 0;
  const auto bid = std::lower_bound(bids.begin(), bids.end(), wanted);
  answer(bid == bids.end() ? bids.back() : *bid);
}

void TSimLanClient::ShowSelectKindCard(const TAcgSuitChoice&, TAcgAnswer answer) {
  ++TrumpsChosen;
  answer(SuitClub + Pick(4));
}

void TSimLanClient::ShowWinner(const std::string&, bool, const std::function<void()>&,
                               const std::function<void()>& closed) {
  ++Winners;
  if (closed) closed();
}

bool TSimLanClient::PlayTurn() {
  TAcgManager& m = Manager;
  TAcgClientRole* client = ClientOf(m);
  if (client == nullptr) return false;
  if (m.LevelDraw == ldCut) {
    client->SendCut(1 + Pick(CardsInDeck));
    return true;
  }
  const std::vector<int> plays = LegalPlays(m, client->AssignedSeat());
  if (plays.empty()) return false;
  return client->RequestPlayCard(plays[Pick(static_cast<int>(plays.size()))]);
}

// --- The table in one process

TSimLan::TSimLan(const TSimOptions& options, int clients, TSimLanSockets sockets,
                 std::ostream& trace)
    : FSockets(std::move(sockets)), FMaster(options, trace) {
  FMaster.Host().ServerSockets = FSockets.Server;
  for (int n = 0; n < std::clamp(clients, 1, ClientSlots); ++n) {
    FClients.push_back(std::make_unique<TSimLanClient>(0x5eed + n));
    FClients.back()->Sockets = FSockets.Client;
  }
}

void TSimLan::Connect(int firstPort) {
  TAcgManager& master = Master();
  master.StateConnection = scNetwork;
  for (int port = firstPort; port < firstPort + 100 && !master.IsMaster(); ++port) {
    master.Network.Port = port;
    master.SetTypeConnection(tcMaster);
  }
  if (!master.IsMaster()) throw TSimBreach("no port to host the game on");
  MasterOf(master)->NetworkUpdateListener = [this](std::int64_t nanoseconds) {
    ++FStats.Updates;
    FStats.UpdateNanoseconds += nanoseconds;
    FStats.SlowestUpdate = std::max(FStats.SlowestUpdate, nanoseconds);
  };
  for (int n = 0; n < Clients(); ++n) {
    TAcgManager& client = Client(n).Manager;
    Await([] { return true; },
          [this, &client, n] {
            client.Network.Port = Master().Network.Port;
            client.Network.SetServerIP(FSockets.Address);
            client.Network.SetPassword(Master().Network.Password());
            client.Network.JoinSeat = RemoteSeats[n];
            client.StateConnection = scNetwork;
            client.SetTypeConnection(tcClient);
          },
          "a client to connect");
    Await([&client] { return client.OwnSeat() != 0 || !client.IsClient(); },
          [&client] {
            if (client.OwnSeat() == 0) throw TSimBreach("a client was refused its seat");
          },
          "a seat");
  }
}

void TSimLan::PlayMatches(int count) {
  if (count <= 0) return;
  Await([] { return true; },
        [this, count] {
          FMatchesBefore = Result().Matches;
          FMaster.PlayMatch();
          NextRemoteTurn(count);
        },
        "a match to start");
}

void TSimLan::Await(std::function<bool()> ready, std::function<void()> then, const char* what) {
  FAwaits.push_back({std::move(ready), std::move(then), what});
}

bool TSimLan::Step() {
  while (!FAwaits.empty()) {
    if (!FAwaits.front().Ready()) {
      if (std::chrono::steady_clock::now() - FSince > StallLimit) {
        throw TSimBreach(std::string("stalled waiting for ") + FAwaits.front().What + FDetail);
      }
      return true;
    }
    const auto then = std::move(FAwaits.front().Then);
    FAwaits.pop_front();
    FSince = std::chrono::steady_clock::now();
    // What the step awaits in turn comes before whatever was already waiting.
    std::deque<TAwait> later;
    later.swap(FAwaits);
    if (then) then();
    FAwaits.insert(FAwaits.end(), std::make_move_iterator(later.begin()),
                   std::make_move_iterator(later.end()));
  }
  return false;
}

TSimLanClient* TSimLan::ClientAt(TAcgSeat seat) {
  for (auto& client : FClients) {
    if (AssignedSeatOf(client->Manager) == seat) return client.get();
  }
  return nullptr;
}

// Waits for the next card or cut of a remote seat, checks every table, and has that seat's
// stand-in play it; at the match's end the last tables are checked and the next match begins.
void TSimLan::NextRemoteTurn(int matchesLeft) {
  const TAcgManager& master = Master();
  const auto waiting = [&master] {
    return master.Turns().WaitingSeat() != 0 || master.Turns().WaitingCutter() != 0;
  };
  Await([this, waiting] { return waiting() || MatchOver(); },
        [this, matchesLeft] {
          CheckTables();
          if (MatchOver()) {
            PlayMatches(matchesLeft - 1);
            return;
          }
          Await([] { return true; }, [this, matchesLeft] { PlayRemoteTurn(matchesLeft); },
                "the tables to agree");
        },
        "a remote turn");
}

void TSimLan::PlayRemoteTurn(int matchesLeft) {
  const TAcgManager& master = Master();
  const TAcgSeat seat = std::max(master.Turns().WaitingSeat(), master.Turns().WaitingCutter());
  const std::uint64_t wait = master.Turns().WaitNumber();
  // The seat went to the computer while the tables were compared (its player's link dropped and
  // the player is on the way back): there is nothing to play.
  if (seat == 0) {
    NextRemoteTurn(matchesLeft);
    return;
  }
  TSimLanClient* client = ClientAt(seat);
  if (client == nullptr) throw TSimBreach("the master waits for a seat nobody plays");
  if (!client->PlayTurn()) throw TSimBreach("a client's table refused its own legal play");
  Await([this, &master, wait] { return master.Turns().WaitNumber() != wait || MatchOver(); },
        [this, matchesLeft] { NextRemoteTurn(matchesLeft); }, "the master to take the play");
}

namespace {

// The first pair where the client's text differs from the master's, for the breach report.
std::string FirstDifference(std::string_view client, std::string_view master) {
  while (!client.empty() || !master.empty()) {
    const auto a = client.substr(0, client.find(';') + 1);
    const auto b = master.substr(0, master.find(';') + 1);
    if (a != b) return "client " + std::string(a) + " master " + std::string(b);
    client.remove_prefix(a.size());
    master.remove_prefix(b.size());
  }
  return {};
}

}  // namespace

// Every client's table, and its match block, must come to agree with what the master sends it.
void TSimLan::CheckTables() {
  Await(
      [this] {
        FDetail.clear();
        for (const auto& client : FClients) {
          const TAcgManager& c = client->Manager;
          const TAcgManager& master = Master();
          FDetail = FirstDifference(WriteClientText(c),
                                    MasterOf(master)->BuildSeatText(AssignedSeatOf(c))) +
                    FirstDifference(c.BuildHistoryText(), master.BuildHistoryText());
          if (!FDetail.empty()) {
            FDetail = ": " + FDetail;
            return false;
          }
        }
        return true;
      },
      [this] {
        ++FStats.Checks;
        if (!FMaster.Options().Invariants) return;
        TSimRunner::CheckInvariants(Master(), "the master");
        for (int n = 0; n < Clients(); ++n) {
          TSimRunner::CheckInvariants(Client(n).Manager, "client " + std::to_string(n + 1));
        }
      },
      "every client's table to agree with the master's");
}

}  // namespace zelvar::sim
