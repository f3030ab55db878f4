// The game manager: owns every card and all match and deal state, runs the deal lifecycle
// (reset, shuffle or gather, cut, deal, sort) and reports through events that the game
// components, the table view and the main window subscribe to.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "uAcgConst.h"
#include "uAcgGame.h"
#include "uAcgHost.h"
#include "uAcgLog.h"
#include "uAcgNetwork.h"
#include "uAcgTurns.h"

namespace zelvar {

// Indexed 1..52; index 0 is unused so that card index 17 is Cards[17] everywhere.
using TAcgPile = std::array<TAcgCard, CardsInDeck + 1>;
// Per-seat values indexed by seat 1..4; index 0 is unused.
template <typename T>
using TAcgPerSeat = std::array<T, SeatCount + 1>;

struct TAcgHistoryRecord {
  bool Used = false;
  TAcgSeat Owner = 0;
  std::uint8_t Contract = spNone;  // Trex kingdom or Tarneeb trump shown
  TAcgPerSeat<std::int32_t> Points{};
};

constexpr int MaxHistory = 1000;
// No deal moves a seat by more: a Trex layout win, or a Collection deal lost whole (-195).
constexpr std::int32_t MaxDealPoints = 200;
// Far beyond any match, and far from overflowing when deals are added or partners summed.
constexpr std::int32_t ScoreLimit = 100'000'000;
// A seat name is drawn in a small box: longer names are cut wherever they are read.
constexpr std::size_t MaxSeatNameLength = 64;

// The name cut to MaxSeatNameLength characters, never inside a character's bytes.
std::string CutSeatName(std::string_view name);

// What the centre holds, seen from a seat about to play: one pass over the pile.
struct TAcgCentre {
  int Count = 0;
  int LedSuit = 0;  // 0 when the centre is empty
  bool SeatPlayed = false;
};
TAcgCentre ScanCentre(const TAcgPile& cards, TAcgSeat seat);
// CheckPlay for a centre the caller has just scanned.
TAcgPlayCheck CheckPlay(const TAcgManager& manager, int index, TAcgSeat seat,
                        const TAcgCentre& centre);

// The suit of the card that opened the trick in the centre, 0 when the centre is empty.
int LedSuitIn(const TAcgPile& cards);
// The seat holds a card of the suit.
bool HoldsSuitIn(const TAcgPile& cards, TAcgSeat seat, int suit);
// The seat holds a card; some hand holds a card.
bool HoldsCardIn(const TAcgPile& cards, TAcgSeat seat);
bool AnyHandHoldsCard(const TAcgPile& cards);
// A card fits the Trex layout when it is a Jack or touches a laid card of its suit.
bool FitsLayout(const TAcgPile& cards, const TAcgCard& card);

// The bids a Tarneeb seat may make, lowest first, a pass aside. The reference is the seat's score
// in the 41 variants (a high score rules the small bids out) and the highest bid so far in the
// 63 variant.
std::vector<int> OfferedBids(bool is63, std::int32_t reference);

// What a Tarneeb bid is worth when it is made or lost, for a bidder with this score before the
// deal; anything outside 2..13 is held to the table.
std::int32_t BidPoints(std::int32_t bid, bool is63, std::int32_t score);

class TAcgManager {
 public:
  explicit TAcgManager(TAcgHost& host);
  ~TAcgManager();
  TAcgManager(const TAcgManager&) = delete;
  TAcgManager& operator=(const TAcgManager&) = delete;

  // --- Events: raised only when set.
  std::function<void(bool uRefresh)> OnPostionMatrixEvent;
  std::function<void(TAcgStateCard uState, int uCount)> OnAnimationsStartEvent;
  // Draws the next picture of the deal animation; false when the animation is over.
  std::function<bool()> NextDealFrame;
  std::function<void()> OnSavePlayEvent;
  std::function<void(TAcgLevelDraw uType)> OnTypeDrawEvent;
  std::function<void(int uIndex, TAcgStateCard uState)> OnSelectCardEvent;
  std::function<void(TAcgStatePlay uState)> OnStatePlayEvent;
  std::function<void()> OnRefreshDrawEvent;
  std::function<void(TAcgTypeConnection uType)> OnTypeConnectionEvent;
  std::function<void(TAcgTypePlay uType)> OnTypePlayEvent;
  std::function<void()> OnIndexAdvEvent;
  std::function<void()> OnStatisticsEvent;
  std::function<void(TAcgSound uSound)> OnSoundEvent;

  // --- Cards
  TAcgPile Cards{};
  TAcgPile PlayedCards{};
  TAcgPile CutCards{};

