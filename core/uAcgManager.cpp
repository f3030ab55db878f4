#include "uAcgManager.h"

#include <algorithm>

#include "uAcgSummary.h"

namespace zelvar {

namespace {

template <typename Event, typename... Args>
void Raise(const Event& event, Args&&... args) {
  if (event) event(std::forward<Args>(args)...);
}

bool IsSeat(int seat) { return seat >= scEast && seat <= scNorth; }

const TAcgCard emptyCard{};

}  // namespace

TAcgManager::TAcgManager(TAcgHost& host) : FHost(host) { SetOrientation(scEast); }

// The role goes first and closes its sockets: nothing is raised into a manager going away.
TAcgManager::~TAcgManager() = default;

void TAcgManager::AddLog(std::string_view text, bool important) {
  if (important) ComputerLog.push_back(text);
  if (LogListener) LogListener(text, important);
  AllLog.push_back(text);
}

void TAcgManager::SetTimerAnimations(std::int32_t value) {
  if (value >= 100) value = 99;
  if (value < 0) value = 1;
  FTimerAnimations = value;
}

void TAcgManager::SetTypePlay(TAcgTypePlay type) {
  FTypePlay = type;
  // Leaving for the start page abandons whatever chain is still waiting in a pause.
  if (IsIdle()) AbandonMatch();
  RefreshTable(true);
  Raise(OnTypePlayEvent, type);
}

void TAcgManager::SetStatePlay(TAcgStatePlay state) {
  if (state != spNone && state != FStatePlay) Raise(OnIndexAdvEvent);
  FStatePlay = state;
  Raise(OnStatePlayEvent, state);
  if (state == spTrex) CountTwos();
}

void TAcgManager::SetPlayedCount(std::int32_t n) {
  FPlayedCount = n;
  if (n != 1 || FTypePlay != tpTrex) return;
  CountTwos();
  // The twos are split unless one hand (one partnership in Trex Company) holds all four.
  bool oneHoldsAll = false;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    const int held = TwosCount[seat] + (IsMulti ? TwosCount[PartnerSeat(seat)] : 0);
    if (held == 4) oneHoldsAll = true;
  }
  TwosSplit = !oneHoldsAll;
}

void TAcgManager::CountTwos() {
  TwosCount.fill(0);
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (Cards[i].Rank == RankTwo && IsHandState(Cards[i].State)) ++TwosCount[Cards[i].State];
  }
}

void TAcgManager::SetLevel(std::int32_t level) { FLevel = level <= 0 ? 1 : level; }

bool TAcgManager::LevelAllows(std::int32_t n) const { return FLevel >= n || RandomStirred(5) == 2; }

void TAcgManager::SetOrientation(TAcgSeat k) { FOrientation = IsSeat(k) ? k : TAcgSeat(scEast); }

bool TAcgManager::IsIdle() const { return FTypePlay == tpNone || FTypePlay == tpStandard; }

const TAcgCard& TAcgManager::GetCard(int index) const {
  return index >= 1 && index <= CardsInDeck ? Cards[index] : emptyCard;
}

const TAcgCard& TAcgManager::GetPlayedCard(int index) const {
  return index >= 1 && index <= CardsInDeck ? PlayedCards[index] : emptyCard;
}

std::int32_t TAcgManager::GetTaken(int seat) const { return IsSeat(seat) ? Taken[seat] : 0; }
std::int32_t TAcgManager::GetScore(int seat) const { return IsSeat(seat) ? Scores[seat] : 0; }
std::int32_t TAcgManager::GetBid(int seat) const { return IsSeat(seat) ? Bids[seat] : 0; }

std::string TAcgManager::GetSeatName(int seat) const {
  return IsSeat(seat) ? SeatNames[seat] : std::string();
}

void TAcgManager::SetSeatName(int seat, std::string_view name) {
  if (!IsSeat(seat)) return;
  // A remote player keeps its own name at the seat; this one is the seat's when it leaves.
  if (FNetwork && FNetwork->HoldsSeatName(seat, CutSeatName(name))) return;
  SeatNames[seat] = CutSeatName(name);
}

std::string CutSeatName(std::string_view name) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < name.size(); ++at) {
    // A UTF-8 character starts at every byte that is not a continuation byte.
    const bool starts = (static_cast<unsigned char>(name[at]) & 0xC0) != 0x80;
    if (starts && characters++ == MaxSeatNameLength) return std::string(name.substr(0, at));
  }
  return std::string(name);
}

std::string TAcgManager::GetPlayName(int state) const {
  switch (state) {
    case spClub: return Text(TAcgText::Club);
    case spDiam: return Text(TAcgText::Diamonds);
    case spSpades: return Text(TAcgText::Spades);
    case spHearts: return Text(TAcgText::Hearts);
    case spKing: return Text(TAcgText::HeartKing);
    case spQueen: return Text(TAcgText::Queen);
    case spDiamonds: return Text(TAcgText::Diamonds);
    case spCollection: return Text(TAcgText::Collection);
    case spTrex: return Text(TAcgText::Trex);
    default: return {};
  }
}

bool TAcgManager::GetKingdomUsed(int kingdom) const {
  return kingdom >= 1 && kingdom <= 5 && KingdomUsed[kingdom];
}

void TAcgManager::SetKingdomUsed(int kingdom, bool used) {
  if (kingdom >= 1 && kingdom <= 5) KingdomUsed[kingdom] = used;
}

void TAcgManager::SetSeatBid(int seat, std::int32_t bid) {
  if (IsSeat(seat)) Bids[seat] = bid;
}

