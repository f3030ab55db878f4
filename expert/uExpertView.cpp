#include "expert/uExpertView.h"

#include "core/uAcgManager.h"

namespace zelvar::expert {

namespace {

bool IsCard(const TAcgCard& card) { return CardNumberOf(card) != 0; }
int BitOf(const TAcgCard& card) { return CardBit(card.Suit, card.Rank); }

// The suits each seat failed to follow in the tricks collected this deal.
void MarkShownOut(const TAcgManager& m, TExpertView& view) {
  std::array<int, CardsInHand> led{};
  const int played = m.PlayedCount() < CardsInDeck ? m.PlayedCount() : CardsInDeck;
  for (int k = 1; k <= played; ++k) {
    const TAcgCard& card = m.GetPlayedCard(k);
    if (card.TrickOrder == 1 && card.TrickNumber >= 0 && card.TrickNumber < CardsInHand)
      led[card.TrickNumber] = card.Suit;
  }
  for (int k = 1; k <= played; ++k) {
    const TAcgCard& card = m.GetPlayedCard(k);
    if (!IsHandState(card.State) || !IsCard(card)) continue;
    view.Played[card.State - 1] |= One(BitOf(card));
    if (card.TrickNumber < 0 || card.TrickNumber >= CardsInHand) continue;
    const int suit = led[card.TrickNumber];
    if (suit >= SuitClub && suit <= SuitHeart && card.Suit != suit)
      view.Voids[card.State - 1] |= static_cast<std::uint8_t>(1u << (suit - 1));
  }
}

// The cards in the centre by the order they were played; false when that order is broken.
bool CentreOrder(const TAcgManager& m, int most, std::array<int, 5>& order) {
  order = {};
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.GetCard(i);
    if (!IsCenterState(card.State) || !IsCard(card)) continue;
    if (card.TrickOrder < 1 || card.TrickOrder > most || order[card.TrickOrder] != 0) return false;
    order[card.TrickOrder] = i;
  }
  return true;
}

// The trick in the centre, replayed in the order it was played: an open trick, or with
// complete, a complete one, which the replay resolves.
bool ReplayCentre(const TAcgManager& m, TExpertView& view, bool complete) {
  std::array<int, 5> order{};
  if (!CentreOrder(m, complete ? 4 : 3, order) || (complete && order[4] == 0)) return false;
  TExpertDeal& table = view.Table;
  for (int position = 1; position <= 4 && order[position] != 0; ++position) {
    const TAcgCard& card = m.GetCard(order[position]);
    const int seat = FromCenterState(card.State) - 1;
    if (position == 1) table.Leader = static_cast<std::uint8_t>(seat);
    if (seat != table.ToPlay && position > 1) return false;
    table.ToPlay = static_cast<std::uint8_t>(seat);
    if (position > 1 && card.Suit - 1 != table.LedBlock)
      view.Voids[seat] |= static_cast<std::uint8_t>(1u << table.LedBlock);
    view.Played[seat] |= One(BitOf(card));
    Play(table, BitOf(card));
  }
  return true;
}

// The trump's suit block in a Tarneeb deal; -1 with none named, and in Trex.
int TrumpBlockOf(const TAcgManager& m, TExpertContract contract) {
  const bool named = m.TrumpSuit >= SuitClub && m.TrumpSuit <= SuitHeart;
  return contract == TExpertContract::Tarneeb && named ? m.TrumpSuit - 1 : -1;
}

void ReadRules(const TAcgManager& m, TExpertView& view) {
  TExpertRules& rules = view.Rules;
  rules.Partners = m.IsMulti;
  rules.Is63 = m.Is63;
  rules.Trump = TrumpBlockOf(m, rules.Contract);
  view.Table.Trump = static_cast<std::int8_t>(rules.Trump);
  TAcgSeat declarer = m.FirstSeat;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    rules.Bids[seat - 1] = m.GetBid(seat);
    rules.BidValues[seat - 1] = m.GetBidValue(seat);
    if (m.GetBid(seat) > 0) declarer = seat;
    const std::vector<int> offered = OfferedBids(false, m.GetScore(seat));
    view.LowestBid[seat - 1] = offered.empty() ? 0 : offered.front();
  }
  rules.Declarer = IsHandState(declarer) ? declarer - 1 : 0;
}

}  // namespace

bool ContractOf(const TAcgManager& m, TExpertContract& contract) {
  if (m.TypePlay() == tpTarneeb) {
    contract = TExpertContract::Tarneeb;
    return true;
  }
  if (m.TypePlay() != tpTrex) return false;
  switch (m.StatePlay()) {
    case spKing: contract = TExpertContract::HeartKing; return true;
    case spQueen: contract = TExpertContract::Queens; return true;
    case spDiamonds: contract = TExpertContract::Diamonds; return true;
    case spCollection: contract = TExpertContract::Collection; return true;
    case spTrex: contract = TExpertContract::Layout; return true;
    default: return false;
  }
}

namespace {

TCardSet LaidOf(const TAcgManager& m) {
  TCardSet laid = 0;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.GetCard(i);
    if (card.State == scTricks && IsCard(card)) laid |= One(BitOf(card));
  }
  return laid;
}

}  // namespace

