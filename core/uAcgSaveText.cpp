// The saved game: the whole state of a match as one pair text, and the way back from it.
// A text is read into a scratch game and checked there first, so that a damaged save never
// reaches the running match.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "uAcgManager.h"
#include "uAcgPairs.h"
#include "uAcgSavedGame.h"

namespace zelvar {

namespace {

// Size of the packet handed to StartCut when a saved deal that was still waiting for its cut is
// resumed.
constexpr int CutPacketSize = 3;

// --- The eight fields of a card, under one key in the hand pile and another in the played pile.

enum class CardField { Rank, FaceDown, State, Suit, Shown, TrickOrder, PlayedBy, TrickNumber };

// Each card field has two keys. In the hand pile the card's index travels inside the value. In the
// played pile the index comes from the PlayedIndex pair written ahead of each entry's fields.
struct CardKey {
  std::string_view Hand;
  std::string_view Played;
  CardField Field;
};

// The order here sets the order in which WriteDeal writes a card's eight fields. The reader
// matches by key, so it accepts these fields in any order.
constexpr std::array<CardKey, 8> cardKeys{{
    {keys::CardRank, keys::PlayedRank, CardField::Rank},
    {keys::CardFaceDown, keys::PlayedFaceDown, CardField::FaceDown},
    {keys::CardState, keys::PlayedState, CardField::State},
    {keys::CardSuit, keys::PlayedSuit, CardField::Suit},
    {keys::CardShown, keys::PlayedShown, CardField::Shown},
    {keys::CardTrickOrder, keys::PlayedTrickOrder, CardField::TrickOrder},
    {keys::CardPlayedBy, keys::PlayedPlayedBy, CardField::PlayedBy},
    {keys::CardTrickNumber, keys::PlayedTrickNumber, CardField::TrickNumber},
}};

// The two flags go through BoolText and the other six through IntText. The empty return after the
// switch is reached only by a value outside the enumeration.
std::string CardFieldText(const SavedCard& card, CardField field) {
  switch (field) {
    case CardField::Rank: return IntText(card.Rank);
    case CardField::FaceDown: return BoolText(card.FaceDown);
    case CardField::State: return IntText(card.State);
    case CardField::Suit: return IntText(card.Suit);
    case CardField::Shown: return BoolText(card.Shown);
    case CardField::TrickOrder: return IntText(card.TrickOrder);
    case CardField::PlayedBy: return IntText(card.PlayedBy);
    case CardField::TrickNumber: return IntText(card.TrickNumber);
  }
  return {};
}

// Values are stored without any range check. SavedGameRefusal judges the finished scratch game
// afterwards, so a wild value is caught there and never reaches the manager.
void SetCardField(SavedCard& card, CardField field, std::string_view value) {
  switch (field) {
    case CardField::Rank: card.Rank = ReadInt(value); break;
    case CardField::FaceDown: card.FaceDown = ReadBool(value); break;
    case CardField::State: card.State = ReadInt(value); break;
    case CardField::Suit: card.Suit = ReadInt(value); break;
    case CardField::Shown: card.Shown = ReadBool(value); break;
    case CardField::TrickOrder: card.TrickOrder = ReadInt(value); break;
    case CardField::PlayedBy: card.PlayedBy = ReadInt(value); break;
    case CardField::TrickNumber: card.TrickNumber = ReadInt(value); break;
  }
}

// --- Plain fields of the deal state and the match block.

struct IntKey {
  std::string_view Key;
  std::int32_t SavedGame::*Field;
};

// Used only by the reader. The writer names each of these keys itself: HistoryCount goes in the
// match block, and the rest go in the deal block.
constexpr std::array<IntKey, 9> intKeys{{
    {keys::TypePlay, &SavedGame::TypePlay},
    {keys::LevelDraw, &SavedGame::LevelDraw},
    {keys::CurrentSeat, &SavedGame::CurrentSeat},
    {keys::FirstSeat, &SavedGame::FirstSeat},
    {keys::StatePlay, &SavedGame::StatePlay},
    {keys::PlayedCount, &SavedGame::PlayedCount},
    {keys::TrumpSuit, &SavedGame::TrumpSuit},
    {keys::MatchFirstSeat, &SavedGame::MatchFirstSeat},
    {keys::HistoryCount, &SavedGame::HistoryCount},
}};

struct BoolKey {
  std::string_view Key;
  bool SavedGame::*Field;
};

// TwosSplit is written with the deal. Is63 and IsMulti are written with the match block.
constexpr std::array<BoolKey, 3> boolKeys{{
    {keys::TwosSplit, &SavedGame::TwosSplit},
    {keys::Is63, &SavedGame::Is63},
    {keys::IsMulti, &SavedGame::IsMulti},
}};

// --- Between the manager and the scratch game.

SavedCard ToSaved(const TAcgCard& card) {
  // These values are given by position, so they fill SavedCard's members in declaration order. The
  // list must therefore keep that order.
  return {card.Rank,  card.FaceDown,   card.State,    card.Suit,
          card.Shown, card.TrickOrder, card.PlayedBy, card.TrickNumber};
}

// Only for a checked card: every value fits its field.
void FromSaved(TAcgCard& card, const SavedCard& saved) {
  // State and Suit are narrowed to one byte and PlayedBy is cast to a seat. This is sound only
  // because the checks have already held each of them to its range.
  card.Rank = saved.Rank;
  card.FaceDown = saved.FaceDown;
  card.State = static_cast<std::uint8_t>(saved.State);
  card.Suit = static_cast<std::uint8_t>(saved.Suit);
  card.Shown = saved.Shown;
  card.TrickOrder = saved.TrickOrder;
  card.PlayedBy = static_cast<TAcgSeat>(saved.PlayedBy);
  card.TrickNumber = saved.TrickNumber;
}

// What a NewGame leaves of the running match; the text writes over it.
std::unique_ptr<SavedGame> FreshGame(const TAcgManager& m) {
  // Any field the text never names, such as a seat name or a card, keeps the running match's
  // value. What is reset here is exactly what a text missing those keys should read as empty.
  auto game = Snapshot(m);
  game->LevelDraw = ldNone;
  game->CurrentSeat = 0;
  game->FirstSeat = 0;  // NewGame draws it; a saved deal always names it
  game->TwosSplit = false;
  game->Scores.fill(0);
  game->HistoryCount = 0;
  game->History.fill(SavedRecord{});
  if (game->TypePlay == tpTrex) game->KingdomUsed.fill(false);
  return game;
}

// --- Reading.

void SetSeatValue(const TAcgSeatKeys& table, std::string_view key, std::string_view value,
                  TAcgPerSeat<std::int32_t>& into) {
  // The whole table is scanned, so a key found in no entry leaves the array untouched. If a key
  // appears twice in the text, its later value wins.
  for (const auto& entry : table) {
    if (entry.Key == key) into[entry.Seat] = ReadInt(value);
  }
}

class SavedGameReader {
 public:
  explicit SavedGameReader(SavedGame& game) : FGame(game) {}

