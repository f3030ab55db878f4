// Whether a saved position could have been reached by play. A text that passes every check here
// can be played to the end of its deal: every card is in one place, the piles agree with each
// other and with the stage, and every count is one a match can reach.
#include <string>

#include "uAcgSavedGame.h"

namespace zelvar {

namespace {

constexpr std::int32_t MaxBid = 13;

bool IsSeatValue(std::int32_t value) { return InRange(value, scEast, scNorth); }

// Where the hand pile puts the 52 cards.
struct TPlaces {
  TAcgPerSeat<int> InHand{};
  TAcgPerSeat<bool> InCentre{};  // the seat has played to the trick in the centre
  int Centre = 0;
  int Last = 0;  // the trick collected last
  int Recycled = 0;
  int Laid = 0;  // the Trex layout
};

TPlaces PlacesOf(const SavedGame& game) {
  TPlaces places;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const auto state = static_cast<std::uint8_t>(game.Cards[i].State);
    if (IsHandState(state)) ++places.InHand[state];
    if (IsCenterState(state)) {
      ++places.Centre;
      places.InCentre[FromCenterState(state)] = true;
    }
    places.Last += state == scLast;
    places.Recycled += state == scRecycle;
    places.Laid += state == scTricks;
  }
  return places;
}

int InHands(const TPlaces& places) {
  int held = 0;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) held += places.InHand[seat];
  return held;
}

int TakenSum(const SavedGame& game) {
  int sum = 0;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) sum += game.Taken[seat];
  return sum;
}

bool NothingTaken(const SavedGame& game) { return game.PlayedCount == 0 && TakenSum(game) == 0; }

// A card that is no card may sit in a played-pile entry past PlayedCount: the pile is only
// valid up to there.
std::string CardRefusal(const SavedCard& card, bool inHand) {
  const int least = inHand ? 1 : 0;
  if (!InRange(card.Suit, least, SuitHeart)) return "suit";
  if (!InRange(card.Rank, least, RankAce)) return "rank";
  if (!InRange(card.State, scNormal, scTricks)) return "card state";
  if (!InRange(card.PlayedBy, 0, scNorth)) return "played by";
  return {};
}

std::string RangeRefusal(const SavedGame& game) {
  struct Rule {
    const char* Name;
    std::int32_t Value;
    std::int32_t Low;
    std::int32_t High;
  };
  const Rule rules[] = {
      {"game type", game.TypePlay, tpTarneeb, tpTrex},
      {"stage", game.LevelDraw, ldCut, ldFinal},
      {"current seat", game.CurrentSeat, scEast, scNorth},
      {"first seat", game.FirstSeat, scEast, scNorth},
      // Still 0 while the first deal of the program's first match is being cut and dealt.
      {"match first seat", game.MatchFirstSeat, 0, scNorth},
      {"trump", game.TrumpSuit, 0, SuitHeart},
      {"contract", game.StatePlay, spNone, spTrex},
      {"history count", game.HistoryCount, 0, MaxHistory},
      {"played count", game.PlayedCount, 0, CardsInDeck},
  };
  for (const Rule& rule : rules) {
    if (!InRange(rule.Value, rule.Low, rule.High)) return rule.Name;
  }
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (!InRange(game.Taken[seat], 0, CardsInHand)) return "taken";
    if (!InRange(game.Bids[seat], -1, MaxBid)) return "bid";
    if (!InRange(game.Scores[seat], -ScoreLimit, ScoreLimit)) return "score";
  }
  return {};
}

std::string PilesRefusal(const SavedGame& game) {
  std::array<bool, CardsInDeck + 1> seen{};
  for (int i = 1; i <= CardsInDeck; ++i) {
    const SavedCard& card = game.Cards[i];
    if (auto why = CardRefusal(card, true); !why.empty()) return "hand pile " + why;
    bool& once = seen[CardNumber(card.Suit, card.Rank)];
    if (once) return "hand pile duplicate";
    once = true;
  }
  for (int j = 1; j <= CardsInDeck; ++j) {
    if (auto why = CardRefusal(game.Played[j], false); !why.empty()) return "played pile " + why;
  }
  return {};
}

// Each record's points are one deal's; while the history has room, the scores are their sums.
std::string HistoryRefusal(const SavedGame& game) {
  TAcgPerSeat<std::int64_t> sums{};
  for (int n = 1; n <= MaxHistory; ++n) {
    const SavedRecord& record = game.History[n];
    if (!InRange(record.Owner, 0, scNorth) || !InRange(record.Contract, spNone, spTrex)) {
      return "history record";
    }
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
      if (!InRange(record.Points[seat], -MaxDealPoints, MaxDealPoints)) return "history points";
      if (n <= game.HistoryCount) sums[seat] += record.Points[seat];
    }
  }
  if (game.HistoryCount == MaxHistory) return {};
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (sums[seat] != game.Scores[seat]) return "scores and history";
  }
  return {};
}

