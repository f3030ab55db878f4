// The state text of a remote player's table: written by the master for one seat, applied by the
// client, and written back by the client so that a check can compare the two tables.
#include <algorithm>
#include <numeric>

#include "uAcgManager.h"
#include "uAcgPairs.h"

namespace zelvar {

namespace {

// A card's place in its trick runs up to one per seat, and a trick's number up to the cards of a
// hand. ApplyCardField also takes 0 for both, for a card in no trick.
constexpr int MaxTrickOrder = SeatCount;
constexpr int MaxTrickNumber = CardsInHand;

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

// A card the seat may not see travels with nothing that names it.
TAcgCard Hidden(TAcgCard card) {
  // State and Shown survive, so the seat still learns where each hidden card lies and whether it
  // is marked shown, but not which card it is.
  card.Rank = 0;
  card.Suit = 0;
  card.TrickOrder = 0;
  card.PlayedBy = 0;
  card.TrickNumber = 0;
  card.FaceDown = true;
  return card;
}

// The face-down flag the seat's player is sent for card index.
bool SentFaceDown(const TAcgManager& m, TAcgSeat seat, int index,
                  const TAcgPerSeat<int>& lastOfHolder) {
  // The checks run in order and the first that applies decides. The seat's own hand goes face up
  // only when no earlier check has hidden the card.
  const TAcgCard& card = m.Cards[index];
  // The shuffled deck before the cut, and the cards gathered after a deal, face nobody: the order
  // of the deck would tell the next deal.
  if (m.LevelDraw == ldCut || card.State == scNormal || card.State == scRecycle) return true;
  // While a Tarneeb deal is dealt, each hand's last card is shown to everybody.
  if (m.LevelDraw == ldApportions && m.TypePlay() == tpTarneeb) {
    // lastOfHolder is read only for a hand state, since && stops first. If East's highest-indexed
    // card is pile index 40, that card goes face up to every seat and East's other cards go face
    // down, even to East.
    return !(IsHandState(card.State) && lastOfHolder[card.State] == index);
  }
  // This is checked before the seat's own hand, so cards held in scSouth go face down to every
  // seat, scSouth included.
  if (card.State == scSouth) return true;
  if (card.State == seat) return false;
  // Any other card, another seat's hand included, keeps the manager's own flag.
  return card.FaceDown;
}

// The loop runs upward and overwrites, so each holder ends with its highest pile index. A holder
// with no card keeps 0, which matches no index from 1 to CardsInDeck.
TAcgPerSeat<int> LastOfEachHolder(const TAcgPile& cards) {
  TAcgPerSeat<int> last{};
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (IsHandState(cards[i].State)) last[cards[i].State] = i;
  }
  return last;
}

std::uint64_t Bit(int number) { return std::uint64_t{1} << number; }

// Every pair carries the card's position in the sent order, not its manager index; ApplyStatePair
// reads it back with TakeIndex.
void AppendCard(std::string& text, int position, const TAcgCard& card) {
  text += MakePair(keys::CardRank, IndexedText(position, IntText(card.Rank)));
  text += MakePair(keys::CardFaceDown, IndexedText(position, BoolText(card.FaceDown)));
  text += MakePair(keys::CardState, IndexedText(position, IntText(card.State)));
  text += MakePair(keys::CardSuit, IndexedText(position, IntText(card.Suit)));
  text += MakePair(keys::CardShown, IndexedText(position, BoolText(card.Shown)));
  text += MakePair(keys::CardTrickOrder, IndexedText(position, IntText(card.TrickOrder)));
  text += MakePair(keys::CardPlayedBy, IndexedText(position, IntText(card.PlayedBy)));
  text += MakePair(keys::CardTrickNumber, IndexedText(position, IntText(card.TrickNumber)));
}

void AppendSeatValues(std::string& text, const TAcgSeatKeys& table,
                      const TAcgPerSeat<std::int32_t>& values) {
  for (const auto& entry : table) text += MakePair(entry.Key, IntText(values[entry.Seat]));
}

// What follows the cards in every state text, closed by the redraw pair.
void AppendDealState(std::string& text, const TAcgManager& m) {
  text += MakePair(keys::TypePlay, IntText(m.TypePlay()));
  text += MakePair(keys::LevelDraw, IntText(m.LevelDraw));
  text += MakePair(keys::CurrentSeat, IntText(m.CurrentSeat));
  text += MakePair(keys::FirstSeat, IntText(m.FirstSeat));
  text += MakePair(keys::StatePlay, IntText(m.StatePlay()));
  AppendSeatValues(text, TakenKeys, m.Taken);
  AppendSeatValues(text, BidKeys, m.Bids);
  text += MakePair(keys::TrumpSuit, IntText(m.TrumpSuit));
  text += MakePair(keys::TwosSplit, BoolText(m.TwosSplit));
  // Slot 0 is always sent false. ApplyMatchPair reads only slots 1 to 5, so this value is never
  // applied.
  text += MakePair(keys::KingdomUsed[0], BoolText(false));
  for (int k = 1; k <= 5; ++k) text += MakePair(keys::KingdomUsed[k], BoolText(m.KingdomUsed[k]));
  text += MakePair(keys::EndOfState, keys::EndOfStateValue);
}

// Applies a per-seat value when it is in range; false when the key is not in the table.
template <typename Apply>
bool ApplySeatValue(const TAcgSeatKeys& table, std::string_view key, Apply apply) {
  // The first matching entry wins. The result is true even when apply leaves an out-of-range value
  // out, so the caller stops looking.
  for (const auto& entry : table) {
    if (entry.Key == key) {
      apply(entry.Seat);
      return true;
    }
  }
  return false;
}

// A hand-pile field of the state text, applied to the card only when its value is possible.
bool ApplyCardField(TAcgCard& card, std::string_view key, std::string_view text) {
  // The number is read for every key and ignored for the boolean ones. A known key with a value
  // out of range also ends in false and leaves the card untouched: CardState 99 fails its range,
  // matches no later key and reaches the last else.
  const std::int32_t v = ReadInt(text);
  if (key == keys::CardRank && InRange(v, 0, RankAce))
    card.Rank = v;
  else if (key == keys::CardFaceDown)
    card.FaceDown = ReadBool(text);
  else if (key == keys::CardState && InRange(v, scNormal, scTricks))
    card.State = std::uint8_t(v);
  else if (key == keys::CardSuit && InRange(v, 0, SuitHeart))
    card.Suit = std::uint8_t(v);
  else if (key == keys::CardShown)
    card.Shown = ReadBool(text);
  else if (key == keys::CardTrickOrder && InRange(v, 0, MaxTrickOrder))
    card.TrickOrder = v;
  else if (key == keys::CardPlayedBy && InRange(v, 0, scNorth))
    card.PlayedBy = TAcgSeat(v);
  else if (key == keys::CardTrickNumber && InRange(v, 0, MaxTrickNumber))
    card.TrickNumber = v;
  else
    return false;
  return true;
}

bool IsCardKey(std::string_view key) {
  constexpr std::array<std::string_view, 8> cardKeys{
      keys::CardRank,  keys::CardFaceDown,   keys::CardState,    keys::CardSuit,
      keys::CardShown, keys::CardTrickOrder, keys::CardPlayedBy, keys::CardTrickNumber};
  return std::find(cardKeys.begin(), cardKeys.end(), key) != cardKeys.end();
}

}  // namespace

