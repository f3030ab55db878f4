// A client of network play: it runs no game, mirrors the table the master sends and sends the
// person's cut, cards and choices as requests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/uAcgManager.h"
#include "protocol/uAcgWire.h"

namespace zelvar {

class TAcgClientRole final : public TAcgNetwork {
 public:
  explicit TAcgClientRole(TAcgManager& manager) : FManager(manager) {}
  ~TAcgClientRole() override;
  TAcgClientRole(const TAcgClientRole&) = delete;
  TAcgClientRole& operator=(const TAcgClientRole&) = delete;

  // --- The role
  TAcgTypeConnection Kind() const override { return tcClient; }
  void Open() override;
  void Close() override;
  void Retire() override;
  TAcgSeat OwnSeat() const override { return FHasSeat ? FAssignedSeat : TAcgSeat(0); }
  // A match started or loaded at this table leaves the master's seat.
  void NewMatch() override { FHasSeat = false; }

  // The master has given this player a seat.
  bool HasSeat() const { return FHasSeat; }
  TAcgSeat AssignedSeat() const { return FAssignedSeat; }
  // The link to the master is up.
  bool IsConnected() const { return FClientUp; }

  // --- Requests to the master
  void SendToMaster(const std::string& text);
  void SendJoin();
  void SendCut(int position);
  // Sends the person's card (a view position) or pass when the table allows it now.
  bool RequestPlayCard(int index);
  void AnswerRemoteChoice();

  // --- What the master sends
  void HandleMasterMessage(std::string_view text);
  // The master starts afresh: whatever this table was asked is over.
  void ClientClear();
  // The client's table written as the master writes its state text: the two agree when the
  // client has applied everything it was sent.
  std::string BuildClientText() const;

 private:
  void ConnectAsClient();
  void RetireSockets();
  void ClientLost(bool wasUp);
  void MasterSilent();
  void LinkRenewed();
  // A deal the master has just counted stands summarised on the player's table too.
  void NoteCountedDeals();
  void AskClientKingdom(std::uint64_t token);
  void AskClientTrump(std::uint64_t token);
  void SendChoice(std::uint64_t token, int answer);
  void AddLog(std::string_view text) { FManager.AddLog(text); }

  TAcgManager& FManager;
  std::unique_ptr<TAcgClientSocket> FClient;
  // A closed socket waits here until no callback of its own can still be running.
  std::unique_ptr<TAcgClientSocket> FRetiredClient;
  std::uint64_t FConnectionToken = 0;  // changes whenever the role opens, closes or retires
  bool FClientUp = false;
  bool FHasSeat = false;
  TAcgSeat FAssignedSeat = 0;
  TAcgJoinRefusal FRefusal = TAcgJoinRefusal::None;  // why the master says the join is refused
  std::int32_t FStateIndex = 0;   // the card index of the state text being applied
  bool FAborted = false;          // the master cleared what it asked
  std::int32_t FSummarised = -1;  // the deals counted when last looked; -1 before a seat
  // The person's dialog may answer after the role is gone: its answer then goes nowhere.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// The manager's role when it is a client; nothing when it holds none or a master's.
TAcgClientRole* ClientOf(TAcgManager& manager);
const TAcgClientRole* ClientOf(const TAcgManager& manager);

}  // namespace zelvar