// A Trex contract is chosen once per owner, and only a dealt hand is played under one.
std::string ContractRefusal(const SavedGame& game) {
  if (game.TypePlay == tpTarneeb) {
    return game.StatePlay <= spHearts ? std::string() : std::string("contract");
  }
  const int kingdom = KingdomOfStatePlay(static_cast<std::uint8_t>(game.StatePlay));
  if (game.LevelDraw >= ldPlay) {
    return kingdom != kgNone && game.KingdomUsed[kingdom] ? std::string() : "contract";
  }
  bool allUsed = true;
  for (int code = kgQueens; code <= kgTrex; ++code) allUsed = allUsed && game.KingdomUsed[code];
  return game.StatePlay == spNone && !allUsed ? std::string() : "contract";
}

// The deck waits for its cut in the cutter's hand.
std::string CutRefusal(const SavedGame& game) {
  const TAcgSeat cutter = PrevSeat(static_cast<TAcgSeat>(game.FirstSeat));
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (game.Cards[i].State != cutter) return "deck before the cut";
  }
  return NothingTaken(game) ? std::string() : "played count";
}

// Dealt and not played yet: thirteen cards in every hand.
std::string DealtRefusal(const SavedGame& game, const TPlaces& places) {
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (places.InHand[seat] != CardsInHand) return "hand size";
  }
  return NothingTaken(game) ? std::string() : "played count";
}

// Every suit laid so far is one unbroken run through its Jack.
std::string LayoutRefusal(const SavedGame& game, const TPlaces& places) {
  if (places.Laid + InHands(places) != CardsInDeck) return "card state";
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (places.InHand[seat] > CardsInHand) return "hand size";
  }
  // 1 marks that the twos have been counted after the first round.
  if (game.PlayedCount > 1 || TakenSum(game) != 0) return "played count";
  for (int suit = SuitClub; suit <= SuitHeart; ++suit) {
    int low = 0, high = 0, count = 0;
    for (int i = 1; i <= CardsInDeck; ++i) {
      const SavedCard& card = game.Cards[i];
      if (card.Suit != suit || card.State != scTricks) continue;
      if (low == 0 || card.Rank < low) low = card.Rank;
      high = std::max(high, card.Rank);
      ++count;
    }
    if (count != 0 && (high - low + 1 != count || low > RankJack || high < RankJack)) {
      return "layout";
    }
  }
  return {};
}

// The cards of the trick in the centre were played in turn from its leader.
std::string CentreRefusal(const SavedGame& game, const TPlaces& places) {
  if (places.Centre > SeatCount) return "centre";
  std::array<int, SeatCount + 1> atOrder{};
  for (int i = 1; i <= CardsInDeck; ++i) {
    const SavedCard& card = game.Cards[i];
    if (!IsCenterState(static_cast<std::uint8_t>(card.State))) continue;
    if (!InRange(card.TrickOrder, 1, places.Centre) || atOrder[card.TrickOrder] != 0) {
      return "centre order";
    }
    atOrder[card.TrickOrder] = i;
  }
  if (places.Centre == 0) return {};
  const TAcgSeat leader = FromCenterState(static_cast<std::uint8_t>(game.Cards[atOrder[1]].State));
  TAcgSeat seat = leader;
  for (int order = 1; order <= places.Centre; ++order, seat = NextPlayer(seat)) {
    if (game.Cards[atOrder[order]].State != ToCenterState(seat)) return "centre order";
  }
  return game.CurrentSeat == seat ? std::string() : "current seat";
}

// Each collected copy is a distinct card that the hand pile marks played, the last trick's
// four marked as the last. The copies of the tricks come first, by who played them; past them,
// in a deal that ended early, the cards swept from the hands.
std::string PlayedRefusal(const SavedGame& game, const TPlaces& places, int inTricks) {
  const int count = game.PlayedCount;
  if (inTricks % SeatCount != 0 || places.Last + places.Recycled != count) return "played count";
  if (places.Last != std::min(inTricks, SeatCount)) return "last trick";
  std::array<int, CardsInDeck + 1> positionOf{};
  for (int i = 1; i <= CardsInDeck; ++i) {
    positionOf[CardNumber(game.Cards[i].Suit, game.Cards[i].Rank)] = i;
  }
  std::array<bool, CardsInDeck + 1> seen{};
  for (int j = 1; j <= count; ++j) {
    const SavedCard& copy = game.Played[j];
    const int number = CardNumber(copy.Suit, copy.Rank);
    if (copy.Suit == 0 || copy.Rank == 0 || seen[number]) return "played pile copies";
    seen[number] = true;
    const bool swept = j > inTricks;
    if (swept ? copy.State != scNormal : !IsSeatValue(copy.State)) return "played pile copies";
    const std::int32_t state = game.Cards[positionOf[number]].State;
    const bool inLastTrick = !swept && j > inTricks - SeatCount;
    if (state != (inLastTrick ? scLast : scRecycle)) return "played pile copies";
  }
  return {};
}