  // --- Match and deal state
  TAcgPerSeat<std::int32_t> Taken{};
  TAcgPerSeat<std::int32_t> Scores{};
  TAcgPerSeat<std::int32_t> Bids{};  // Tarneeb; -1 is a pass
  TAcgPerSeat<std::int32_t> TwosCount{};
  TAcgPerSeat<std::string> SeatNames{"", "Karim", "Walid", "Maya", "Fadi"};
  std::array<bool, 6> KingdomUsed{};  // Trex, indexed by kingdom code 1..5
  std::array<TAcgHistoryRecord, MaxHistory + 1> History{};
  std::int32_t HistoryCount = 0;
  TAcgSeat CurrentSeat = 0;
  TAcgSeat FirstSeat = 0;
  TAcgSeat MatchFirstSeat = 0;
  TAcgLevelDraw LevelDraw = ldNone;
  bool TwosSplit = false;
  std::uint8_t TrumpSuit = 0;
  bool IsMulti = true;
  bool Is63 = false;
  std::int32_t RulesMode = 0;
  bool IsArabic = false;
  std::string DeckFolder;

  // --- Log
  TAcgLog AllLog;
  TAcgLog ComputerLog;
  void AddLog(std::string_view text, bool important = false);
  // Tools that follow a whole game (the simulator's trace) listen here; the game never does.
  std::function<void(std::string_view text, bool important)> LogListener;
  std::function<void()> DealRecordedListener;
  std::function<void()> DealtListener;

  // --- Network play: what the person sets before a role exists, and the role's transport
  TAcgNetworkSettings Network;
  TAcgStateConnection StateConnection = scNetwork;

  // --- Published properties with setter rules
  std::int32_t TimerAnimations() const { return FTimerAnimations; }
  void SetTimerAnimations(std::int32_t value);
  TAcgTypeConnection TypeConnection() const { return FTypeConnection; }
  // Entering a role makes it through the host, unless the role held is of that kind, and opens
  // its connection on the network state; tcNone closes it.
  void SetTypeConnection(TAcgTypeConnection type);
  void SetStateConnection(TAcgStateConnection state) { StateConnection = state; }

  // --- Lifecycle
  void StartMatch();
  void NewGame();
  void NewPlay(bool shuffle);
  // The next deal begins as a step of its own, once the current one has finished.
  void DealNext(bool shuffle);
  void StartCut(TAcgSeat firstSeat, int packetSize);
  void CutAndDeal(TAcgSeat firstSeat, int packetSize, int cutPosition);
  void EndMatch(const std::string& winnerText);

  TAcgTypePlay TypePlay() const { return FTypePlay; }
  void SetTypePlay(TAcgTypePlay type);
  TAcgStatePlay StatePlay() const { return FStatePlay; }
  void SetStatePlay(TAcgStatePlay state);
  std::int32_t PlayedCount() const { return FPlayedCount; }
  void SetPlayedCount(std::int32_t n);
  std::int32_t GetLevel() const { return FLevel; }
  void SetLevel(std::int32_t level);
  bool LevelAllows(std::int32_t n) const;
  // The seat drawn at the left of the table; play runs on from there round the table.
  TAcgSeat Orientation() const { return FOrientation; }
  void SetOrientation(TAcgSeat k);

  bool IsIdle() const;
  bool IsMaster() const { return FTypeConnection == tcMaster; }
  bool IsClient() const { return FTypeConnection == tcClient; }
  // The person at this machine sits South, unless a computer plays South too (the simulator).
  bool IsPersonSeat(TAcgSeat seat) const { return seat == scSouth && !ComputerPlaysSouth; }
  bool ComputerPlaysSouth = false;

  // The game of each type registers itself; the game type picks the one that plays.
  void RegisterGame(TAcgTypePlay type, TAcgGame* game);
  TAcgGame* Game() const;
  TAcgTurns& Turns() { return FTurns; }
  const TAcgTurns& Turns() const { return FTurns; }

  // --- Accessors
  const TAcgCard& GetCard(int index) const;
  const TAcgCard& GetPlayedCard(int index) const;
  std::int32_t GetTaken(int seat) const;
  std::int32_t GetScore(int seat) const;
  std::int32_t GetBid(int seat) const;
  std::string GetSeatName(int seat) const;
  void SetSeatName(int seat, std::string_view name);
  std::string GetPlayName(int state) const;
  // A text of the table or the messages, in the person's language.
  std::string Text(TAcgText id) const { return FHost.Text(id); }
  bool GetKingdomUsed(int kingdom) const;
  void SetKingdomUsed(int kingdom, bool used);

  // --- Card play and tricks
  // Plays the seat's card, or pass (-1, in the Trex layout), when the rules allow it now; the
  // seat defaults to the card's holder. A refusal shows nothing.
  bool PlayCard(int index, TAcgSeat seat = 0);
  // Moves a checked card of the seat whose turn it is to the trick in the centre.
  void PlayToCentre(int index);
  bool HasNotPlayed(TAcgSeat seat) const;
  // The number of cards in the centre; Order[p] is the index of the card at trick position p.
  struct TAcgTrickCards {
    int Count = 0;
    std::array<int, 5> Order{};
  };
  TAcgTrickCards GetTrickCards() const;
  // What the person is shown when a click is refused.
  void ShowRefusal(const TAcgPlayCheck& check);
  // False when the played pile had no room for the whole trick (a damaged position).
  bool CollectTrick();
  void CollectHands();
  // Ends a deal that cannot be played on, unscored, says so, and deals afresh; a Trex owner
  // chooses the contract again.
  void AbortDeal(const std::string& reason);

