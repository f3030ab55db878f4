/*
 * Runs the table's steps one at a time and times the pauses between them. Run performs a step at
 * once unless another is running, and otherwise queues it, so steps never nest. Next keeps a
 * single pending step under a fresh step number and match token and lets the host fire it later;
 * any later Next, question or wait raises FStep and so voids the older one. PlayOn drives each
 * turn: it waits for a person or remote seat, plays a computer's card at once, resolves a trick
 * once every seat has played to it, and ends the deal when the centre is empty and no hand holds a
 * card.
 */
#include "uAcgTurns.h"

#include <exception>
#include <string>

#include "uAcgManager.h"

namespace zelvar {

namespace {

// Clears the running flag even when a step throws (the simulator stops on a broken rule).
class TRunning {
 public:
  // The flag is raised here and lowered in the destructor on every exit, so the outermost Run owns
  // the running state.
  TRunning(bool& flag, std::deque<std::function<void()>>& queue) : FFlag(flag), FQueue(queue) {
    FFlag = true;
  }
  ~TRunning() {
    FFlag = false;
    // When a step throws, the queued steps are dropped, so none of them runs after the broken one.
    if (std::uncaught_exceptions() > 0) FQueue.clear();
  }
  TRunning(const TRunning&) = delete;
  TRunning& operator=(const TRunning&) = delete;