  // Pairs are applied in the order they appear. This order matters, because FIndex and
  // FPlayedIndex carry over from one pair to the next. A key that matches no table is simply
  // ignored.
  void Read(std::string_view text) {
    while (const auto pair = TakePair(text)) Apply(pair->Key, pair->Value);
  }
  // The scores are written last: a text cut short anywhere has lost at least one of them.
  bool Whole() const {
    // The scan begins at scEast, so slots before the first seat, which no score key sets, do not
    // count against the text.
    return std::all_of(FScoreRead.begin() + scEast, FScoreRead.end(),
                       [](bool read) { return read; });
  }

 private:
  // Indexed card and history keys are tried first. Every other table is then scanned in full with
  // no early exit; a key that matches nothing changes nothing.
  void Apply(std::string_view key, std::string_view value) {
    if (ApplyCard(key, value) || ApplyHistory(key, value)) return;
    // This selects the played-pile entry that the played-field pairs after it will write into.
    if (key == keys::PlayedIndex) {
      FPlayedIndex = ReadInt(value);
      return;
    }
    for (const auto& entry : intKeys) {
      if (entry.Key == key) FGame.*entry.Field = ReadInt(value);
    }
    for (const auto& entry : boolKeys) {
      if (entry.Key == key) FGame.*entry.Field = ReadBool(value);
    }
    // Only slots 1 to 5 are read back. WriteDeal's slot 0 is always written false and is never
    // restored.
    for (int k = 1; k <= 5; ++k) {
      if (keys::KingdomUsed[k] == key) FGame.KingdomUsed[k] = ReadBool(value);
    }
    SetSeatValue(TakenKeys, key, value, FGame.Taken);
    SetSeatValue(BidKeys, key, value, FGame.Bids);
    SetSeatValue(ScoreKeys, key, value, FGame.Scores);
    // A seat's flag is set when its score key appears at all, whatever its value. Range faults are
    // left to the checks.
    for (const auto& entry : ScoreKeys) FScoreRead[entry.Seat] |= entry.Key == key;
    for (const auto& entry : SeatNameKeys) {
      if (entry.Key == key) FGame.SeatNames[entry.Seat] = CutSeatName(value);
    }
  }

