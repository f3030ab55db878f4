/*
 * Turns the manager's table into the pair text a remote seat is sent, and back again. The master
 * asks TAcgViewKey::Order for a seat's view order. WriteSeatText or WriteSeatUpdate then walks the
 * positions of that order, hides through SentCard what the seat may not see, and writes each
 * card's eight fields followed by the deal values. WriteSeatUpdate also records in the caller's
 * TAcgSentTable what it wrote, so the next call writes only what differs. The client feeds each
 * received pair to ApplyStatePair, which checks ranges before touching the table, and
 * WriteClientText writes that table back in the same form for comparison.
 */
#include "protocol/uAcgSeatText.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "core/uAcgPairs.h"

namespace zelvar {

namespace {

// Upper bounds that ApplyCardField accepts for a card's trick order and trick number.
constexpr int MaxTrickOrder = SeatCount;
constexpr int MaxTrickNumber = CardsInHand;

// Both bounds are inclusive: InRange(4, 0, 4) is true.
bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

// A card the seat may not see travels with nothing that names it.
TAcgCard Hidden(TAcgCard card) {
  // Only State and Shown survive, so the client still knows which hand or pile the card lies in,
  // but not what it is.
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
  const TAcgCard& card = m.Cards[index];
  // The shuffled deck before the cut, and the cards gathered after a deal, face nobody: the order
  // of the deck would tell the next deal.
  if (m.LevelDraw == ldCut || card.State == scNormal || card.State == scRecycle) return true;
  // While a Tarneeb deal is dealt, each hand's last card is shown to everybody.
  if (m.LevelDraw == ldApportions && m.TypePlay() == tpTarneeb) {
    // lastOfHolder gives the highest pile index in each hand, so only that one card per hand goes
    // face up; every other card, in a hand or not, stays hidden during this stage.
    return !(IsHandState(card.State) && lastOfHolder[card.State] == index);
  }
  // The South hand is tested before the seat's own hand, so it stays hidden from every remote
  // seat; a card in this seat's hand is shown, and any other card keeps the face the table gives
  // it.
  if (card.State == scSouth) return true;
  if (card.State == seat) return false;
  return card.FaceDown;
}

// The card at hand-pile index as the seat's player is sent it.
TAcgCard SentCard(const TAcgManager& m, TAcgSeat seat, int index,
                  const TAcgPerSeat<int>& lastOfHolder) {
  TAcgCard card = m.Cards[index];
  // A card sent face down is also emptied by Hidden, so the seat never receives its rank or suit.
  card.FaceDown = SentFaceDown(m, seat, index, lastOfHolder);
  return card.FaceDown ? Hidden(card) : card;
}

// The highest hand-pile index held by each hand state, or 0 for a hand that holds nothing; the
// loop starts at 1, so 0 is never mistaken for a card.
TAcgPerSeat<int> LastOfEachHolder(const TAcgPile& cards) {
  TAcgPerSeat<int> last{};
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (IsHandState(cards[i].State)) last[cards[i].State] = i;
  }
  return last;
}

// A one-bit mask for a card number, used to record each seat's hand in FHands.
std::uint64_t Bit(int number) { return std::uint64_t{1} << number; }

void AppendNumber(std::string& text, std::int32_t value) {
  // Twelve characters hold any int32_t, since the longest, -2147483648, takes eleven; to_chars
  // writes no terminator, so only the characters up to end are appended.
  char digits[12];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  text.append(std::begin(digits), end);
}

// One field of a card as a pair: key "=" position "^" value ";". Written without passing through
// temporary texts, as the master writes thousands of them for every update.
void AppendField(std::string& text, std::string_view key, int position, std::int32_t value,
                 bool isBool) {
  text += key;
  text += '=';
  AppendNumber(text, position);
  text += '^';
  // Booleans travel as "-1" for true and "0" for false.
  if (isBool)
    text += value != 0 ? "-1" : "0";
  else
    AppendNumber(text, value);
  text += ';';
}

// The fields of a card in the order of the text, with their keys.
struct TAcgCardField {
  std::string_view Key;
  bool IsBool;
  // Read widens each field to int32_t, so every field is compared and written the same way.
  std::int32_t (*Read)(const TAcgCard&);
};
// This order is the order of the pairs within each card; IsCardKey must name the same eight keys.
constexpr std::array<TAcgCardField, 8> CardFields{{
    {keys::CardRank, false, [](const TAcgCard& c) { return c.Rank; }},
    {keys::CardFaceDown, true, [](const TAcgCard& c) { return std::int32_t{c.FaceDown}; }},
    {keys::CardState, false, [](const TAcgCard& c) { return std::int32_t{c.State}; }},
    {keys::CardSuit, false, [](const TAcgCard& c) { return std::int32_t{c.Suit}; }},
    {keys::CardShown, true, [](const TAcgCard& c) { return std::int32_t{c.Shown}; }},
    {keys::CardTrickOrder, false, [](const TAcgCard& c) { return c.TrickOrder; }},
    {keys::CardPlayedBy, false, [](const TAcgCard& c) { return std::int32_t{c.PlayedBy}; }},
    {keys::CardTrickNumber, false, [](const TAcgCard& c) { return c.TrickNumber; }},
}};

// Covers exactly the eight fields CardFields writes, so two cards equal here produce identical
// pairs.
bool SameSentFields(const TAcgCard& a, const TAcgCard& b) {
  return a.Rank == b.Rank && a.FaceDown == b.FaceDown && a.State == b.State && a.Suit == b.Suit &&
         a.Shown == b.Shown && a.TrickOrder == b.TrickOrder && a.PlayedBy == b.PlayedBy &&
         a.TrickNumber == b.TrickNumber;
}

// The card's fields, or only those that differ from what was sent before at its position.
void AppendCard(std::string& text, int position, const TAcgCard& card,
                const TAcgCard* before = nullptr) {
  // Most cards stay as they were between two updates.
  if (before != nullptr && SameSentFields(card, *before)) return;
  // With before, only the differing fields are written: a card whose TrickOrder alone went from 0
  // to 2 yields just the TrickOrder pair at its position.
  for (const auto& field : CardFields) {
    const std::int32_t value = field.Read(card);
    if (before == nullptr || field.Read(*before) != value)
      AppendField(text, field.Key, position, value, field.IsBool);
  }
}

// The values after the cards, in the order of the text; the last is the redraw.
struct TAcgDealField {
  std::string_view Key;
  bool IsBool;
  bool Always;  // sent with every update: the client sets its game and contract and redraws
};
// Index f here matches index f of DealValues. The Always flag on TypePlay, StatePlay and the
// redraw makes AppendDealState send those three in every update.
constexpr std::array<TAcgDealField, DealStateFields> DealFields{{
    {keys::TypePlay, false, true},       {keys::LevelDraw, false, false},
    {keys::CurrentSeat, false, false},   {keys::FirstSeat, false, false},
    {keys::StatePlay, false, true},      {keys::TakenEast, false, false},
    {keys::TakenSouth, false, false},    {keys::TakenWest, false, false},
    {keys::TakenNorth, false, false},    {keys::BidSouth, false, false},
    {keys::BidNorth, false, false},      {keys::BidWest, false, false},
    {keys::BidEast, false, false},       {keys::TrumpSuit, false, false},
    {keys::TwosSplit, true, false},      {keys::KingdomUsed[0], true, false},
    {keys::KingdomUsed[1], true, false}, {keys::KingdomUsed[2], true, false},
    {keys::KingdomUsed[3], true, false}, {keys::KingdomUsed[4], true, false},
    {keys::KingdomUsed[5], true, false}, {keys::EndOfState, false, true},
}};
constexpr std::int32_t EndOfStateNumber = 6;  // "06", written with its leading zero

std::array<std::int32_t, DealStateFields> DealValues(const TAcgManager& m) {
  // Slots 0 to 14 follow DealFields. Slot 15, the pair of KingdomUsed[0], is left at 0, and the
  // loop fills slots 16 to 20 from KingdomUsed[1] to KingdomUsed[5]. The last slot holds the
  // redraw value.
  std::array<std::int32_t, DealStateFields> v{
      m.TypePlay(),     m.LevelDraw,     m.CurrentSeat,    m.FirstSeat,
      m.StatePlay(),    m.Taken[scEast], m.Taken[scSouth], m.Taken[scWest],
      m.Taken[scNorth], m.Bids[scSouth], m.Bids[scNorth],  m.Bids[scWest],
      m.Bids[scEast],   m.TrumpSuit,     m.TwosSplit,      0};
  for (int k = 1; k <= 5; ++k) v[15 + k] = m.KingdomUsed[k];
  v[DealStateFields - 1] = EndOfStateNumber;
  return v;
}

void AppendDealField(std::string& text, const TAcgDealField& field, std::int32_t value) {
  text += field.Key;
  text += '=';
  // The redraw pair is written with its fixed text rather than IntText of its number, so its
  // leading zero survives.
  if (field.Key == keys::EndOfState)
    text += keys::EndOfStateValue;
  else
    text += field.IsBool ? BoolText(value != 0) : IntText(value);
  text += ';';
}

// What follows the cards in every state text, closed by the redraw pair; with what was sent
// before, only what changed, and the pairs sent always: a changed one twice, as the difference
// filter of whole texts sends it.
void AppendDealState(std::string& text, const std::array<std::int32_t, DealStateFields>& values,
                     const std::array<std::int32_t, DealStateFields>* before = nullptr) {
  // In an update, an unchanged StatePlay gives one pair and a changed one gives the same pair
  // twice. The redraw, whose value never changes, is written once and always closes the text.
  // Without before, each field is written exactly once.
  for (int f = 0; f < DealStateFields; ++f) {
    const bool changed = before == nullptr || (*before)[f] != values[f];
    if (changed) AppendDealField(text, DealFields[f], values[f]);
    if (before != nullptr && DealFields[f].Always) AppendDealField(text, DealFields[f], values[f]);
  }
}

// Applies a per-seat value when it is in range; false when the key is not in the table.
template <typename Apply>
bool ApplySeatValue(const TAcgSeatKeys& table, std::string_view key, Apply apply) {
  // Returning true tells the caller the key was handled even when apply rejected the value, so
  // each lambda checks its own range.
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
  // ReadInt runs for every key, and the Boolean fields ignore its result and use ReadBool. A known
  // key with an impossible value, such as a Suit above SuitHeart, reaches the final else and
  // returns false, leaving the card unchanged.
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

// Must name the same eight keys as CardFields; otherwise card pairs would fall through to the
// match tables in ApplyStatePair.
bool IsCardKey(std::string_view key) {
  constexpr std::array<std::string_view, 8> cardKeys{
      keys::CardRank,  keys::CardFaceDown,   keys::CardState,    keys::CardSuit,
      keys::CardShown, keys::CardTrickOrder, keys::CardPlayedBy, keys::CardTrickNumber};
  return std::find(cardKeys.begin(), cardKeys.end(), key) != cardKeys.end();
}

void ApplyHistoryPair(TAcgManager& m, std::string_view key, std::string_view value,
                      std::int32_t& index) {
  // Only the used flag, owner, contract and per-seat points keys belong to a history record. Any
  // other key returns before TakeIndex, so it leaves index alone.
  const bool points = std::any_of(HistoryPointsKeys.begin(), HistoryPointsKeys.end(),
                                  [&](const TAcgSeatKey& entry) { return entry.Key == key; });
  const bool record = key == keys::HistoryUsed || key == keys::HistoryOwner ||
                      key == keys::HistoryContract || points;
  if (!record) return;
  // TakeIndex may update index and returns the field text; a record outside 1..MaxHistory is left
  // alone.
  const std::string_view field = TakeIndex(value, index);
  if (!InRange(index, 1, MaxHistory)) return;
  TAcgHistoryRecord& r = m.History[index];
  const std::int32_t v = ReadInt(field);
  if (key == keys::HistoryUsed) r.Used = ReadBool(field);
  if (key == keys::HistoryOwner && InRange(v, 0, scNorth)) r.Owner = TAcgSeat(v);
  if (key == keys::HistoryContract && InRange(v, spNone, spTrex)) r.Contract = std::uint8_t(v);
  // A seat's points are kept only within plus or minus MaxDealPoints.
  ApplySeatValue(HistoryPointsKeys, key, [&](TAcgSeat s) {
    if (InRange(v, -MaxDealPoints, MaxDealPoints)) r.Points[s] = v;
  });
}

void ApplyMatchPair(TAcgManager& m, std::string_view key, std::string_view value,
                    std::int32_t& index) {
  const std::int32_t v = ReadInt(value);
  // The kingdom check does not return, so the search carries on through the seat tables below.
  for (int k = 1; k <= 5; ++k) {
    if (keys::KingdomUsed[k] == key) m.KingdomUsed[k] = ReadBool(value);
  }
  // Each table is tried in turn, and the first one that knows the key ends the search. Bids accept
  // -1 as well as 0..CardsInHand, and a seat name goes to SetSeatName with no range check here.
  if (ApplySeatValue(TakenKeys, key, [&](TAcgSeat s) {
        if (InRange(v, 0, CardsInHand)) m.Taken[s] = v;
      }))
    return;
  if (ApplySeatValue(BidKeys, key, [&](TAcgSeat s) {
        if (InRange(v, -1, CardsInHand)) m.Bids[s] = v;
      }))
    return;
  if (ApplySeatValue(ScoreKeys, key, [&](TAcgSeat s) {
        if (InRange(v, -ScoreLimit, ScoreLimit)) m.Scores[s] = v;
      }))
    return;
  if (ApplySeatValue(SeatNameKeys, key, [&](TAcgSeat s) { m.SetSeatName(s, value); })) return;
  // Anything still unmatched is tried as a history pair.
  ApplyHistoryPair(m, key, value, index);
}

}  // namespace

// Gives card numbers 1..CardsInDeck distinct random keys 0..CardsInDeck-1 in FKey[1..], leaving
// FKey[0] unused. It then forgets the hands and every cached order, so the next Order call works
// everything out afresh.
void TAcgViewKey::Renew() {
  std::array<std::uint8_t, CardsInDeck> keys{};
  std::iota(keys.begin(), keys.end(), std::uint8_t{0});
  std::shuffle(keys.begin(), keys.end(), FRandom);
  std::copy(keys.begin(), keys.end(), FKey.begin() + 1);
  FHandsKnown = false;
  for (auto& cache : FCache) cache.Known = false;
}

TAcgViewOrder TAcgViewKey::Order(const TAcgManager& m, TAcgSeat seat) const {
  const TAcgPile& cards = m.Cards;
  // Hands are recorded only once the stage is ldSelect or ldPlay, and kept until Renew. A card in
  // a center state is credited to the seat FromCenterState gives, and 0 means no seat.
  if (!FHandsKnown && (m.LevelDraw == ldSelect || m.LevelDraw == ldPlay)) {
    FHands.fill(0);
    for (int i = 1; i <= CardsInDeck; ++i) {
      const std::uint8_t state = cards[i].State;
      const TAcgSeat holder = IsHandState(state) ? state : FromCenterState(state);
      if (holder != 0) FHands[holder] |= Bit(CardNumberOf(cards[i]));
    }
    FHandsKnown = true;
  }
  // Only East to North have a cache slot; any other seat value is worked out afresh on each call.
  TAcgViewCache* cache = seat >= scEast && seat <= scNorth ? &FCache[seat] : nullptr;
  std::array<std::uint8_t, CardsInDeck + 1> numbers{};
  for (int i = 1; i <= CardsInDeck; ++i) numbers[i] = std::uint8_t(CardNumberOf(cards[i]));
  // The cached order stands while the card number at each pile index and the hands-known flag are
  // what they were when it was made.
  if (cache && cache->Known && cache->HandsKnown == FHandsKnown && cache->Numbers == numbers)
    return cache->Order;
  // Before the hands are known, own is 0, so every card is placed by its random key and the whole
  // deck is shuffled.
  const std::uint64_t own = FHandsKnown && IsHandState(seat) ? FHands[seat] : 0;
  std::array<int, CardsInDeck + 1> key{};
  // Keys fall in three bands. A card of the seat's own hand gets its number, any other card gets
  // CardsInDeck+1+FKey[number], and a numberless card gets 2*CardsInDeck+i. With own card 5 and
  // another card 7 whose FKey is 3, the keys are 5 and CardsInDeck+4, so the own hand comes first,
  // in number order.
  for (int i = 1; i <= CardsInDeck; ++i) {
    const int number = CardNumberOf(cards[i]);
    // A damaged deck without card numbers keeps the hand-pile order.
    if (number == 0)
      key[i] = 2 * CardsInDeck + i;
    else
      key[i] = (own & Bit(number)) != 0 ? number : CardsInDeck + 1 + FKey[number];
  }
  TAcgViewOrder order{};
  std::iota(order.begin(), order.end(), std::uint8_t{0});
  // Position 0 stays 0, and only positions 1..CardsInDeck are sorted.
  std::stable_sort(order.begin() + 1, order.end(), [&](int a, int b) { return key[a] < key[b]; });
  if (cache) *cache = {true, FHandsKnown, numbers, order};
  return order;
}

std::string WriteSeatText(const TAcgManager& m, TAcgSeat seat, const TAcgViewOrder& order) {
  // Worked out once per text rather than once per card.
  const auto lastOfHolder = LastOfEachHolder(m.Cards);
  std::string text;
  text.reserve(6000);
  for (int p = 1; p <= CardsInDeck; ++p) {
    AppendCard(text, p, SentCard(m, seat, order[p], lastOfHolder));
  }
  AppendDealState(text, DealValues(m));
  return text;
}

std::string WriteSeatUpdate(const TAcgManager& m, TAcgSeat seat, const TAcgViewOrder& order,
                            TAcgSentTable& sent) {
  const auto lastOfHolder = LastOfEachHolder(m.Cards);
  // With an unknown sent table the whole text is written. Otherwise each card is compared with
  // what was sent at the same view position.
  const bool whole = !sent.Known;
  std::string text;
  text.reserve(whole ? 6000 : 256);
  for (int p = 1; p <= CardsInDeck; ++p) {
    const TAcgCard card = SentCard(m, seat, order[p], lastOfHolder);
    AppendCard(text, p, card, whole ? nullptr : &sent.Cards[p]);
    // The card is stored as sent, already hidden, so the next comparison is against what the
    // player was actually given.
    sent.Cards[p] = card;
  }
  const auto values = DealValues(m);
  AppendDealState(text, values, whole ? nullptr : &sent.Deal);
  sent.Deal = values;
  sent.Known = true;
  return text;
}

// Writes the pile in its own order with nothing hidden. On the client, ApplyStatePair stores each
// card at the position index the master wrote, so this text matches the master's seat text once
// every pair has been applied.
std::string WriteClientText(const TAcgManager& m) {
  std::string text;
  for (int p = 1; p <= CardsInDeck; ++p) AppendCard(text, p, m.Cards[p]);
  AppendDealState(text, DealValues(m));
  return text;
}

void ApplyStatePair(TAcgManager& m, std::string_view key, std::string_view value,
                    std::int32_t& index) {
  // Card keys take their index from the value and go to ApplyCardField, and a card outside
  // 1..CardsInDeck is ignored.
  const std::int32_t v = ReadInt(value);
  if (IsCardKey(key)) {
    const std::string_view field = TakeIndex(value, index);
    if (InRange(index, 1, CardsInDeck)) ApplyCardField(m.Cards[index], key, field);
    return;
  }
  if (key == keys::TypePlay) {
    // Each scalar is stored only inside its range; TypePlay and StatePlay go through setters, and
    // the rest are assigned directly.
    if (InRange(v, tpNone, tpTrex)) m.SetTypePlay(static_cast<TAcgTypePlay>(v));
  } else if (key == keys::StatePlay) {
    if (InRange(v, spNone, spTrex)) m.SetStatePlay(static_cast<TAcgStatePlay>(v));
  } else if (key == keys::LevelDraw) {
    if (InRange(v, ldNone, ldFinal)) m.LevelDraw = static_cast<TAcgLevelDraw>(v);
  } else if (key == keys::CurrentSeat || key == keys::FirstSeat) {
    if (InRange(v, scEast, scNorth))
      (key == keys::CurrentSeat ? m.CurrentSeat : m.FirstSeat) = TAcgSeat(v);
  } else if (key == keys::TrumpSuit) {
    if (InRange(v, 0, SuitHeart)) m.TrumpSuit = std::uint8_t(v);
  } else if (key == keys::TwosSplit) {
    m.TwosSplit = ReadBool(value);
  } else if (key == keys::HistoryCount) {
    if (InRange(v, 0, MaxHistory)) m.HistoryCount = v;
  } else if (key == keys::Is63 || key == keys::IsMulti) {
    (key == keys::Is63 ? m.Is63 : m.IsMulti) = ReadBool(value);
  } else {
    // Keys not handled here go to the match pairs and then the history pairs; a key none of them
    // knows changes nothing.
    ApplyMatchPair(m, key, value, index);
  }
}

}  // namespace zelvar
