// The master of network play: the slots of the remote players, their seats, the state texts sent
// to them and every message they send. The master trusts no client: a message counts only from
// the seat, at the moment and with the value the table allows.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/uAcgManager.h"
#include "protocol/uAcgSeatText.h"
#include "protocol/uAcgWire.h"

namespace zelvar {

struct TAcgClient {
  std::int32_t Number = 0;  // position of the connection in the server's list
  TAcgSeat Seat = 0;        // 0 until the remote player has a seat
  bool Connected = false;
  TAcgConnection Socket = 0;
  bool Greeted = false;
  std::string Name{};        // the player's own, when it sent one
  std::string NameBefore{};  // the seat's name before the player took it, given back on leaving
  std::string Key{};         // the player's long-term key, when the transport knows one
  bool Leaving = false;      // it said it leaves: its seat is not kept for it
};

class TAcgMasterRole final : public TAcgNetwork {
 public:
  explicit TAcgMasterRole(TAcgManager& manager) : FManager(manager) {}
  ~TAcgMasterRole() override;
  TAcgMasterRole(const TAcgMasterRole&) = delete;
  TAcgMasterRole& operator=(const TAcgMasterRole&) = delete;

  std::array<TAcgClient, ClientSlots + 1> Clients{};       // 1..3
  std::array<std::string, ClientSlots + 1> ClientTexts{};  // 1..3: last full state text sent
  // What the difference filter was given (a state text only when it goes whole) and what it
  // sent, kept short.
  std::string SentLog;
  std::string SentDiffLog;
  // Time spent building and sending the remote players' state texts (the simulator reports it).
  std::function<void(std::int64_t nanoseconds)> NetworkUpdateListener;

  // --- The role
  TAcgTypeConnection Kind() const override { return tcMaster; }
  void Open() override;
  void Close() override;
  void Retire() override;
  bool IsRemoteSeat(TAcgSeat seat) const override;
  std::string LocalAddress() const override { return FLocalAddress; }
  void SyncRemotePlayers() override;
  void UpdateRemoteTables() override;
  void SendHistory() override;
  void AnnounceMatchOver(const std::string& winnerText) override;
  void AskRemoteChoice(TAcgRemoteQuestion question) override;
  void CancelRemoteChoices() override;
  TAcgSeat AskedSeat() const override { return FQuestion.Seat; }
  void ForgetSentTables() override;
  void NewMatch() override { FViewKey.Renew(); }
  void NewDeal() override { FViewKey.Renew(); }
  bool HoldsSeatName(TAcgSeat seat, std::string_view name) override;
  void AddBreaches(std::vector<std::string>& breaches) const override;

  // --- Slots
  void AddClient(TAcgConnection socket);
  void RemoveClient(TAcgConnection socket);
  int FindClientSlot(TAcgConnection socket) const;    // -1 for none
  TAcgConnection GetSeatSocket(TAcgSeat seat) const;  // -1 for none

  // --- State texts
  // The table as the remote player at the seat may see it.
  std::string BuildSeatText(TAcgSeat seat) const;
  TAcgViewOrder ViewOrder(TAcgSeat seat) const { return FViewKey.Order(FManager, seat); }
  std::string DiffClientText(const std::string& text, int slot);
  // The pairs that bring the seat's player up to date from what it was sent: what
  // DiffClientText keeps of BuildSeatText(seat), built from the fields that changed.
  std::string SeatTextUpdate(TAcgSeat seat, TAcgSentTable& sent) const;
  void SendToClient(const std::string& text, TAcgConnection socket);
  void SendToAll(const std::string& text);
  void SendSeatState(TAcgSeat seat);

  // --- Messages of the remote players
  // Everything one read brought from a connection: whole pairs are handled, a pair cut at the
  // end waits for the next read.
  void ReceiveClientText(std::string_view text, TAcgConnection socket);
  void HandleClientMessage(std::string_view text, TAcgConnection socket);
  void RemotePlayCard(int index, TAcgSeat seat);

 private:
  void ListenAsMaster();
  void RetireSockets();
  void HandOverLeaverSeat(TAcgSeat seat);
  void HandleClientPair(std::string_view key, std::string_view value, int slot);
  void JoinRequest(std::string_view value, int slot);
  void RefuseJoin(int slot, TAcgJoinRefusal reason);
  void TurnAway(TAcgConnection socket);
  void ConnectionDeadline(TAcgConnection socket);
  void GiveSeatNameBack(const TAcgClient& client);
  // The seat a dropped player's key keeps, and the seat kept for this connection's key.
  void KeepSeat(const TAcgClient& gone);
  bool IsKeptFromOthers(TAcgSeat seat, const std::string& key) const;
  TAcgSeat SeatKeptFor(const std::string& key) const;
  void GrantSeat(int slot, TAcgSeat seat);
  void AnnounceTable();
  void RemoteAnswer(int answer, TAcgSeat seat);
  void SendRemoteTables();
  void AddLog(std::string_view text, bool important = false) { FManager.AddLog(text, important); }

  TAcgManager& FManager;
  std::unique_ptr<TAcgServerSocket> FServer;
  // A closed socket waits here until no callback of its own can still be running.
  std::unique_ptr<TAcgServerSocket> FRetiredServer;
  std::uint64_t FConnectionToken = 0;  // changes whenever the role opens, closes or retires
  std::string FLocalAddress;
  std::array<std::string, ClientSlots + 1> FClientTails;
  std::array<TAcgSentTable, ClientSlots + 1> FSentTables{};
  // Connections the table has no slot for: told so once they greet, then closed.
  std::vector<TAcgConnection> FStrangers;
  std::string FNotice;  // the table's notice as last announced
  TAcgRemoteQuestion FQuestion;
  TAcgViewKey FViewKey;
  // Seats of players who dropped, kept for their keys until the time given.
  struct TAcgKeptSeat {
    std::string Key;
    std::chrono::steady_clock::time_point Until{};
  };
  TAcgPerSeat<TAcgKeptSeat> FKept{};
};

// The manager's role when it is a master; nothing when it holds none or a client's.
TAcgMasterRole* MasterOf(TAcgManager& manager);
const TAcgMasterRole* MasterOf(const TAcgManager& manager);

}  // namespace zelvar