// Places a random permutation of 0..CardsInDeck-1 in slots 1..CardsInDeck of FViewKey, leaving
// slot 0 untouched. The hand masks are marked stale so that ViewOrder rebuilds them under the new
// key.
void TAcgManager::RenewViewKey() {
  std::array<std::uint8_t, CardsInDeck> keys{};
  std::iota(keys.begin(), keys.end(), std::uint8_t{0});
  std::shuffle(keys.begin(), keys.end(), FViewRandom);
  std::copy(keys.begin(), keys.end(), FViewKey.begin() + 1);
  FViewHandsKnown = false;
}

std::array<std::uint8_t, CardsInDeck + 1> TAcgManager::ViewOrder(TAcgSeat seat) const {
  // Once a deal is dealt, each player sees its own hand in order and everything else shuffled by
  // the deal's key; before, the whole deck is shuffled by it.
  if (!FViewHandsKnown && (LevelDraw == ldSelect || LevelDraw == ldPlay)) {
    // The masks are built once per key and cached in members that a const method may change. A
    // card in the centre counts for the seat that FromCenterState names.
    FViewHands.fill(0);
    for (int i = 1; i <= CardsInDeck; ++i) {
      const std::uint8_t state = Cards[i].State;
      const TAcgSeat holder = IsHandState(state) ? state : FromCenterState(state);
      if (holder != 0) FViewHands[holder] |= Bit(CardNumberOf(Cards[i]));
    }
    FViewHandsKnown = true;
  }
  // A seat that is no hand state, or a deck not yet dealt, gets an empty mask and sees the whole
  // deck under the key.
  const std::uint64_t own = FViewHandsKnown && IsHandState(seat) ? FViewHands[seat] : 0;
  std::array<int, CardsInDeck + 1> key{};
  // Own cards key by their number from 1 to CardsInDeck, so they come first in number order. Other
  // cards key from CardsInDeck+1 by FViewKey. Cards without a number key above 2*CardsInDeck and
  // come last, in index order. E.g. card number 7 keys 7 in the seat's own hand, but
  // CardsInDeck+31 elsewhere when FViewKey[7] is 30.
  for (int i = 1; i <= CardsInDeck; ++i) {
    const int number = CardNumberOf(Cards[i]);
    // A damaged deck without card numbers keeps the hand-pile order.
    if (number == 0)
      key[i] = 2 * CardsInDeck + i;
    else
      key[i] = (own & Bit(number)) != 0 ? number : CardsInDeck + 1 + FViewKey[number];
  }
  std::array<std::uint8_t, CardsInDeck + 1> order{};
  std::iota(order.begin(), order.end(), std::uint8_t{0});
  // Slot 0 stays 0; after the sort, order[p] is the manager index of the card sent at position p.
  std::stable_sort(order.begin() + 1, order.end(), [&](int a, int b) { return key[a] < key[b]; });
  return order;
}

