// The game manager: owns every card and all match and deal state, runs the deal lifecycle
// (reset, shuffle or gather, cut, deal, sort) and reports through events that the game
// components, the table view and the main window subscribe to.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "uAcgConst.h"
#include "uAcgGame.h"
#include "uAcgHost.h"
#include "uAcgLog.h"
#include "uAcgSockets.h"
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

struct TAcgClient {
  std::int32_t Number = 0;  // position of the connection in the server's list
  TAcgSeat Seat = 0;        // 0 until the remote player has a seat
  bool Connected = false;
  TAcgConnection Socket = 0;
  bool Greeted = false;
  std::string Name{};        // the player's own, when it sent one
  std::string NameBefore{};  // the seat's name before the player took it, given back on leaving
};

// Why the master refuses a join, as the pair before "56" says it. Stable: peers rely on it.
enum class TAcgJoinRefusal : std::uint8_t {
  None = 0,
  TableFull = 1,
  WrongPassword = 2,
  SeatTaken = 3,
  NoSeatInTime = 4,
};

// A connection that does not greet in this time, or greets and asks for no seat in the next, is
// closed: a silent one must not hold a slot a player needs. A seated player may think for ever.
constexpr int GreetingLimitMs = 10'000;
constexpr int SeatLimitMs = 60'000;
// A joining player whose greeting or join request gets no answer in this time is told so.
constexpr int AnswerLimitMs = 15'000;

// A choice the master waits for from a remote seat: a Trex kingdom, a Tarneeb bid or trump.
struct TAcgRemoteQuestion {
  TAcgSeat Seat = 0;
  // The answers the seat's own dialog would offer; anything else is ignored.
  std::function<bool(int answer)> Offered;
  // What the computer answers for a player who leaves while asked.
  std::function<int()> Computer;
  TAcgAnswer Answer;
};

// The three remote slots and the seats of their players.
constexpr int ClientSlots = 3;

// The values after the cards in a seat's state text: game, stage, turn, contract, taken, bids,
// trump, twos and kingdoms, then the redraw.
constexpr int DealStateFields = 22;

// A remote player's table as it was last sent, field by field: the next update sends only what
// differs from it.
struct TAcgSentTable {
  bool Known = false;  // false: the next state text goes whole
  TAcgPile Cards{};
  std::array<std::int32_t, DealStateFields> Deal{};
};

