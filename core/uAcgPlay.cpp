// Playing cards to the centre under the follow-suit rule, and collecting tricks.
#include <string>

#include "uAcgManager.h"

namespace zelvar {

namespace {}  // namespace

// Hand-pile indexes run 1..CardsInDeck. The led suit comes from the card with TrickOrder 1, and
// stays 0 while the centre is empty.
TAcgCentre ScanCentre(const TAcgPile& cards, TAcgSeat seat) {
  TAcgCentre centre;
  const std::uint8_t seatCentre = ToCenterState(seat);
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = cards[i];
    if (!IsCenterState(card.State)) continue;
    ++centre.Count;
    if (card.TrickOrder == 1) centre.LedSuit = card.Suit;
    if (card.State == seatCentre) centre.SeatPlayed = true;
  }
  return centre;
}

namespace {

// PlayedBy is not copied. The caller gives the seat as the entry's state, and CollectHands gives
// scNormal instead.
void CopyToPlayed(TAcgCard& copy, const TAcgCard& card, std::uint8_t state, int trickNumber) {
  copy.State = state;
  copy.Suit = card.Suit;
  copy.Rank = card.Rank;
  copy.FaceDown = card.FaceDown;
  copy.Shown = card.Shown;
  copy.TrickOrder = card.TrickOrder;
  copy.TrickNumber = trickNumber;
}

}  // namespace

int LedSuitIn(const TAcgPile& cards) {
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (IsCenterState(cards[i].State) && cards[i].TrickOrder == 1) return cards[i].Suit;
  }
  return 0;
}

// A card in a hand has its seat as its State, so comparing State with the seat finds that seat's
// cards.
bool HoldsSuitIn(const TAcgPile& cards, TAcgSeat seat, int suit) {
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (cards[i].State == seat && cards[i].Suit == suit) return true;
  }
  return false;
}

// Returns the hand-pile index of the winning card, or 0 until all four positions are filled. For
// example, with trump 3, a lead of suit 1 rank 9 loses to suit 3 rank 2, because any trump beats
// the led suit. With trump 0, the highest card of the led suit wins, and other suits never win.
int TrickWinner(const TAcgPile& cards, const TAcgManager::TAcgTrickCards& trick, int trump) {
  if (trick.Count != SeatCount) return 0;
  for (int position = 1; position <= SeatCount; ++position) {
    if (trick.Order[position] == 0) return 0;
  }
  const auto highestOf = [&](int suit) {
    int best = 0;
    for (int position = 1; position <= SeatCount; ++position) {
      const int card = trick.Order[position];
      if (cards[card].Suit == suit && (best == 0 || cards[card].Rank > cards[best].Rank)) {
        best = card;
      }
    }
    return best;
  };
  const int trumped = trump != 0 ? highestOf(trump) : 0;
  return trumped != 0 ? trumped : highestOf(cards[trick.Order[1]].Suit);
}

bool HoldsCardIn(const TAcgPile& cards, TAcgSeat seat) {
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (cards[i].State == seat) return true;
  }
  return false;
}

bool AnyHandHoldsCard(const TAcgPile& cards) {
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (IsHandState(cards[i].State)) return true;
  }
  return false;
}

bool TAcgManager::HasNotPlayed(TAcgSeat seat) const {
  const std::uint8_t centre = ToCenterState(seat);
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (Cards[i].State == centre) return false;
  }
  return true;
}

TAcgManager::TAcgTrickCards TAcgManager::GetTrickCards() const {
  TAcgTrickCards trick;
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (!IsCenterState(Cards[i].State)) continue;
    ++trick.Count;
    const int order = Cards[i].TrickOrder;
    if (order >= 1 && order <= SeatCount) trick.Order[order] = i;
  }
  return trick;
}

// The Trex layout rule: a jack always fits. Any other card needs a laid card (state scTricks) of
// its suit one rank away; a 9 fits beside a laid 8 or 10.
bool FitsLayout(const TAcgPile& cards, const TAcgCard& card) {
  if (card.Rank == RankJack) return true;
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& laid = cards[i];
    if (laid.State == scTricks && laid.Suit == card.Suit &&
        (laid.Rank == card.Rank + 1 || laid.Rank == card.Rank - 1)) {
      return true;
    }
  }
  return false;
}