std::string TAcgManager::BuildSeatText(TAcgSeat seat) const {
  const auto order = ViewOrder(seat);
  const auto lastOfHolder = LastOfEachHolder(Cards);
  std::string text;
  text.reserve(6000);
  for (int p = 1; p <= CardsInDeck; ++p) {
    const int index = order[p];
    TAcgCard card = Cards[index];
    card.FaceDown = SentFaceDown(*this, seat, index, lastOfHolder);
    // A hidden card keeps only its position, and the shuffled order keeps that position from
    // naming the card.
    AppendCard(text, p, card.FaceDown ? Hidden(card) : card);
  }
  AppendDealState(text, *this);
  return text;
}

std::string TAcgManager::BuildClientText() const {
  std::string text;
  // Positions are manager indices and nothing is hidden: this is the client's table as it stands,
  // for the comparison.
  for (int p = 1; p <= CardsInDeck; ++p) AppendCard(text, p, Cards[p]);
  AppendDealState(text, *this);
  return text;
}

void TAcgManager::ApplyStatePair(std::string_view key, std::string_view value) {
  // FStateIndex is a member that TakeIndex fills from the value's prefix; a card pair with an
  // index outside 1..CardsInDeck is dropped. A value out of range leaves its field as it was. Keys
  // not matched here go on to ApplyMatchPair.
  const std::int32_t v = ReadInt(value);
  if (IsCardKey(key)) {
    const std::string_view field = TakeIndex(value, FStateIndex);
    if (InRange(FStateIndex, 1, CardsInDeck)) ApplyCardField(Cards[FStateIndex], key, field);
    return;
  }
  if (key == keys::TypePlay) {
    if (InRange(v, tpNone, tpTrex)) SetTypePlay(static_cast<TAcgTypePlay>(v));
  } else if (key == keys::StatePlay) {
    if (InRange(v, spNone, spTrex)) SetStatePlay(static_cast<TAcgStatePlay>(v));
  } else if (key == keys::LevelDraw) {
    if (InRange(v, ldNone, ldFinal)) LevelDraw = static_cast<TAcgLevelDraw>(v);
  } else if (key == keys::CurrentSeat || key == keys::FirstSeat) {
    if (InRange(v, scEast, scNorth))
      (key == keys::CurrentSeat ? CurrentSeat : FirstSeat) = TAcgSeat(v);
  } else if (key == keys::TrumpSuit) {
    if (InRange(v, 0, SuitHeart)) TrumpSuit = std::uint8_t(v);
  } else if (key == keys::TwosSplit) {
    TwosSplit = ReadBool(value);
  } else if (key == keys::HistoryCount) {
    if (InRange(v, 0, MaxHistory)) HistoryCount = v;
  } else if (key == keys::Is63 || key == keys::IsMulti) {
    (key == keys::Is63 ? Is63 : IsMulti) = ReadBool(value);
  } else {
    ApplyMatchPair(key, value);
  }
}

