// The turn driver: the one way into the game for every play (a person's card, a pass, a cut, a
// question's answer, a loaded game resuming, a computer seat's choice) and the loop that runs
// the game on from there in steps. A step that waits (a pause, the person, a question) is handed
// to the host and the driver returns to the event loop; nothing waits by nesting.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "uAcgConst.h"
#include "uAcgHost.h"

namespace zelvar {

class TAcgManager;

// Why a seat's card or pass may not be played now.
enum class TAcgRefusal : std::uint8_t {
  None,
  NotTheTurn,  // not the seat's turn, not its card, or no deal in play
  FollowSuit,  // the seat holds the led suit
  LayoutCard,  // the card touches nothing laid and is no Jack
  LayoutPass,  // the seat holds a card that could be laid
};

// The refusal of the seat's card (a hand-pile index) or pass (-1) now, and the led suit that a
// follow-suit refusal names.
struct TAcgPlayCheck {
  TAcgRefusal Refusal = TAcgRefusal::None;
  int LedSuit = 0;
  explicit operator bool() const { return Refusal == TAcgRefusal::None; }
};
TAcgPlayCheck CheckPlay(const TAcgManager& manager, int index, TAcgSeat seat);
bool IsLegal(const TAcgManager& manager, int index, TAcgSeat seat);
// Every card the seat may play now, in hand-pile order; {-1} when its only play is a pass.
std::vector<int> LegalPlays(const TAcgManager& manager, TAcgSeat seat);

class TAcgTurns {
 public:
  explicit TAcgTurns(TAcgManager& manager) : FManager(manager) {}
  TAcgTurns(const TAcgTurns&) = delete;
  TAcgTurns& operator=(const TAcgTurns&) = delete;

  // --- Entries
  // The card or pass of the person or a remote seat, accepted only while the driver waits for
  // that seat's play.
  TAcgPlayCheck PlayerPlays(int index, TAcgSeat seat);
  // The cut of the person or a remote cutter, accepted only while the deck waits for it.
  bool PlayerCuts(TAcgSeat seat, int position);
  // Runs the step in the loop: at once when the driver is idle, after the running step when not.
  void Run(const std::function<void()>& step);

  // --- Flow, for the manager and the games
  // The step that continues the game after a pause; it replaces any step still pending, and a
  // new match, a load or the start page drops it.
  void Next(int milliseconds, std::function<void()> step);
  void NextShort(std::function<void()> step);
  void NextLong(std::function<void()> step);
  // Wraps what to do with a question's answer: it runs in the loop, and only if the game is
  // still waiting for that answer.
  TAcgAnswer Answering(const std::function<void(int answer)>& onAnswer);
  // The deck waits for the cutter's pick.
  void WaitForCut(TAcgSeat cutter);
  // Trick play from where the table stands: the computer seats play in turn, complete tricks
  // are resolved and collected, the deal is scored, and the driver waits for a person or a
  // remote seat.
  void PlayOn();

  // The seat whose card, pass or cut is awaited; 0 when none is.
  TAcgSeat WaitingSeat() const;
  bool WaitsForCut() const;
  // The seat whose cut the deck waits for; 0 when it waits for none.
  TAcgSeat WaitingCutter() const { return WaitsForCut() ? FWait.Seat : TAcgSeat(0); }
  // Names the current wait for a card, a pass or a cut: a new wait has a new number.
  std::uint64_t WaitNumber() const { return FWait.Step; }
  // Raised when the driver starts waiting for a seat's card or pass.
  std::function<void(TAcgSeat seat)> OnWaitForSeat;

 private:
  struct TWait {
    TAcgSeat Seat = 0;
    bool Cut = false;
    std::uint64_t Token = 0;
    std::uint64_t Step = 0;
  };
  bool IsCurrent(std::uint64_t token, std::uint64_t step) const;
  void WaitForPlay(TAcgSeat seat);
  void Play(int index, TAcgSeat seat);
  void EndTrick();
  void Fire(std::uint64_t step);

  TAcgManager& FManager;
  std::deque<std::function<void()>> FQueue;
  bool FRunning = false;
  std::uint64_t FStep = 0;  // the one pending continuation
  std::function<void()> FPending;
  std::uint64_t FPendingToken = 0;
  TWait FWait;
};

}  // namespace zelvar
