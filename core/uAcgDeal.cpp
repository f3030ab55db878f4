// The life of a match and of a deal: reset, shuffle or gather, cut, deal, sort.
#include <algorithm>
#include <string>

#include "uAcgManager.h"

namespace zelvar {

namespace {

// Packets of the deal: the first packet goes to the seat after the first seat.
constexpr int PacketSize = 3;
constexpr int PausesBeforeComputerCut = 2;
constexpr int PausesAfterWinner = 3;

// What a card is and how it lies; its screen place and trick bookkeeping stay.
void CopyCard(TAcgCard& to, const TAcgCard& from) {
  to.State = from.State;
  to.Suit = from.Suit;
  to.Rank = from.Rank;
  to.FaceDown = from.FaceDown;
  to.Shown = from.Shown;
  to.TrickOrder = from.TrickOrder;
}

// A card picked up for the next deal lies face up, out of any trick.
void PickUp(TAcgCard& card, const TAcgCard& from) {
  CopyCard(card, from);
  card.FaceDown = false;
  card.Shown = true;
  card.TrickOrder = 0;
}

// A sort swap moves what the card is, not the object.
void SwapCards(TAcgCard& a, TAcgCard& b) {
  std::swap(a.State, b.State);
  std::swap(a.Suit, b.Suit);
  std::swap(a.Rank, b.Rank);
  std::swap(a.FaceDown, b.FaceDown);
  std::swap(a.Shown, b.Shown);
  std::swap(a.TrickOrder, b.TrickOrder);
}

template <typename Key>
void BubbleSort(TAcgPile& pile, Key key) {
  for (int pass = CardsInDeck; pass > 1; --pass) {
    for (int i = 1; i < pass; ++i) {
      if (key(pile[i]) > key(pile[i + 1])) SwapCards(pile[i], pile[i + 1]);
    }
  }
}

}  // namespace

void TAcgManager::StartMatch() {
  ForgetSentTables();
  FTurns.Run([this] {
    CancelRemoteChoices();
    NewGame();
    SendHistory();
    NewPlay(true);
  });
}

void TAcgManager::NewGame() {
  // Starting or loading a game leaves the network game a client has joined.
  if (IsClient()) CloseConnection();
  AbandonMatch();
  if (FNetwork) FNetwork->NewMatch();
  HistoryCount = 0;
  for (auto& record : History) record.Used = false;
  TwosSplit = false;
  SetOrientation(scEast);
  AddLog("Ma0001");
  StirRandom();
  ComputerLog.clear();
  AllLog.clear();
  AddLog("NewGame");
  LevelDraw = ldNone;
  CurrentSeat = 0;
  Scores.fill(0);
  StirRandom();
  FirstSeat = PrevSeat(static_cast<TAcgSeat>(Random(4) + 1));
  if (FTypePlay == tpTrex) KingdomUsed.fill(false);
}

void TAcgManager::StirRandom() {
  std::string text;
  for (int i = 0; i < 7; ++i) text += FHost.NewGuidText();
  // One discarded draw per character: only their number matters.
  SkipRandom(static_cast<std::uint32_t>(text.size()));
}

std::int32_t TAcgManager::TimeStir() {
  const auto now = FHost.LocalNow();
  const int n = std::stoi(std::to_string(now.Second) + std::to_string(now.Day));
  if (n > 0) SkipRandom(static_cast<std::uint32_t>(n));
  return 3 * (Random(77) + 7);
}

void TAcgManager::NewPlay(bool shuffle) {
  SetStatePlay(spNone);
  TwosSplit = false;
  AddLog("NewPlay");
  AddLog("Ma0003");
  if (FNetwork) FNetwork->NewDeal();
  LevelDraw = ldNone;
  if (FTypePlay == tpTarneeb) FirstSeat = NextPlayer(FirstSeat);  // the deal passes on
  CurrentSeat = FirstSeat;
  ClearPlayCounters();
  if (shuffle) {
    ShuffleDeck();
  } else {
    GatherDeck();
  }
  SyncRemotePlayers();
  ForgetSentTables();
  if (CheckDeck()) StartCut(FirstSeat, PacketSize);
}

void TAcgManager::DealNext(bool shuffle) {
  FTurns.Next(0, [this, shuffle] { NewPlay(shuffle); });
}

void TAcgManager::ClearPlayCounters() {
  FPlayedCount = 0;
  Bids.fill(0);
  Taken.fill(0);
}

void TAcgManager::ShuffleDeck() {
  // The clock alone repeats deals, and anyone who knows it could work them out.
  if (const std::uint32_t entropy = FHost.Entropy(); entropy != 0) {
    SetRandomState(RandomState() ^ entropy);
  }
  RandomStirred(TimeStir());
  std::array<bool, CardsInDeck + 1> taken{};
  int i = 0;
  while (i < CardsInDeck) {
    const int number = RandomStirred(CardsInDeck) + 1;
    if (taken[number]) continue;
    taken[number] = true;
    ++i;
    TAcgCard fresh;
    fresh.Suit = static_cast<std::uint8_t>(SuitOfNumber(number));
    fresh.Rank = RankOfNumber(number);
    PickUp(Cards[i], fresh);
  }
}

void TAcgManager::GatherDeck() {
  AddLog("Ma0005");
  // The finished deal's tricks are picked up in five blocks, without shuffling.
  struct Block {
    int To, From, Count;
  };
  constexpr Block blocks[] = {{1, 11, 10}, {11, 41, 12}, {23, 31, 10}, {33, 1, 10}, {43, 21, 10}};
  for (const auto& block : blocks) {
    for (int k = 0; k < block.Count; ++k) PickUp(Cards[block.To + k], PlayedCards[block.From + k]);
  }
}

bool TAcgManager::CheckDeck() {
  std::array<int, CardsInDeck + 1> positionOf{};
  for (int i = 1; i <= CardsInDeck; ++i) {
    const int number = CardNumberOf(Cards[i]);
    // A card that is no card counts as a duplicate: the deck would not be whole.
    if (number == 0 || positionOf[number] != 0) {
      ShowError("Mes 007 : " + std::to_string(Cards[i].Rank));
      AddLog("Ma0002");
      return false;
    }
    positionOf[number] = i;
  }
  return true;
}

void TAcgManager::StartCut(TAcgSeat firstSeat, int packetSize) {
  AddLog("Ma0006");
  const TAcgSeat cutter = PrevSeat(firstSeat);
  for (int i = 1; i <= CardsInDeck; ++i) {
    Cards[i].State = cutter;
    Cards[i].FaceDown = true;
  }
  DoSoundEvent(soCardDeal);
  LevelDraw = ldCut;
  if (OnTypeDrawEvent) OnTypeDrawEvent(ldCut);
  SyncRemotePlayers();
  // The person's pick arrives through the table, a remote player's by message.
  if (IsPersonSeat(cutter) || IsRemoteSeat(cutter)) {
    FTurns.WaitForCut(cutter);
  } else {
    ComputerCut(firstSeat, packetSize);
  }
  DoSavePlayEvent();
}

int TAcgManager::DrawCutPosition() {
  const int position = Random(CardsInDeck + 1);
  return position == 0 ? 1 : position;  // so position 1 is twice as likely as any other
}

void TAcgManager::ComputerCut(TAcgSeat firstSeat, int packetSize) {
  const int position = DrawCutPosition();
  if (OnSelectCardEvent) OnSelectCardEvent(position, scNormal);
  static_assert(PausesBeforeComputerCut == 2);
  FTurns.NextLong([this, firstSeat, packetSize, position] {
    FTurns.NextLong(
        [this, firstSeat, packetSize, position] { CutAndDeal(firstSeat, packetSize, position); });
  });
}

void TAcgManager::CutAndDeal(TAcgSeat firstSeat, int packetSize, int cutPosition) {
  // Only a deck waiting for its cut is dealt: a late or repeated pick must not redeal a hand.
  if (IsIdle() || LevelDraw != ldCut) return;
  AddLog("Ma0009");
  LevelDraw = ldApportions;
  if (cutPosition < 1 || cutPosition > CardsInDeck) cutPosition = 1;
  DoSelectCutCardEvent(cutPosition - 1 < 1 ? CardsInDeck : cutPosition - 1);
  for (int i = 1; i <= CardsInDeck; ++i) CopyCard(CutCards[i], Cards[i]);
  // The cards from the cut point go on top.
  for (int i = 1; i <= CardsInDeck; ++i) {
    CopyCard(Cards[i], CutCards[(cutPosition - 1 + i - 1) % CardsInDeck + 1]);
  }
  DealPackets(firstSeat, packetSize);
  for (int i = 1; i <= CardsInDeck; ++i) Cards[i].FaceDown = Cards[i].State != scSouth;
  if (OnTypeDrawEvent) OnTypeDrawEvent(ldPlay);
  FinishDeal();
}

void TAcgManager::DealPackets(TAcgSeat firstSeat, int packetSize) {
  // Full packets until a seat would pass 13 cards, then single cards in turn.
  if (packetSize < 1) packetSize = 1;
  int size = packetSize;
  int inFullPackets = 0;
  TAcgSeat seat = NextPlayer(firstSeat);
  int i = 1;
  while (i <= CardsInDeck) {
    for (int k = 0; k < size && i <= CardsInDeck; ++k) Cards[i++].State = seat;
    if (size == packetSize) inFullPackets += packetSize;
    if (inFullPackets + size > CardsInHand) size = std::max(1, CardsInHand - inFullPackets);
    seat = NextPlayer(seat);
  }
}

void TAcgManager::FinishDeal() {
  AddLog("Ma0004");
  ClearPlayCounters();
  RefreshTable(false);
  DoAnimationsStartEvent(FirstSeat, FTypePlay == tpTarneeb && Is63 ? 13 : PacketSize);
  AnimateDeal();
}

void TAcgManager::AnimateDeal() {
  // A new game or a load during the animation has taken over the table.
  if (LevelDraw != ldApportions) return;
  if (NextDealFrame && NextDealFrame()) {
    FTurns.NextShort([this] { AnimateDeal(); });
    return;
  }
  DealAnimated();
}

void TAcgManager::DealAnimated() {
  LevelDraw = ldSelect;
  SortCards();
  RefreshTable(true);
  FixFirstSeat();
  DoNewPlayEvent(CurrentSeat);
}

void TAcgManager::SortCards() {
  AddLog("Ma0010");
  // A whole deck sorted by suit, then rank, puts every card at its card number; the two
  // stable passes below give the same order for any pile, whole or not.
  std::array<int, CardsInDeck + 1> from{};
  bool whole = true;
  for (int i = 1; i <= CardsInDeck && whole; ++i) {
    const int number = CardNumberOf(Cards[i]);
    whole = number != 0 && from[number] == 0;
    if (whole) from[number] = i;
  }
  if (!whole) {
    BubbleSort(Cards, [](const TAcgCard& c) { return c.Rank; });
    BubbleSort(Cards, [](const TAcgCard& c) { return c.Suit; });
    return;
  }
  const TAcgPile unsorted = Cards;
  for (int n = 1; n <= CardsInDeck; ++n) CopyCard(Cards[n], unsorted[from[n]]);
}

void TAcgManager::FixFirstSeat() {
  // An empty history marks the first deal; zero totals can recur later in a match.
  if (HistoryCount != 0) return;
  if (FTypePlay == tpTrex) {
    for (int i = 1; i <= CardsInDeck; ++i) {
      if (Cards[i].Suit == SuitHeart && Cards[i].Rank == RankSeven && IsHandState(Cards[i].State)) {
        FirstSeat = Cards[i].State;
        CurrentSeat = FirstSeat;
        AddLog("Ma0023");
      }
    }
  }
  MatchFirstSeat = FirstSeat;
}

void TAcgManager::EndMatch(const std::string& winnerText) {
  if (IsIdle()) return;
  if (FNetwork) FNetwork->AnnounceMatchOver(winnerText);
  DoSoundEvent(soWinner);
  const TAcgAnswer closed = FTurns.Answering([this](int) { CloseMatch(PausesAfterWinner); });
  FHost.ShowWinner(
      winnerText, IsArabic, [this] { DoStatisticsEvent(); }, [closed] { closed(0); });
}

void TAcgManager::CloseMatch(int pausesLeft) {
  if (pausesLeft == 0) {
    SetTypePlay(tpStandard);
    return;
  }
  FTurns.NextLong([this, pausesLeft] { CloseMatch(pausesLeft - 1); });
}

}  // namespace zelvar