void TAcgManager::ApplyMatchPair(std::string_view key, std::string_view value) {
  // The kingdom loop does not return, so the key is still tried against the seat tables. Bids also
  // accept -1, and seat names are applied without a check. Keys that none of these take go on to
  // ApplyHistoryPair.
  const std::int32_t v = ReadInt(value);
  for (int k = 1; k <= 5; ++k) {
    if (keys::KingdomUsed[k] == key) KingdomUsed[k] = ReadBool(value);
  }
  if (ApplySeatValue(TakenKeys, key, [&](TAcgSeat s) {
        if (InRange(v, 0, CardsInHand)) Taken[s] = v;
      }))
    return;
  if (ApplySeatValue(BidKeys, key, [&](TAcgSeat s) {
        if (InRange(v, -1, CardsInHand)) Bids[s] = v;
      }))
    return;
  if (ApplySeatValue(ScoreKeys, key, [&](TAcgSeat s) {
        if (InRange(v, -ScoreLimit, ScoreLimit)) Scores[s] = v;
      }))
    return;
  if (ApplySeatValue(SeatNameKeys, key, [&](TAcgSeat s) { SetSeatName(s, value); })) return;
  ApplyHistoryPair(key, value);
}

void TAcgManager::ApplyHistoryPair(std::string_view key, std::string_view value) {
  // This ends the chain: a key that is no history key is dropped silently. A record index outside
  // 1..MaxHistory drops the pair, so slot 0 is never written.
  const bool points = std::any_of(HistoryPointsKeys.begin(), HistoryPointsKeys.end(),
                                  [&](const TAcgSeatKey& entry) { return entry.Key == key; });
  const bool record = key == keys::HistoryUsed || key == keys::HistoryOwner ||
                      key == keys::HistoryContract || points;
  if (!record) return;
  const std::string_view field = TakeIndex(value, FStateIndex);
  if (!InRange(FStateIndex, 1, MaxHistory)) return;
  TAcgHistoryRecord& r = History[FStateIndex];
  const std::int32_t v = ReadInt(field);
  if (key == keys::HistoryUsed) r.Used = ReadBool(field);
  if (key == keys::HistoryOwner && InRange(v, 0, scNorth)) r.Owner = TAcgSeat(v);
  if (key == keys::HistoryContract && InRange(v, spNone, spTrex)) r.Contract = std::uint8_t(v);
  ApplySeatValue(HistoryPointsKeys, key, [&](TAcgSeat s) {
    if (InRange(v, -MaxDealPoints, MaxDealPoints)) r.Points[s] = v;
  });
}

}  // namespace zelvar
