/*
 * Checks a manager's state and returns one text per broken rule, or an empty list when everything
 * holds. TableBreaches checks both card piles, the counters and the history records against their
 * ranges. InvariantBreaches starts from that list and, on a manager that is not a client, adds the
 * network role's own breaches, then the driver's waits, then whether a snapshot of a deal in
 * progress would load back. Each check only appends, so every breach found is reported together.
 */
#include "uAcgInvariants.h"

#include <initializer_list>

#include "uAcgSavedGame.h"

namespace zelvar {

namespace {

using TBreaches = std::vector<std::string>;

// A value with its name and bounds, so one call can test many fields and name each one that fails.
struct TRange {
  const char* Name;
  std::int32_t Value;
  std::int32_t Low;
  std::int32_t High;
};

// Each value outside its bounds adds one line, e.g. stage 7 with bounds 0 and 5 gives "stage 7
// outside 0..5".
void CheckRanges(std::initializer_list<TRange> ranges, TBreaches& breaches) {
  for (const TRange& r : ranges) {
    if (!InRange(r.Value, r.Low, r.High)) {
      breaches.push_back(std::string(r.Name) + " " + std::to_string(r.Value) + " outside " +
                         std::to_string(r.Low) + ".." + std::to_string(r.High));
    }
  }
}

// Only entries 1..52 are read. Rank 0 passes because a card object may hold no card.
void CheckPile(const TAcgPile& pile, const char* name, TBreaches& breaches) {
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& c = pile[i];
    const bool sound = c.State <= scTricks && c.Suit <= SuitHeart && InRange(c.Rank, 0, RankAce) &&
                       c.PlayedBy <= scNorth;
    if (!sound) breaches.push_back(std::string(name) + " card " + std::to_string(i));
  }
}

void CheckCounters(const TAcgManager& m, TBreaches& breaches) {
  CheckRanges({{"game type", m.TypePlay(), tpNone, tpTrex},
               {"stage", m.LevelDraw, ldNone, ldFinal},
               {"current seat", m.CurrentSeat, 0, scNorth},
               {"first seat", m.FirstSeat, 0, scNorth},
               {"match first seat", m.MatchFirstSeat, 0, scNorth},
               {"contract", m.StatePlay(), spNone, spTrex},
               {"trump", m.TrumpSuit, 0, SuitHeart},
               {"played count", m.PlayedCount(), 0, CardsInDeck},
               {"history count", m.HistoryCount, 0, MaxHistory},
               {"orientation", m.Orientation(), scEast, scNorth}},
              breaches);
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    CheckRanges({{"taken", m.Taken[seat], 0, CardsInHand},
                 {"bid", m.Bids[seat], -1, CardsInHand},
                 {"score", m.Scores[seat], -ScoreLimit, ScoreLimit}},
                breaches);
    // A name that CutSeatName would change is longer than a seat name may be.
    if (CutSeatName(m.SeatNames[seat]) != m.SeatNames[seat]) breaches.push_back("seat name length");
  }
}

void CheckHistory(const TAcgManager& m, TBreaches& breaches) {
  // Every slot up to MaxHistory is checked, used or not.
  for (int n = 1; n <= MaxHistory; ++n) {
    const TAcgHistoryRecord& r = m.History[n];
    bool sound = r.Owner <= scNorth && r.Contract <= spTrex;
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
      sound = sound && InRange(r.Points[seat], -MaxDealPoints, MaxDealPoints);
    }
    if (!sound) breaches.push_back("history record " + std::to_string(n));
  }
}

// What the driver waits for belongs to the stage and the seat whose turn it is.
void CheckWaits(const TAcgManager& m, TBreaches& breaches) {
  const TAcgSeat player = m.Turns().WaitingSeat();
  if (player != 0) {
    // During play, a waiting seat must be the seat whose turn it is.
    if (m.LevelDraw != ldPlay || player != m.CurrentSeat) {
      breaches.push_back("the driver waits for a seat whose turn it is not");
    }
    if (!m.IsPersonSeat(player) && !m.IsRemoteSeat(player)) {
      breaches.push_back("the driver waits for a computer seat");
    }
  }
  const TAcgSeat cutter = m.Turns().WaitingCutter();
  // The cutter is the seat before the first seat, as StartCut picks it.
  if (cutter != 0 && (m.LevelDraw != ldCut || cutter != PrevSeat(m.FirstSeat))) {
    breaches.push_back("the driver waits for a cut that is not due");
  }
  const TAcgSeat asked = m.AskedSeat();
  if (asked != 0 && !m.IsRemoteSeat(asked)) breaches.push_back("a question waits for nobody");
}

// A position reached by play is one the saved game takes back: the loader's checks are the
// deal's invariants.
void CheckDeal(const TAcgManager& m, TBreaches& breaches) {
  // A non-empty refusal from the loader means this position could not be loaded back.
  if (const std::string why = SavedGameRefusal(*Snapshot(m)); !why.empty()) {
    breaches.push_back("the position would not load back: " + why);
  }
}

}  // namespace

std::vector<std::string> TableBreaches(const TAcgManager& m) {
  TBreaches breaches;
  CheckPile(m.Cards, "hand", breaches);
  CheckPile(m.PlayedCards, "played", breaches);
  CheckCounters(m, breaches);
  CheckHistory(m, breaches);
  return breaches;
}

std::vector<std::string> InvariantBreaches(const TAcgManager& m) {
  TBreaches breaches = TableBreaches(m);
  // A client mirrors the master, so only the table checks apply to it.
  if (m.IsClient()) return breaches;
  if (const TAcgNetwork* role = m.Role()) role->AddBreaches(breaches);
  CheckWaits(m, breaches);
  // Before a deal begins, or when idle, there is no deal to check.
  if (!m.IsIdle() && m.LevelDraw != ldNone) CheckDeal(m, breaches);
  return breaches;
}

}  // namespace zelvar