// What the collected tricks count in the contract's unit (tricks, Queens, Diamonds, the Heart
// King), and the count that would have ended the deal early.
struct TTakenUnit {
  int Counted = 0;
  int EndsAt = CardsInHand + 1;
};

TTakenUnit TakenUnitOf(const SavedGame& game, int inTricks) {
  TTakenUnit unit;
  const auto counts = [&](auto isCounted) {
    for (int j = 1; j <= inTricks; ++j) unit.Counted += isCounted(game.Played[j]);
  };
  switch (game.TypePlay == tpTrex ? game.StatePlay : spNone) {
    case spQueen:
      counts([](const SavedCard& c) { return c.Rank == RankQueen; });
      unit.EndsAt = 4;
      break;
    case spDiamonds:
      counts([](const SavedCard& c) { return c.Suit == SuitDiamond; });
      unit.EndsAt = CardsInHand;
      break;
    case spKing:
      counts([](const SavedCard& c) { return c.Suit == SuitHeart && c.Rank == RankKing; });
      unit.EndsAt = 1;
      break;
    default: unit.Counted = inTricks / SeatCount; break;
  }
  return unit;
}

std::string TrickPlayRefusal(const SavedGame& game, const TPlaces& places) {
  if (places.Laid != 0) return "card state";
  if (auto why = PlayedRefusal(game, places, game.PlayedCount); !why.empty()) return why;
  if (auto why = CentreRefusal(game, places); !why.empty()) return why;
  const int tricks = game.PlayedCount / SeatCount;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    if (places.InHand[seat] != CardsInHand - tricks - places.InCentre[seat]) return "hand size";
  }
  const TTakenUnit unit = TakenUnitOf(game, game.PlayedCount);
  if (TakenSum(game) != unit.Counted || unit.Counted >= unit.EndsAt) return "taken";
  return {};
}

// The copies at the head of the played pile that were played in tricks.
int CopiesInTricks(const SavedGame& game) {
  int inTricks = 0;
  while (inTricks < game.PlayedCount && game.Played[inTricks + 1].State != scNormal) ++inTricks;
  return inTricks;
}

// A deal played out and counted: every card laid, or every trick collected, or the hands swept
// once the count reached the contract's end; the history ends with it.
std::string FinishedRefusal(const SavedGame& game, const TPlaces& places) {
  if (InHands(places) != 0 || places.Centre != 0) return "hand size";
  if (game.HistoryCount == 0) return "history count";
  const SavedRecord& last = game.History[game.HistoryCount];
  if (game.HistoryCount < MaxHistory &&
      (last.Owner != game.FirstSeat || last.Contract != game.StatePlay)) {
    return "history record";
  }
  if (game.StatePlay == spTrex) return LayoutRefusal(game, places);
  if (places.Laid != 0) return "card state";
  if (game.PlayedCount != CardsInDeck) return "played count";
  const int inTricks = CopiesInTricks(game);
  if (inTricks == 0) return "played count";
  if (auto why = PlayedRefusal(game, places, inTricks); !why.empty()) return why;
  const TTakenUnit unit = TakenUnitOf(game, inTricks);
  const int ended = std::min(unit.EndsAt, CardsInHand);
  if (TakenSum(game) != unit.Counted || unit.Counted != ended) return "taken";
  return {};
}

std::string StageRefusal(const SavedGame& game) {
  if (auto why = ContractRefusal(game); !why.empty()) return why;
  const TPlaces places = PlacesOf(game);
  switch (game.LevelDraw) {
    case ldCut: return CutRefusal(game);
    case ldApportions:
    case ldSelect: return DealtRefusal(game, places);
    case ldFinal: return FinishedRefusal(game, places);
    default: break;
  }
  if (game.StatePlay == spTrex) return LayoutRefusal(game, places);
  return TrickPlayRefusal(game, places);
}

}  // namespace

std::string SavedGameRefusal(const SavedGame& game) {
  for (auto check : {RangeRefusal, PilesRefusal, HistoryRefusal, StageRefusal}) {
    if (auto why = check(game); !why.empty()) return why;
  }
  return {};
}

}  // namespace zelvar