 private:
  bool& FFlag;
  std::deque<std::function<void()>>& FQueue;
};

}  // namespace

// Steps queued while this one runs are run afterwards in order, within this same call.
void TAcgTurns::Run(const std::function<void()>& step) {
  if (FRunning) {
    FQueue.push_back(step);
    return;
  }
  TRunning running(FRunning, FQueue);
  step();
  while (!FQueue.empty()) {
    // The step is moved out before it is popped, so it may queue further steps while it runs.
    const auto next = std::move(FQueue.front());
    FQueue.pop_front();
    next();
  }
}

// A token or step is stale once the match has ended or FStep has moved on; any ++FStep voids every
// older one.
bool TAcgTurns::IsCurrent(std::uint64_t token, std::uint64_t step) const {
  return FManager.IsMatchAlive(token) && step == FStep;
}

// Only one pending step is kept: a newer Next replaces FPending and its id, so the older timer's
// Fire finds its id stale and does nothing.
void TAcgTurns::Next(int milliseconds, std::function<void()> step) {
  FPending = std::move(step);
  FPendingToken = FManager.MatchToken();
  const std::uint64_t id = ++FStep;
  if (TAcgGame* game = FManager.Game()) game->Pausing(milliseconds);
  // Small enough to travel without an allocation: the step itself waits here.
  if (FManager.Host().After(milliseconds, [this, id] { Run([this, id] { Fire(id); }); })) return;
  // When the host takes no timer, the step runs at once, still through Run.
  Run([this, id] { Fire(id); });
}

void TAcgTurns::Fire(std::uint64_t id) {
  // The step is taken out and cleared before it is called, so it may call Next itself.
  if (!IsCurrent(FPendingToken, id)) return;
  const auto step = std::move(FPending);
  FPending = nullptr;
  step();
}

void TAcgTurns::NextShort(std::function<void()> step) {
  Next(FManager.PauseShort(), std::move(step));
}
void TAcgTurns::NextLong(std::function<void()> step) {
  Next(FManager.PauseLong(), std::move(step));
}

// The token and id are taken when the question is asked. An answer that comes after another step,
// after a first answer, or after the match has ended is ignored.
TAcgAnswer TAcgTurns::Answering(const std::function<void(int)>& onAnswer) {
  const std::uint64_t token = FManager.MatchToken();
  const std::uint64_t id = ++FStep;
  return [this, token, id, onAnswer](int answer) {
    Run([this, token, id, onAnswer, answer] {
      if (!IsCurrent(token, id)) return;
      ++FStep;  // a question is answered once
      onAnswer(answer);
    });
  };
}

TAcgSeat TAcgTurns::WaitingSeat() const {
  // Gives 0 during the cut and once the wait has gone stale.
  return !FWait.Cut && IsCurrent(FWait.Token, FWait.Step) ? FWait.Seat : 0;
}

bool TAcgTurns::WaitsForCut() const { return FWait.Cut && IsCurrent(FWait.Token, FWait.Step); }

void TAcgTurns::WaitForCut(TAcgSeat cutter) {
  // A fresh step number voids any pending step.
  FWait = {cutter, true, FManager.MatchToken(), ++FStep};
}

void TAcgTurns::WaitForPlay(TAcgSeat seat) {
  FWait = {seat, false, FManager.MatchToken(), ++FStep};
  // A remote player decides on the table as it stands now.
  if (FManager.IsRemoteSeat(seat)) FManager.SyncRemotePlayers();
  if (OnWaitForSeat) OnWaitForSeat(seat);
}

TAcgPlayCheck TAcgTurns::PlayerPlays(int index, TAcgSeat seat) {
  // Legality is checked at once so the caller gets the refusal; the play itself goes through Run
  // and waits behind any running step.
  if (WaitingSeat() == 0 || seat != WaitingSeat()) return {TAcgRefusal::NotTheTurn, 0};
  const TAcgPlayCheck check = CheckPlay(FManager, index, seat);
  if (check) Run([this, index, seat] { Play(index, seat); });
  return check;
}

bool TAcgTurns::PlayerCuts(TAcgSeat seat, int position) {
  if (!WaitsForCut() || seat != FWait.Seat) return false;
  // Raising FStep voids the wait, so a second cut is refused.
  ++FStep;
  Run([this, position] { FManager.CutAndDeal(FManager.FirstSeat, 3, position); });
  return true;
}

void TAcgTurns::PlayOn() {
  TAcgManager& m = FManager;
  TAcgGame* game = m.Game();
  // A false from BeforeTurn stops the turn with nothing scheduled.
  if (game == nullptr || m.LevelDraw != ldPlay || !game->BeforeTurn()) return;
  if (const char* why = game->WhyStuck(); why != nullptr) {
    m.AbortDeal(why);
    return;
  }
  // The Trex layout has no trick in the centre.
  const bool layout = m.StatePlay() == spTrex;
  const TAcgSeat seat = m.CurrentSeat;
  const TAcgCentre centre = layout ? TAcgCentre{} : ScanCentre(m.Cards, seat);
  // A complete trick is resolved before any seat is asked to play.
  if (centre.Count == SeatCount) {
    EndTrick();
    return;
  }
  const bool holds = HoldsCardIn(m.Cards, seat);
  if (centre.Count == 0 && !holds && !AnyHandHoldsCard(m.Cards)) {
    game->EndDeal();
    return;
  }
  // Outside the layout, a seat with an empty hand, or one that has already played to an unfinished
  // trick, leaves the trick unable to finish.
  if (!layout && (!holds || centre.SeatPlayed)) {
    m.AbortDeal("a trick that cannot be completed");
    return;
  }
  if (m.IsPersonSeat(seat) || m.IsRemoteSeat(seat)) {
    // In the Trex layout a seat whose hand is empty passes without being asked.
    if (layout && !holds) {
      // Index -1 stands for the pass.
      Play(-1, seat);
      return;
    }
    WaitForPlay(seat);
    return;
  }
  int card = game->ChooseCard(seat);
  if (!CheckPlay(m, card, seat, centre)) {
    // A computer never breaks a rule on the table: its choice is replaced by a legal play.
    m.AddLog("Pc refused " + std::to_string(card));
    card = LegalPlays(m, seat).front();
  }
  Play(card, seat);
}

void TAcgTurns::Play(int index, TAcgSeat seat) {
  TAcgManager& m = FManager;
  // The wait is cleared first, so a late PlayerPlays for this turn is refused.
  FWait = {};
  m.Game()->Apply(index, seat);
  m.RefreshTable(true);
  const bool personWatches = m.IsPersonSeat(scSouth) && m.StatePlay() != spTrex;
  // A person at scSouth gets the longer trick hold while a complete trick shows; otherwise the
  // usual long pause applies.
  const bool complete = personWatches && m.GetTrickCards().Count == SeatCount;
  Next(complete ? m.PauseTrickHold() : m.PauseLong(), [this] {
    FManager.SyncRemotePlayers();
    PlayOn();
  });
}

void TAcgTurns::EndTrick() {
  TAcgManager& m = FManager;
  // When the deal has ended or the game has refused, nothing further is scheduled.
  switch (m.Game()->ResolveTrick()) {
    case TAcgTrickEnd::DealEnded: return;
    case TAcgTrickEnd::None: return;  // the game has said why
    case TAcgTrickEnd::Resolved: break;
  }
  if (!m.CollectTrick()) {
    m.AbortDeal("no room for the trick in the played pile");
    return;
  }
  m.RefreshTable(true);
  NextShort([this] { PlayOn(); });
}

}  // namespace zelvar