namespace {

bool HasLayoutCard(const TAcgPile& cards, TAcgSeat seat) {
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (cards[i].State == seat && FitsLayout(cards, cards[i])) return true;
  }
  return false;
}

TAcgPlayCheck Refused(TAcgRefusal refusal, int ledSuit = 0) { return {refusal, ledSuit}; }

TAcgPlayCheck CheckLayoutPlay(const TAcgManager& m, int index, TAcgSeat seat) {
  // Index -1 is a pass, allowed only when no held card fits the layout.
  if (index == -1) {
    return HasLayoutCard(m.Cards, seat) ? Refused(TAcgRefusal::LayoutPass) : TAcgPlayCheck{};
  }
  if (m.Cards[index].State != seat) return Refused(TAcgRefusal::NotTheTurn);
  return FitsLayout(m.Cards, m.Cards[index]) ? TAcgPlayCheck{} : Refused(TAcgRefusal::LayoutCard);
}

TAcgPlayCheck CheckTrickPlay(const TAcgManager& m, int index, TAcgSeat seat,
                             const TAcgCentre& centre) {
  // In trick play a pass is never allowed.
  if (index == -1 || m.Cards[index].State != seat) return Refused(TAcgRefusal::NotTheTurn);
  // A seat that already has a card in the centre, or a centre holding four cards, gets no further
  // play.
  if (centre.SeatPlayed || centre.Count >= SeatCount) return Refused(TAcgRefusal::NotTheTurn);
  const int led = centre.LedSuit;
  // Following suit is forced only when the seat still holds the led suit. The suit goes with the
  // refusal for the warning.
  if (led != 0 && m.Cards[index].Suit != led && HoldsSuitIn(m.Cards, seat, led)) {
    return Refused(TAcgRefusal::FollowSuit, led);
  }
  return {};
}

}  // namespace

// A card from a deal that is not being played (a late click, a stale message) is refused.
TAcgPlayCheck CheckPlay(const TAcgManager& m, int index, TAcgSeat seat, const TAcgCentre& centre) {
  const bool turn = m.LevelDraw == ldPlay && IsHandState(seat) && seat == m.CurrentSeat;
  // These bounds are checked before anything reads Cards[index]. Index 0 and any index past the
  // deck are refused.
  if (!turn || index < -1 || index == 0 || index > CardsInDeck) {
    return Refused(TAcgRefusal::NotTheTurn);
  }
  if (m.StatePlay() == spTrex) return CheckLayoutPlay(m, index, seat);
  return CheckTrickPlay(m, index, seat, centre);
}

TAcgPlayCheck CheckPlay(const TAcgManager& m, int index, TAcgSeat seat) {
  // The layout has no trick in the centre to look at.
  const bool layout = m.StatePlay() == spTrex;
  return CheckPlay(m, index, seat, layout ? TAcgCentre{} : ScanCentre(m.Cards, seat));
}

bool IsLegal(const TAcgManager& m, int index, TAcgSeat seat) {
  return static_cast<bool>(CheckPlay(m, index, seat));
}

std::vector<int> LegalPlays(const TAcgManager& m, TAcgSeat seat) {
  std::vector<int> plays;
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (m.Cards[i].State == seat && IsLegal(m, i, seat)) plays.push_back(i);
  }
  // A pass is offered only when no card is legal. In trick play -1 is always refused, so the list
  // stays empty when it is not the seat's turn.
  if (plays.empty() && IsLegal(m, -1, seat)) plays.push_back(-1);
  return plays;
}

void TAcgManager::ShowFollowSuitWarning(int ledSuit) {
  const std::string name = GetPlayName(ledSuit);
  // A suit with no name shows an error code instead of the warning.
  if (name.empty()) {
    ShowError("Mes 005");
    return;
  }
  FHost.ShowWarning(name, IsArabic);
}