  // Returning true for any card key, even one whose index is out of the pile, consumes the pair so
  // no other table tries it.
  bool ApplyCard(std::string_view key, std::string_view value) {
    for (const auto& entry : cardKeys) {
      if (key == entry.Hand) {
        // TakeIndex updates FIndex when the value carries an index and returns the rest of the
        // value as the field text.
        const auto field = TakeIndex(value, FIndex);
        // The pile check keeps a bad index, such as 53, from writing past Cards. The field is
        // dropped, and the check left for that card is the one run on whatever the snapshot
        // already held there.
        if (InPile(FIndex)) SetCardField(FGame.Cards[FIndex], entry.Field, field);
        return true;
      }
      if (key == entry.Played) {
        if (InPile(FPlayedIndex)) SetCardField(FGame.Played[FPlayedIndex], entry.Field, value);
        return true;
      }
    }
    return false;
  }

  // History keys share FIndex with the hand-pile keys. An indexed history value therefore sets the
  // index that any unindexed value after it will use.
  bool ApplyHistory(std::string_view key, std::string_view value) {
    const bool used = key == keys::HistoryUsed;
    const bool owner = key == keys::HistoryOwner;
    const bool contract = key == keys::HistoryContract;
    const auto points = std::find_if(HistoryPointsKeys.begin(), HistoryPointsKeys.end(),
                                     [&](const TAcgSeatKey& entry) { return entry.Key == key; });
    const bool isPoints = points != HistoryPointsKeys.end();
    if (!used && !owner && !contract && !isPoints) return false;
    const auto field = TakeIndex(value, FIndex);
    // An index outside 1 to MaxHistory still consumes the pair, but no record is touched.
    if (!InRange(FIndex, 1, MaxHistory)) return true;
    SavedRecord& record = FGame.History[FIndex];
    if (used) record.Used = ReadBool(field);
    if (owner) record.Owner = ReadInt(field);
    if (contract) record.Contract = ReadInt(field);
    if (isPoints) record.Points[points->Seat] = ReadInt(field);
    return true;
  }