// A layout only grows within its deal.
bool TExpertMemory::Current(const TAcgManager& m, TCardSet laid) const {
  return Deal == m.HistoryCount && Match == m.MatchToken() && (Laid & ~laid) == 0;
}

void TExpertMemory::Follow(const TAcgManager& m) {
  const TCardSet laid = LaidOf(m);
  if (!Current(m, laid)) Clear();
  Deal = m.HistoryCount;
  Match = m.MatchToken();
  Laid = laid;
}

void TExpertMemory::Passed(const TAcgManager& m, TAcgSeat seat) {
  if (!IsHandState(seat) || m.StatePlay() != spTrex) return;
  Follow(m);
  Lacks[seat - 1] |= LayoutFits(Laid) & ~Laid;
}

void TExpertMemory::Played(const TAcgManager& m, TAcgSeat seat) {
  if (!IsHandState(seat) || m.StatePlay() != spTrex || HoldsCardIn(m.Cards, seat)) return;
  Follow(m);
  for (int k = 0; k < EmptiedCount; ++k) {
    if (Emptied[k] == seat - 1) return;
  }
  if (EmptiedCount < 4) Emptied[EmptiedCount++] = static_cast<std::int8_t>(seat - 1);
}

namespace {

// The seat's view; with trickDone, of the table once the complete trick in the centre is taken.
TExpertView BuildView(const TAcgManager& m, TAcgSeat seat, const TExpertMemory* memory,
                      bool trickDone) {
  TExpertView view;
  if (!IsHandState(seat) || m.LevelDraw != ldPlay || !ContractOf(m, view.Rules.Contract)) {
    return view;
  }
  view.Seat = seat - 1;
  view.Table.Contract = view.Rules.Contract;
  ReadRules(m, view);
  TCardSet seen = 0;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = m.GetCard(i);
    // Another seat's card is counted, never looked at.
    if (IsHandState(card.State) && card.State != seat) {
      ++view.HandCount[card.State - 1];
      continue;
    }
    if (!IsCard(card)) return view;
    const int bit = BitOf(card);
    seen |= One(bit);
    if (card.State == seat) {
      ++view.HandCount[seat - 1];
      view.Own |= One(bit);
      view.IndexOf[bit] = static_cast<std::uint8_t>(i);
    } else if (card.State == scTricks) {
      view.Table.Laid |= One(bit);
    }
  }
  view.Unseen = FullDeck & ~seen;
  TExpertDeal& table = view.Table;
  table.Hands[view.Seat] = view.Own;
  for (int s = 0; s < 4; ++s) table.Taken[s] = static_cast<std::int8_t>(m.GetTaken(s + 1));
  if (table.Contract == TExpertContract::Layout) {
    const bool current = memory != nullptr && memory->Current(m, view.Table.Laid);
    if (current) {
      view.Lacks = memory->Lacks;
      // The hands finish in the order they emptied, as the game pays them.
      for (int k = 0; k < memory->EmptiedCount; ++k) {
        const int s = memory->Emptied[k];
        if (view.HandCount[s] == 0 && table.Place[s] == 0) table.Place[s] = ++table.Finished;
      }
    }
    // A hand that emptied before the memory began (a game loaded mid-deal) takes its place in
    // seat order, as the game gives it then.
    for (int s = 0; s < 4; ++s) {
      if (view.HandCount[s] == 0 && table.Place[s] == 0) table.Place[s] = ++table.Finished;
    }
  } else {
    MarkShownOut(m, view);
    if (!ReplayCentre(m, view, trickDone)) return view;
  }
  // The trick in the centre must come round to the seat.
  if (table.InTrick > 0 && table.ToPlay != view.Seat) return view;
  if (table.InTrick == 0) table.Leader = table.ToPlay = static_cast<std::uint8_t>(view.Seat);
  int hidden = 0;
  for (int s = 0; s < 4; ++s) hidden += s == view.Seat ? 0 : view.HandCount[s];
  view.Valid = view.Own != 0 && hidden == CountOf(view.Unseen) && !table.Over;
  return view;
}

}  // namespace

TExpertView ViewOf(const TAcgManager& m, TAcgSeat seat, const TExpertMemory* memory) {
  if (m.CurrentSeat != seat) return {};
  return BuildView(m, seat, memory, false);
}

TExpertView ViewAfterTrick(const TAcgManager& m, const TExpertMemory* memory) {
  TExpertContract contract{};
  std::array<int, 5> order{};
  if (m.LevelDraw != ldPlay || !ContractOf(m, contract) || contract == TExpertContract::Layout ||
      !CentreOrder(m, 4, order) || order[4] == 0) {
    return {};
  }
  // Who takes the trick, by the rules the play-outs follow.
  TExpertDeal trick;
  trick.Contract = contract;
  trick.Trump = static_cast<std::int8_t>(TrumpBlockOf(m, contract));
  trick.ToPlay = static_cast<std::uint8_t>(FromCenterState(m.GetCard(order[1]).State) - 1);
  for (int position = 1; position <= 4; ++position) {
    const TAcgCard& card = m.GetCard(order[position]);
    Play(trick, BitOf(card));
  }
  return BuildView(m, static_cast<TAcgSeat>(trick.ToPlay + 1), memory, true);
}

}  // namespace zelvar::expert