void TAcgManager::ShowRefusal(const TAcgPlayCheck& check) {
  switch (check.Refusal) {
    case TAcgRefusal::FollowSuit:
      ShowFollowSuitWarning(check.LedSuit);
      AddLog(std::to_string(check.LedSuit));
      AddLog("Ma0012");
      break;
    case TAcgRefusal::LayoutCard:
    case TAcgRefusal::LayoutPass:
      ShowAcgMessage(Text(check.Refusal == TAcgRefusal::LayoutPass ? TAcgText::MakeSureCard
                                                                   : TAcgText::CannotPlayCard));
      AddLog("لا يوجد ورق لعب");
      break;
    default: break;
  }
}

bool TAcgManager::PlayCard(int index, TAcgSeat seat) {
  AddLog("Ma0013");
  if (index != -1 && (index < 1 || index > CardsInDeck)) {
    AddLog("Mes 010 - " + std::to_string(index));
    return false;
  }
  // Seat 0 means the card's holder plays, taken from its State. A card that is in no hand then
  // fails the hand-state check in CheckPlay.
  if (seat == 0 && index != -1) seat = Cards[index].State;
  if (!IsLegal(*this, index, seat)) return false;
  // A game object applies the play its own way; without one, the card just moves to the centre.
  if (TAcgGame* game = Game()) {
    game->Apply(index, seat);
  } else {
    PlayToCentre(index);
  }
  return true;
}

void TAcgManager::PlayToCentre(int index) {
  DoSoundEvent(soCardPlace);
  const TAcgCentre centre = ScanCentre(Cards, CurrentSeat);
  TAcgCard& card = Cards[index];
  // With two cards already in the centre, Count is 2, so this card gets TrickOrder 3.
  card.TrickOrder = centre.Count + 1;
  card.State = ToCenterState(card.State);
  card.FaceDown = false;
  CurrentSeat = NextPlayer(CurrentSeat);
}

bool TAcgManager::CollectTrick() {
  for (int i = 1; i <= CardsInDeck; ++i) {
    // The previous trick leaves scLast, so after this only the trick being collected holds that
    // state.
    if (Cards[i].State == scLast) Cards[i].State = scRecycle;
  }
  // The first trick is numbered 0: with 8 entries already played, the trick being collected is
  // number 2.
  const int trickNumber = FPlayedCount / SeatCount;
  bool whole = true;
  // Copies go in hand-pile order; TrickOrder keeps the order of play.
  for (int i = 1; i <= CardsInDeck; ++i) {
    TAcgCard& card = Cards[i];
    if (!IsCenterState(card.State)) continue;
    // Once the played pile is full, the centre cards left over stay in the centre and the result
    // is false.
    if (FPlayedCount >= CardsInDeck) {
      whole = false;
      continue;
    }
    const TAcgSeat seat = FromCenterState(card.State);
    // PlayedCards is 1-based, hence the pre-increment.
    CopyToPlayed(PlayedCards[++FPlayedCount], card, seat, trickNumber);
    card.PlayedBy = seat;
    card.State = scLast;
  }
  return whole;
}

void TAcgManager::AbortDeal(const std::string& reason) {
  AddLog("Deal abandoned - " + reason, true);
  LevelDraw = ldNone;
  ShowAcgMessage(Text(TAcgText::SettingsError));
  // In Trex the abandoned deal's kingdom is marked unused, so it can be chosen again.
  if (FTypePlay == tpTrex) SetKingdomUsed(KingdomOfStatePlay(FStatePlay), false);
  DealNext(true);
}

void TAcgManager::CollectHands() {
  CollectTrick();
  // The hands are swept in turn, so the next deal can gather a whole deck. A swept card was in
  // no trick: its entry keeps the trick number it had, as the saved text shows.
  for (int round = 0; round < CardsInHand; ++round) {
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
      for (int i = 1; i <= CardsInDeck; ++i) {
        if (Cards[i].State != seat || FPlayedCount >= CardsInDeck) continue;
        TAcgCard& swept = PlayedCards[FPlayedCount + 1];
        CopyToPlayed(swept, Cards[i], scNormal, swept.TrickNumber);
        ++FPlayedCount;
        Cards[i].State = scRecycle;
        // The break moves on to the next seat after one card.
        break;
      }
    }
  }
}

}  // namespace zelvar