// A text with neither of the two markers that frame the master's messages left in it.
std::string WithoutMarkers(std::string text);
// A password as it travels in a join request and as the master compares it.
std::string WirePassword(std::string_view password);
// A player's own name as it may travel and show at a seat: no marker, ";" or control character,
// no blanks round it, cut to MaxSeatNameLength characters.
std::string CleanPlayerName(std::string_view name);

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

  // --- Network state, filled by the network side
  std::array<TAcgClient, 4> Clients{};       // 1..3
  std::array<std::string, 4> ClientTexts{};  // 1..3: last full state text sent
  bool Aborted = false;
  std::string LocalAddress;
  TAcgSeat JoinSeat = 0;
  bool HasSeat = false;
  TAcgSeat AssignedSeat = 0;
  // What the difference filter was given (a state text only when it goes whole) and what it
  // sent, kept short.
  std::string SentLog;
  std::string SentDiffLog;
  std::string WebCode;
  TAcgStateConnection StateConnection = scNetwork;
  std::int32_t PortConnection = 1225;
  // The limits above, shorter in tests.
  int GreetingLimit = GreetingLimitMs;
  int SeatLimit = SeatLimitMs;
  int AnswerLimit = AnswerLimitMs;
  // The joining player's own name, sent with the join; empty keeps the seat's name.
  std::string PlayerName;
  // The game a master offers, numbered as the TypeGames setting; -1 for none said. Announced
  // on the network with the free seats.
  std::int32_t OfferedGame = -1;
  // Time spent building and sending the remote players' state texts (the simulator reports it).
  std::function<void(std::int64_t nanoseconds)> NetworkUpdateListener;

  // --- Published properties with setter rules
  std::int32_t TimerAnimations() const { return FTimerAnimations; }
  void SetTimerAnimations(std::int32_t value);
  const std::string& ServerIP() const { return FServerIP; }
  void SetServerIP(const std::string& value);
  const std::string& Password() const { return FPassword; }
  void SetPassword(const std::string& value);
  TAcgTypeConnection TypeConnection() const { return FTypeConnection; }
  // Entering a role opens its connection (on the network state); tcNone closes it.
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
  bool IsRemoteSeat(TAcgSeat seat) const;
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
  void SyncClients();
  void ResetClientTexts();
  void DoNewPlayEvent(TAcgSeat seat);
  void DoSelectCutCardEvent(int index);
  void DoAnimationsStartEvent(TAcgSeat seat, int count);
  void DoSavePlayEvent();
  void DoRefreshDrawEvent();
  void DoSoundEvent(TAcgSound sound);
  void DoStatisticsEvent();

  // --- Network play: roles and slots
  void OpenConnection();
  void CloseConnection();
  void CloseWebConnection();
  // The client's link to the master is up (greeted).
  bool IsConnected() const { return FClientUp; }
  void AddClient(TAcgConnection socket);
  void RemoveClient(TAcgConnection socket);
  int FindClientSlot(TAcgConnection socket) const;    // -1 for none
  TAcgConnection GetSeatSocket(TAcgSeat seat) const;  // -1 for none

  // --- Network play: the master
  // The table as the remote player at the seat may see it: other hands travel face down as
  // cards of no rank or suit, at positions that say nothing of them.
  std::string BuildSeatText(TAcgSeat seat) const;
  // ViewOrder(seat)[p] is the hand-pile index of the card that seat's player sees at p.
  std::array<std::uint8_t, CardsInDeck + 1> ViewOrder(TAcgSeat seat) const;
  std::string DiffClientText(const std::string& text, int slot);
  // The pairs that bring the seat's player up to date from what it was sent: what
  // DiffClientText keeps of BuildSeatText(seat), built from the fields that changed.
  std::string SeatTextUpdate(TAcgSeat seat, TAcgSentTable& sent) const;
  void SendToClient(const std::string& text, TAcgConnection socket);
  void SendToAll(const std::string& text);
  void SendSeatState(TAcgSeat seat);
  void SendHistory();
  // Syncs the seat's player, then asks it; its answer, or the computer's if it leaves, comes
  // back through question.Answer.
  void AskRemoteChoice(TAcgRemoteQuestion question);
  void CancelRemoteChoices();
  // Everything one read brought from a connection: whole pairs are handled, a pair cut at the
  // end waits for the next read.
  void ReceiveClientText(std::string_view text, TAcgConnection socket);
  void HandleClientMessage(std::string_view text, TAcgConnection socket);
  void RemotePlayCard(int index, TAcgSeat seat);

  // --- Network play: the client
  void SendToMaster(const std::string& text);
  void SendJoin();
  void SendCut(int position);
  // Sends the person's card (a view position) or pass when the table allows it now.
  bool RequestPlayCard(int index);
  void HandleMasterMessage(std::string_view text);
  void AnswerRemoteChoice();
  void ClientClear();
  void RefreshNetwork();
  // The client's table written as the master writes its state text: the two agree when the
  // client has applied everything it was sent.
  std::string BuildClientText() const;
  // The remote seat whose choice the master waits for; 0 when it waits for none.
  TAcgSeat AskedSeat() const { return FQuestion.Seat; }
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

 private:
  void ShowFollowSuitWarning(int ledSuit);
  void ComputerCut(TAcgSeat firstSeat, int packetSize);
  void AnimateDeal();
  void DealAnimated();
  void CloseMatch(int pausesLeft);
  void DealPackets(TAcgSeat firstSeat, int packetSize);
  void CountTwos();
  int DrawCutPosition();
  // Network play
  void ListenAsMaster();
  void ConnectAsClient();
  void RetireSockets();
  void HandOverLeaverSeat(TAcgSeat seat);
  void HandleClientPair(std::string_view key, std::string_view value, int slot);
  void JoinRequest(std::string_view value, int slot);
  void RefuseJoin(int slot, TAcgJoinRefusal reason);
  void TurnAway(TAcgConnection socket);
  void ConnectionDeadline(TAcgConnection socket);
  void SeatPlayer(int slot, TAcgSeat seat);
  void GiveSeatNameBack(const TAcgClient& client);
  void AnnounceTable();
  void Refused(std::string_view reason);
  void MasterSilent();
  void RemoteAnswer(int answer, TAcgSeat seat);
  void ApplyStatePair(std::string_view key, std::string_view value);
  void ApplyMatchPair(std::string_view key, std::string_view value);
  void ApplyHistoryPair(std::string_view key, std::string_view value);
  void ClientLost(bool wasUp);
  void AskClientKingdom(std::uint64_t token);
  void AskClientTrump(std::uint64_t token);
  void SendChoice(std::uint64_t token, int answer);
  void SendRemoteTables();
  void RenewViewKey();
  void KeepLogShort(std::string& log);

  TAcgHost& FHost;
  TAcgTurns FTurns{*this};
  std::array<TAcgGame*, tpTrex + 1> FGames{};
  std::uint64_t FMatchToken = 0;
  std::int32_t FTimerAnimations = 10;
  std::string FServerIP = "127.0.0.1";
  std::string FPassword = "52846";
  TAcgTypeConnection FTypeConnection = tcNone;
  TAcgTypePlay FTypePlay = tpNone;
  TAcgStatePlay FStatePlay = spNone;
  std::int32_t FPlayedCount = 0;
  std::int32_t FLevel = 1;
  TAcgSeat FOrientation = scEast;
  // Network play
  std::unique_ptr<TAcgServerSocket> FServer;
  std::unique_ptr<TAcgClientSocket> FClient;
  // Closed sockets wait here until no callback of theirs can still be running.
  std::unique_ptr<TAcgServerSocket> FRetiredServer;
  std::unique_ptr<TAcgClientSocket> FRetiredClient;
  std::uint64_t FConnectionToken = 0;  // changes whenever a role is entered or left
  bool FClientUp = false;
  std::array<std::string, ClientSlots + 1> FClientTails;
  std::array<TAcgSentTable, ClientSlots + 1> FSentTables{};
  // Connections the table has no slot for: told so once they greet, then closed.
  std::vector<TAcgConnection> FStrangers;
  std::string FNotice;                               // the table's notice as last announced
  TAcgJoinRefusal FRefusal = TAcgJoinRefusal::None;  // why the master says the join is refused
  TAcgRemoteQuestion FQuestion;
  std::int32_t FStateIndex = 0;  // the card index of the state text being applied
  // Where each card sits in the remote players' views: a random key per card, new each deal,
  // and the hand each seat was dealt (bits by card number), once it is known.
  std::array<std::uint8_t, CardsInDeck + 1> FViewKey{};
  mutable std::array<std::uint64_t, SeatCount + 1> FViewHands{};
  mutable bool FViewHandsKnown = false;
  // Each seat's view order as last worked out, and the card numbers and hands it was worked out
  // for: the master asks for it at every update, and it changes only with the deal.
  struct TAcgViewCache {
    bool Known = false;
    bool HandsKnown = false;
    std::array<std::uint8_t, CardsInDeck + 1> Numbers{};
    std::array<std::uint8_t, CardsInDeck + 1> Order{};
  };
  mutable std::array<TAcgViewCache, SeatCount + 1> FViewCache{};
  std::mt19937 FViewRandom{std::random_device{}()};
};

// The card that takes a complete trick: the highest trump in it, else the highest card of the
// led suit; 0 when the trick is not complete.
int TrickWinner(const TAcgPile& cards, const TAcgManager::TAcgTrickCards& trick, int trump);

}  // namespace zelvar