std::int32_t TAcgManager::GetMaxBid() const {
  return *std::max_element(Bids.begin() + 1, Bids.end());
}

std::vector<int> OfferedBids(bool is63, std::int32_t reference) {
  constexpr int lowestBid = 2, highestBid = 13, lowest63 = 7;
  // From 30 points a bid of two is out, from 40 a bid of three as well.
  constexpr std::int32_t noTwoScore = 30, noThreeScore = 40;
  std::vector<int> bids;
  for (int bid = lowestBid; bid <= highestBid; ++bid) {
    if (is63 && (bid < lowest63 || bid <= reference)) continue;
    if (!is63 &&
        ((bid == 2 && reference >= noTwoScore) || (bid == 3 && reference >= noThreeScore))) {
      continue;
    }
    bids.push_back(bid);
  }
  return bids;
}

std::int32_t BidPoints(std::int32_t bid, bool is63, std::int32_t score) {
  // Points of a 41 bid while the bidder's score is below 30, by bid 2..13.
  static constexpr std::array<std::int32_t, 14> lowScorePoints{0,  0,  2,  3,  4,  10, 12,
                                                               14, 16, 27, 30, 33, 36, 39};
  constexpr std::int32_t highScore = 30;
  bid = std::min(bid, 13);
  if (bid < 2) return 0;
  if (is63) return bid == 13 ? 26 : bid;
  return score < highScore ? lowScorePoints[bid] : bid;
}

std::int32_t TAcgManager::GetBidValue(int seat) const {
  return BidPoints(GetBid(seat), Is63, GetScore(seat));
}

void TAcgManager::SetHistoryRecord(int index, const TAcgHistoryRecord& record) {
  if (index >= 1 && index <= MaxHistory) History[index] = record;
}

TAcgHistoryRecord TAcgManager::GetHistoryRecord(int index) const {
  return index >= 0 && index <= MaxHistory ? History[index] : TAcgHistoryRecord{};
}

void TAcgManager::RecordDeal(const TAcgPerSeat<std::int32_t>& points) {
  // A full history keeps its first 1000 deals; later deals still count in the scores.
  if (HistoryCount < MaxHistory) {
    ++HistoryCount;
    SetHistoryRecord(HistoryCount, {true, FirstSeat, FStatePlay, points});
  } else {
    AddLog("History full");
  }
  // Held within the limit, so no run of deals can overflow a score.
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    const std::int64_t sum = std::int64_t{Scores[seat]} + points[seat];
    Scores[seat] =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, -ScoreLimit, ScoreLimit));
  }
  // From here the deal is counted: a save written now holds the finished deal, and loading it
  // goes on to the next deal.
  LevelDraw = ldFinal;
  // The remote players' tables take the deal's last trick before they hear the deal counted.
  if (FNetwork) FNetwork->UpdateRemoteTables();
  SendHistory();
  if (DealRecordedListener) DealRecordedListener();
}

void TAcgManager::SummariseDeal(const std::function<void()>& next) {
  const TAcgAnswer done = FTurns.Answering([next](int) { next(); });
  FHost.ShowDealSummary(DealSummaryOf(*this), [done] { done(0); });
}

void TAcgManager::RefreshTable(bool refresh) {
  AddLog("Ma0015");
  Raise(OnPostionMatrixEvent, refresh);
  if (FNetwork) FNetwork->UpdateRemoteTables();
}

void TAcgManager::DoNewPlayEvent(TAcgSeat seat) {
  AddLog("Ma0024");
  Raise(DealtListener);
  if (TAcgGame* game = Game()) game->StartDeal(seat);
}

void TAcgManager::DoSelectCutCardEvent(int index) {
  AddLog("Ma0007");
  if (TAcgGame* game = Game()) game->CutChosen(index);
}

void TAcgManager::RegisterGame(TAcgTypePlay type, TAcgGame* game) { FGames[type] = game; }

TAcgGame* TAcgManager::Game() const { return FGames[FTypePlay <= tpTrex ? FTypePlay : tpNone]; }

void TAcgManager::DoAnimationsStartEvent(TAcgSeat seat, int count) {
  Raise(OnAnimationsStartEvent, static_cast<TAcgStateCard>(seat), count);
}

void TAcgManager::DoSavePlayEvent() { Raise(OnSavePlayEvent); }
void TAcgManager::DoRefreshDrawEvent() { Raise(OnRefreshDrawEvent); }
void TAcgManager::DoSoundEvent(TAcgSound sound) { Raise(OnSoundEvent, sound); }
void TAcgManager::DoStatisticsEvent() { Raise(OnStatisticsEvent); }

void TAcgManager::ShowError(const std::string& text) { FHost.ShowErrorBox("Error: " + text); }

void TAcgManager::ShowAcgMessage(const std::string& text) { FHost.ShowAcgMessage(text, IsArabic); }

TAcgKingdomChoice TAcgManager::KingdomChoice() const {
  TAcgKingdomChoice choice;
  choice.ImageFolder = DeckFolder;
  choice.Arabic = IsArabic;
  for (int code = kgQueens; code <= kgTrex; ++code) {
    choice.Used[code] = GetKingdomUsed(code);
    choice.Labels[code] = GetPlayName(KingdomStatePlay(code));
  }
  return choice;
}

TAcgSuitChoice TAcgManager::SuitChoice() const {
  TAcgSuitChoice choice;
  choice.Arabic = IsArabic;
  for (int suit = SuitClub; suit <= SuitHeart; ++suit) choice.Labels[suit] = GetPlayName(suit);
  return choice;
}

}  // namespace zelvar