  // --- Saved game
  std::string BuildSaveText() const;
  std::string BuildHistoryText() const;
  // Keeps the running game and says so when the text does not describe a sound game.
  bool LoadSaveText(const std::string& text);

  // --- Tarneeb bids
  std::int32_t GetSeatBid(int seat) const { return GetBid(seat); }
  void SetSeatBid(int seat, std::int32_t bid);
  std::int32_t GetMaxBid() const;
  // What the seat's bid is worth when it is made or lost.
  std::int32_t GetBidValue(int seat) const;

  // --- Scores and history
  void SetHistoryRecord(int index, const TAcgHistoryRecord& record);
  TAcgHistoryRecord GetHistoryRecord(int index) const;
  // Appends the finished deal to the history and adds its points to the scores.
  void RecordDeal(const TAcgPerSeat<std::int32_t>& points);
  // The counted deal stands summarised on the table; next runs once the person is done with it.
  void SummariseDeal(const std::function<void()>& next);

  // --- Table and event raisers
  void RefreshTable(bool refresh);
  void DoNewPlayEvent(TAcgSeat seat);
  void DoSelectCutCardEvent(int index);
  void DoAnimationsStartEvent(TAcgSeat seat, int count);
  void DoSavePlayEvent();
  void DoRefreshDrawEvent();
  void DoSoundEvent(TAcgSound sound);
  void DoStatisticsEvent();

  // --- Network play: the role held, and what the game asks of it. With no role each answers as
  // a table that plays alone.
  TAcgNetwork* Role() { return FNetwork.get(); }
  const TAcgNetwork* Role() const { return FNetwork.get(); }
  void OpenConnection();
  void CloseConnection();
  void CloseWebConnection();
  bool IsRemoteSeat(TAcgSeat seat) const;
  // The seat a client's master gave it; 0 while it has none.
  TAcgSeat OwnSeat() const;
  std::string LocalAddress() const;
  void SyncRemotePlayers();
  void ForgetSentTables();
  void SendHistory();
  void AskRemoteChoice(TAcgRemoteQuestion question);
  void CancelRemoteChoices();
  TAcgSeat AskedSeat() const;
  // What the kingdom chooser and the trump dialog offer the seat that is asked.
  TAcgKingdomChoice KingdomChoice() const;
  TAcgSuitChoice SuitChoice() const;

  // --- Pauses of the turn driver, in milliseconds
  int PauseShort() const { return FTimerAnimations; }
  int PauseLong() const { return 8 * FTimerAnimations; }
  // How long a complete trick stays in the centre while a person sits at the table, so that the
  // person sees who takes it (0.7 s at the default speed).
  int PauseTrickHold() const { return 70 * FTimerAnimations; }
  // Changes whenever the running match is abandoned: a new match, a load or the start page.
  std::uint64_t MatchToken() const { return FMatchToken; }
  bool IsMatchAlive(std::uint64_t token) const { return token == FMatchToken; }
  void AbandonMatch() { ++FMatchToken; }

  void ShowError(const std::string& text);
  void ShowAcgMessage(const std::string& text);
  TAcgHost& Host() { return FHost; }

  // --- Deck operations, public for the game components and tests
  void StirRandom();
  std::int32_t TimeStir();
  void ShuffleDeck();
  void GatherDeck();
  bool CheckDeck();
  void FinishDeal();
  // Picks a loaded deal up at the stage it was saved in.
  void ResumeDeal();
  void SortCards();
  void FixFirstSeat();
  void ClearPlayCounters();
  // A cut position as the computer draws it.
  int DrawCutPosition();

 private:
  void ShowFollowSuitWarning(int ledSuit);
  void ComputerCut(TAcgSeat firstSeat, int packetSize);
  void AnimateDeal();
  void DealAnimated();
  void CloseMatch(int pausesLeft);
  void DealPackets(TAcgSeat firstSeat, int packetSize);
  void CountTwos();
  void EnterRole(TAcgTypeConnection kind);
  void NoNetwork();

  TAcgHost& FHost;
  TAcgTurns FTurns{*this};
  std::array<TAcgGame*, tpTrex + 1> FGames{};
  std::uint64_t FMatchToken = 0;
  std::int32_t FTimerAnimations = 10;
  TAcgTypeConnection FTypeConnection = tcNone;
  TAcgTypePlay FTypePlay = tpNone;
  TAcgStatePlay FStatePlay = spNone;
  std::int32_t FPlayedCount = 0;
  std::int32_t FLevel = 1;
  TAcgSeat FOrientation = scEast;
  // A role replaced by one of the other kind waits here until no callback of its own can still be
  // running. The role goes last, so that it is the first to go with the manager.
  std::unique_ptr<TAcgNetwork> FRetiredNetwork;
  std::unique_ptr<TAcgNetwork> FNetwork;
};

// The card that takes a complete trick: the highest trump in it, else the highest card of the
// led suit; 0 when the trick is not complete.
int TrickWinner(const TAcgPile& cards, const TAcgManager::TAcgTrickCards& trick, int trump);

}  // namespace zelvar
