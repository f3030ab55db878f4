// What every fuzz target plays on: a table whose pauses wait in a queue until the target runs
// them, a fixed clock and nil GUIDs (so that an input replays alike), and network sockets that
// live in memory. A breach of the rules or of the manager's invariants aborts, which is what
// libFuzzer reports as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/uAcgManager.h"
#include "protocol/uAcgClientRole.h"
#include "tarneeb/uAcgTarneeb.h"
#include "trex/uAcgTricks.h"

namespace zelvar::fuzz {

// Prints the breach and aborts.
[[noreturn]] void Breach(const std::string& what);
// Aborts on the first invariant the manager breaks; a mirror (a client's table) is held only to
// the ranges of its values.
void CheckInvariants(const TAcgManager& manager, bool mirror = false);

// The bytes of an input, read from the front; past the end every read gives 0.
class TFuzzInput {
 public:
  TFuzzInput(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
  bool Empty() const { return FAt >= FSize; }
  std::uint8_t Byte() { return FAt < FSize ? FData[FAt++] : 0; }
  std::string_view Text(std::size_t size);
  std::string_view Rest() { return Text(FSize - std::min(FAt, FSize)); }

 private:
  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FAt = 0;
};

class TFuzzServer;
class TFuzzClient;

class TFuzzHost : public TAcgHost {
 public:
  std::deque<std::function<void()>> Steps;
  // The network sockets this host made, the newest last; the manager owns them.
  TFuzzServer* Server = nullptr;
  TFuzzClient* Client = nullptr;
  // The settings-error message: a refused load, or a deal given up as unplayable.
  int SettingsErrors = 0;

  // Runs the oldest waiting step; false when none waits.
  bool RunStep();

  bool After(int, const std::function<void()>& step) override;
  TAcgDateTime LocalNow() override { return {2026, 12, 12, 14, 30, 7}; }
  std::string Text(TAcgText id) override;
  std::string NewGuidText() override { return "{00000000-0000-0000-0000-000000000000}"; }
  void ShowErrorBox(const std::string& text) override { Breach("error box: " + text); }
  void ShowAcgMessage(const std::string& text, bool) override;
  void ShowWarning(const std::string&, bool) override {}
  // A person's dialogs answer at once: the first kingdom still open, the lowest bid, hearts.
  void ShowSelectTricks(const TAcgKingdomChoice& choice, TAcgAnswer answer) override;
  void ShowIndexPlay(bool is63, int reference, const std::string&, bool,
                     TAcgAnswer answer) override;
  void ShowSelectKindCard(const TAcgSuitChoice&, TAcgAnswer answer) override { answer(SuitHeart); }
  void ShowWinner(const std::string&, bool, const std::function<void()>&,
                  const std::function<void()>& closed) override {
    closed();
  }
  std::unique_ptr<TAcgNetwork> NewNetwork(TAcgManager& manager, TAcgTypeConnection kind) override;
  std::unique_ptr<TAcgServerSocket> NewServerSocket() override;
  std::unique_ptr<TAcgClientSocket> NewClientSocket() override;
};

// The master's listening socket: the target raises its connections and reads.
class TFuzzServer : public TAcgServerSocket {
 public:
  std::vector<TAcgConnection> Dropped;  // connections the master closed, to report closed
  bool Open(int) override { return FActive = true; }
  void Close() override { FActive = false; }
  bool Active() const override { return FActive; }
  void SendText(TAcgConnection, std::string_view text) override { Sent += text.size(); }
  void Disconnect(TAcgConnection connection) override { Dropped.push_back(connection); }
  std::string LocalAddress() const override { return "127.0.0.1"; }
  std::size_t Sent = 0;

 private:
  bool FActive = false;
};

// The client's connection: the target raises its notifications; what it sends is kept.
class TFuzzClient : public TAcgClientSocket {
 public:
  std::vector<std::string> Sent;
  void Open(const std::string&, int) override { FActive = true; }
  void Close() override { FActive = false; }
  bool Active() const override { return FActive; }
  void SendText(std::string_view text) override { Sent.emplace_back(text); }

 private:
  bool FActive = false;
};

enum class TFuzzVariant { Trex, TrexCompany, Tarneeb41, Tarneeb41Company, Tarneeb63 };

// A manager with both games, every seat a computer unless a remote player takes it.
struct TFuzzTable {
  TFuzzHost Host;
  TAcgManager Manager{Host};
  // A client's side of the table that no connection feeds: the targets hand it messages.
  TAcgClientRole Mirror{Manager};
  TAcgTricks Tricks;
  TAcgTarneeb Tarneeb;

  TFuzzTable();
  // Sets the variant up as a new match would; the match itself starts with StartMatch.
  void SetVariant(TFuzzVariant variant, int level);
  // Runs waiting steps, at most that many, checking the invariants after each; a deal given up
  // on the way means a position that cannot be played reached the table.
  void RunSteps(int most);
  // Throws away the steps still waiting, as a program closed in a pause would.
  void DropSteps() { Host.Steps.clear(); }
};

}  // namespace zelvar::fuzz