  SavedGame& FGame;
  // An indexed value without "^" keeps the index of the indexed pair before it.
  std::int32_t FIndex = 0;
  // Changed only by a PlayedIndex pair.
  std::int32_t FPlayedIndex = 0;
  // One flag per seat, used by Whole to tell that the closing score pairs arrived.
  TAcgPerSeat<bool> FScoreRead{};
};

// --- Writing.

void AppendSeatValues(std::string& text, const TAcgSeatKeys& table,
                      const TAcgPerSeat<std::int32_t>& values) {
  // Writes one pair per table entry, in the table's order.
  for (const auto& entry : table) text += MakePair(entry.Key, IntText(values[entry.Seat]));
}

// The hand pile comes first, then the played pile, then the deal's plain fields, closed by the
// end-of-state pair. The match block is appended after this.
std::string WriteDeal(const SavedGame& game) {
  std::string text;
  for (int i = 1; i <= CardsInDeck; ++i) {
    for (const auto& entry : cardKeys) {
      // Each hand field carries its own index, so a card's fields never depend on which pair came
      // before them.
      text += MakePair(entry.Hand, IndexedText(i, CardFieldText(game.Cards[i], entry.Field)));
    }
  }
  // All 52 entries, whatever PlayedCount is: the next deal gathers its deck from them.
  for (int j = 1; j <= CardsInDeck; ++j) {
    // This index must come before the entry's fields, because the reader files each played field
    // under the last PlayedIndex it saw.
    text += MakePair(keys::PlayedIndex, IntText(j));
    for (const auto& entry : cardKeys) {
      text += MakePair(entry.Played, CardFieldText(game.Played[j], entry.Field));
    }
  }
  text += MakePair(keys::TypePlay, IntText(game.TypePlay));
  text += MakePair(keys::LevelDraw, IntText(game.LevelDraw));
  text += MakePair(keys::CurrentSeat, IntText(game.CurrentSeat));
  text += MakePair(keys::FirstSeat, IntText(game.FirstSeat));
  text += MakePair(keys::StatePlay, IntText(game.StatePlay));
  AppendSeatValues(text, TakenKeys, game.Taken);
  AppendSeatValues(text, BidKeys, game.Bids);
  text += MakePair(keys::PlayedCount, IntText(game.PlayedCount));
  text += MakePair(keys::TrumpSuit, IntText(game.TrumpSuit));
  text += MakePair(keys::TwosSplit, BoolText(game.TwosSplit));
  // Slot 0 is written only so that all six kingdom keys are present. The reader restores slots 1
  // to 5.
  text += MakePair(keys::KingdomUsed[0], BoolText(false));
  for (int k = 1; k <= 5; ++k)
    text += MakePair(keys::KingdomUsed[k], BoolText(game.KingdomUsed[k]));
  text += MakePair(keys::MatchFirstSeat, IntText(game.MatchFirstSeat));
  text += MakePair(keys::EndOfState, keys::EndOfStateValue);
  return text;
}

std::string WriteMatch(const SavedGame& game) {
  // The count is clamped so that a wild HistoryCount can neither read past History nor write more
  // records than the reader will accept.
  const int count = std::clamp(game.HistoryCount, 0, MaxHistory);
  std::string text;
  text += MakePair(keys::HistoryCount, IntText(count));
  text += MakePair(keys::Is63, BoolText(game.Is63));
  text += MakePair(keys::IsMulti, BoolText(game.IsMulti));
  for (int n = 1; n <= count; ++n) {
    const SavedRecord& record = game.History[n];
    text += MakePair(keys::HistoryUsed, IndexedText(n, BoolText(record.Used)));
    text += MakePair(keys::HistoryOwner, IndexedText(n, IntText(record.Owner)));
    text += MakePair(keys::HistoryContract, IndexedText(n, IntText(record.Contract)));
    for (const auto& entry : HistoryPointsKeys) {
      text += MakePair(entry.Key, IndexedText(n, IntText(record.Points[entry.Seat])));
    }
  }
  // Names are written as they stand. On the way back they pass through CutSeatName.
  for (const auto& entry : SeatNameKeys) text += MakePair(entry.Key, game.SeatNames[entry.Seat]);
  // Scores close the text, and Whole depends on that: a text with all four has not been cut short.
  AppendSeatValues(text, ScoreKeys, game.Scores);
  return text;
}

}  // namespace

// Copies the manager into a heap-held SavedGame. That copy is checked before a save, written out
// as the history block, and used as the base that FreshGame clears.
std::unique_ptr<SavedGame> Snapshot(const TAcgManager& m) {
  auto game = std::make_unique<SavedGame>();
  for (int i = 1; i <= CardsInDeck; ++i) {
    game->Cards[i] = ToSaved(m.Cards[i]);
    game->Played[i] = ToSaved(m.PlayedCards[i]);
  }
  game->TypePlay = m.TypePlay();
  game->LevelDraw = m.LevelDraw;
  game->CurrentSeat = m.CurrentSeat;
  game->FirstSeat = m.FirstSeat;
  game->StatePlay = m.StatePlay();
  game->Taken = m.Taken;
  game->Bids = m.Bids;
  game->PlayedCount = m.PlayedCount();
  game->TrumpSuit = m.TrumpSuit;
  game->TwosSplit = m.TwosSplit;
  game->KingdomUsed = m.KingdomUsed;
  game->MatchFirstSeat = m.MatchFirstSeat;
  game->HistoryCount = m.HistoryCount;
  game->Is63 = m.Is63;
  game->IsMulti = m.IsMulti;
  // The deals counted, as the text holds them; the records past them are never written.
  for (int n = 1; n <= std::clamp(m.HistoryCount, 0, MaxHistory); ++n) {
    const TAcgHistoryRecord record = m.GetHistoryRecord(n);
    game->History[n] = {record.Used, record.Owner, record.Contract, record.Points};
  }
  game->SeatNames = m.SeatNames;
  game->Scores = m.Scores;
  return game;
}

// Returns an empty text for a client, a match with no deal, or an idle manager. This tells the
// caller there is nothing to save.
std::string TAcgManager::BuildSaveText() const {
  if (IsClient() || LevelDraw == ldNone || IsIdle()) return {};
  const auto game = Snapshot(*this);
  // A state that could not be loaded back is not written, so it never replaces a sound save.
  if (!SavedGameRefusal(*game).empty()) return {};
  // The deal block comes first and the match block last, so the scores are the final pairs
  // written.
  return WriteDeal(*game) + WriteMatch(*game);
}

// Only the match block is written here: counts, flags, records, names and scores, with no validity
// check.
std::string TAcgManager::BuildHistoryText() const { return WriteMatch(*Snapshot(*this)); }

bool TAcgManager::LoadSaveText(const std::string& text) {
  // A text holding no ';' has no pair in it, so it is taken as a request for a fresh game, not as
  // damage.
  if (text.find(';') == std::string::npos) {
    // No pair at all: what is left is a fresh game.
    NewGame();
    RefreshTable(true);
    return true;
  }
  // Everything is read into this scratch copy. The manager is not touched until every check
  // passes.
  const auto game = FreshGame(*this);
  SavedGameReader reader(*game);
  reader.Read(text);
  std::string why = SavedGameRefusal(*game);
  // Damage is checked before completeness, so a text that is both damaged and cut short logs the
  // damage.
  if (why.empty() && !reader.Whole()) why = "cut short";
  if (!why.empty()) {
    AddLog("Saved game refused - " + why);
    ShowAcgMessage(Text(TAcgText::SettingsError));
    return false;
  }
  // NewGame clears the running match first. Every field below then overwrites what it left.
  NewGame();
  for (int i = 1; i <= CardsInDeck; ++i) {
    FromSaved(Cards[i], game->Cards[i]);
    FromSaved(PlayedCards[i], game->Played[i]);
  }
  LevelDraw = static_cast<TAcgLevelDraw>(game->LevelDraw);
  CurrentSeat = static_cast<TAcgSeat>(game->CurrentSeat);
  FirstSeat = static_cast<TAcgSeat>(game->FirstSeat);
  MatchFirstSeat = static_cast<TAcgSeat>(game->MatchFirstSeat);
  Taken = game->Taken;
  Bids = game->Bids;
  FPlayedCount = game->PlayedCount;
  TrumpSuit = static_cast<std::uint8_t>(game->TrumpSuit);
  TwosSplit = game->TwosSplit;
  KingdomUsed = game->KingdomUsed;
  HistoryCount = game->HistoryCount;
  Is63 = game->Is63;
  IsMulti = game->IsMulti;
  // All MaxHistory records are copied. Those past the text's count are the ones FreshGame cleared,
  // unless the text itself named them.
  for (int n = 1; n <= MaxHistory; ++n) {
    const SavedRecord& saved = game->History[n];
    SetHistoryRecord(n, {saved.Used, static_cast<TAcgSeat>(saved.Owner),
                         static_cast<std::uint8_t>(saved.Contract), saved.Points});
  }
  SeatNames = game->SeatNames;
  Scores = game->Scores;
  // The cards are in place before the game type and contract announce themselves.
  SetTypePlay(static_cast<TAcgTypePlay>(game->TypePlay));
  SetStatePlay(static_cast<TAcgStatePlay>(game->StatePlay));
  RefreshTable(true);
  // The deal is not resumed inside the load. It runs later through FTurns, after the table has
  // been refreshed.
  FTurns.Run([this] { ResumeDeal(); });
  return true;
}

// Each stage picks up where it stopped: the cut is restarted, a pending deal is finished,
// selection asks the current seat again, play continues, and a finished deal runs its after-deal
// step.
void TAcgManager::ResumeDeal() {
  switch (LevelDraw) {
    case ldCut:
      // The cut runs again: a computer cutter cuts at once, the person is waited for.
      StartCut(FirstSeat, CutPacketSize);
      break;
    case ldApportions: FinishDeal(); break;
    case ldSelect: DoNewPlayEvent(CurrentSeat); break;
    case ldPlay: FTurns.PlayOn(); break;
    case ldFinal:
      // Game() may yield null. In that case a finished deal is left as it is.
      if (TAcgGame* game = Game()) game->AfterDeal();
      break;
    default: break;
  }
}

}  // namespace zelvar
