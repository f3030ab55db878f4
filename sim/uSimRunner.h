// Whole matches with computer players at all four seats, no pauses and no display, checking the
// rules of the game as they are played.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/uAcgManager.h"
#include "expert/uExpertSeats.h"
#include "sim/uSimHost.h"
#include "tarneeb/uAcgTarneeb.h"
#include "trex/uAcgTricks.h"

namespace zelvar::sim {

enum class TSimGame { Trex, TrexCompany, Tarneeb41, Tarneeb41Company, Tarneeb63 };

// The strength that stands for the Expert among the levels.
constexpr int ExpertLevel = 6;

bool IsPartnershipGame(TSimGame game);
TAcgTypePlay TypePlayOf(TSimGame game);
// Each seat's level, East to North, a 0 taking level.
std::array<int, 4> SeatLevelsOf(std::array<int, 4> levels, int level);

struct TSimOptions {
  TSimGame Game = TSimGame::Trex;
  int Matches = 1;
  int Level = 1;
  // Each seat's level, East to North: 1..5, or ExpertLevel; 0 takes Level. The seats the Expert
  // does not play share one level.
  std::array<int, 4> Levels{};
  expert::TExpertBudget ExpertBudget;
  std::uint64_t ExpertSeed = 1;
  std::optional<TAcgDateTime> Clock;
  bool NilGuids = false;
  int RulesMode = 0;  // Tarneeb 41: 0 Classic, 1 Professional
  bool Trace = false;
  // The rule checks after every refresh; benchmarks of the game alone leave them out.
  bool Checks = true;
  // The manager's invariants at every pause; the first breach stops the simulator.
  bool Invariants = false;
};

struct TSimResult {
  int Matches = 0;
  int Deals = 0;
  std::array<int, 5> Wins{};  // by seat 1..4; index 0 counts draws
  // A checksum of every deal's points and every match's winner: a change that should not alter
  // play keeps it.
  std::uint64_t Fingerprint = 14695981039346656037ull;
  // The last match: its winner (0 for a draw) and each seat's score.
  int LastWinner = 0;
  TAcgPerSeat<std::int32_t> LastScores{};
};

// A deal as it was dealt, to deal again: the pile, and in Tarneeb the dealer and the trump the
// cut gave in Tarneeb 41.
struct TSimDealt {
  TAcgPile Cards{};
  std::uint8_t TrumpSuit = 0;
  TAcgStatePlay StatePlay = spNone;
  TAcgSeat FirstSeat = 0;
};

class TSimRunner {
 public:
  TSimRunner(const TSimOptions& options, std::ostream& trace);
  TSimRunner(const TSimRunner&) = delete;
  TSimRunner& operator=(const TSimRunner&) = delete;

  // Plays the next match to its end; throws TSimBreach on the first broken rule.
  void PlayMatch();
  // Loads a saved game and plays it on until that many more deals are scored or the match ends,
  // with the rule checks on; false when the text is refused.
  bool PlayOn(const std::string& saveText, int deals);
  const TSimResult& Result() const { return FResult; }
  const TSimOptions& Options() const { return FOptions; }
  TAcgManager& Manager() { return FManager; }
  TSimHost& Host() { return FHost; }
  TAcgTricks& Trex() { return FTricks; }
  TAcgTarneeb& Tarneeb() { return FTarneeb; }
  // The levels of the seats from the next match on, East to North (0 takes Options().Level).
  void SeatLevels(const std::array<int, 4>& levels);
  // The Expert's seats of the game being played; null when no seat is the Expert's.
  expert::TExpertSeats* Expert();
  // Every deal of the next matches is kept in dealt, or, with deals to replay, dealt as the deal
  // of the same number there (deals past their end are dealt as they come).
  void RecordDeals(std::vector<TSimDealt>* dealt) { FRecord = dealt; }
  void ReplayDeals(const std::vector<TSimDealt>* deals) { FReplay = deals; }
  // Throws TSimBreach naming the first invariant the manager breaks.
  static void CheckInvariants(const TAcgManager& manager, const std::string& whose);

 private:
  void Wire();
  void ApplyLevels();
  void ForceDeal();
  void OnDealt();
  void OnScored();
  void OnWinner(const std::string& text);
  void CheckTable();
  void CheckDeck();
  void CheckPlay(int index);

  TSimOptions FOptions;
  std::ostream& FTrace;
  TSimHost FHost;
  TAcgManager FManager{FHost};
  TAcgTricks FTricks;
  TAcgTarneeb FTarneeb;
  std::array<int, 4> FLevels{};
  std::unique_ptr<expert::TExpertSeats> FExpertTrex;
  std::unique_ptr<expert::TExpertSeats> FExpertTarneeb;
  std::vector<TSimDealt>* FRecord = nullptr;
  const std::vector<TSimDealt>* FReplay = nullptr;
  TAcgPile FLastTable{};
  TSimResult FResult;
  int FMatch = 0;
  int FDeal = 0;
  int FScoredToStop = -1;    // deals still to score before a game played on stops
  bool FTableDealt = false;  // the table holds a deck to check
};

}  // namespace zelvar::sim
