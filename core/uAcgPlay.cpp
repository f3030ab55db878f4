// Playing cards to the centre under the follow-suit rule, and collecting tricks.
#include <string>

#include "uAcgManager.h"

namespace zelvar {

namespace {

// What the centre holds, seen from a seat about to play: one pass over the pile.
struct TCentre {
  int Count = 0;
  int LedSuit = 0;  // 0 when the centre is empty
  bool SeatPlayed = false;
};

TCentre ScanCentre(const TAcgPile& cards, TAcgSeat seat) {
  TCentre centre;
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

bool HoldsSuitIn(const TAcgPile& cards, TAcgSeat seat, int suit) {
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (cards[i].State == seat && cards[i].Suit == suit) return true;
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

// The card is in the hand of the seat whose turn it is, and that seat has not played yet.
// Answers the led suit the card leaves while its hand holds it, in brokenLedSuit (else 0).
bool TAcgManager::IsTurnCard(int index, int& brokenLedSuit, int& inCentre) const {
  brokenLedSuit = 0;
  if (Cards[index].State != CurrentSeat || !IsHandState(CurrentSeat)) return false;
  const TCentre centre = ScanCentre(Cards, CurrentSeat);
  if (centre.SeatPlayed) return false;
  inCentre = centre.Count;
  const int led = centre.LedSuit;
  if (led != 0 && Cards[index].Suit != led && HoldsSuitIn(Cards, CurrentSeat, led)) {
    brokenLedSuit = led;
  }
  return true;
}

void TAcgManager::ShowFollowSuitWarning(int ledSuit) {
  const std::string name = GetPlayName(ledSuit);
  if (name.empty()) {
    ShowError("Mes 005");
    return;
  }
  FHost.ShowWarning(name, IsArabic);
}

bool TAcgManager::PlayCard(int index, TAcgSeat seat) {
  if (FStatePlay == spTrex) {
    // Cards go to the layout there, not to a trick; the Trex component owns that rule.
    if (index != -1 && (index < 1 || index > CardsInDeck)) {
      AddLog("Mes 010 - " + std::to_string(index));
      return false;
    }
    return PlayTrexLayout && LevelDraw == ldPlay && PlayTrexLayout(index, seat);
  }
  AddLog("Ma0013");
  if (index < 1 || index > CardsInDeck) {
    AddLog("Mes 010 - " + std::to_string(index));
    return false;
  }
  // A card from a deal that is not being played (a late click, a stale message) is refused.
  int led = 0, inCentre = 0;
  if (LevelDraw != ldPlay || !IsTurnCard(index, led, inCentre)) return false;
  if (led != 0) {
    ShowFollowSuitWarning(led);
    return false;
  }
  DoSoundEvent(soCardPlace);
  TAcgCard& card = Cards[index];
  card.TrickOrder = inCentre + 1;
  card.State = ToCenterState(card.State);
  card.FaceDown = false;
  CurrentSeat = NextPlayer(CurrentSeat);
  return true;
}

bool TAcgManager::CheckFollowSuit(int index) {
  if (index < 1 || index > CardsInDeck) {
    AddLog("Mes 009 - " + std::to_string(index));
    return false;
  }
  int led = 0, inCentre = 0;
  if (!IsTurnCard(index, led, inCentre)) return false;
  if (led != 0) {
    ShowFollowSuitWarning(led);
    AddLog(std::to_string(led));
    AddLog("Ma0012");
    return false;
  }
  return true;
}

bool TAcgManager::CollectTrick() {
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (Cards[i].State == scLast) Cards[i].State = scRecycle;
  }
  const int trickNumber = FPlayedCount / SeatCount;
  bool whole = true;
  // Copies go in hand-pile order; TrickOrder keeps the order of play.
  for (int i = 1; i <= CardsInDeck; ++i) {
    TAcgCard& card = Cards[i];
    if (!IsCenterState(card.State)) continue;
    if (FPlayedCount >= CardsInDeck) {
      whole = false;
      continue;
    }
    const TAcgSeat seat = FromCenterState(card.State);
    CopyToPlayed(PlayedCards[++FPlayedCount], card, seat, trickNumber);
    card.PlayedBy = seat;
    card.State = scLast;
  }
  return whole;
}

bool TAcgManager::IsTrickStuck() const {
  const TCentre centre = ScanCentre(Cards, CurrentSeat);
  if (centre.Count == SeatCount) return false;  // complete: it waits to be resolved
  bool anyHeld = false, seatHolds = false;
  for (int i = 1; i <= CardsInDeck; ++i) {
    anyHeld = anyHeld || IsHandState(Cards[i].State);
    seatHolds = seatHolds || Cards[i].State == CurrentSeat;
  }
  if (!anyHeld && centre.Count == 0) return false;  // every card played: the deal is over
  return centre.SeatPlayed || !seatHolds;
}

void TAcgManager::AbortDeal(const std::string& reason) {
  AddLog("Deal abandoned - " + reason, true);
  LevelDraw = ldNone;
  ShowAcgMessage(Messages.SettingsError);
  if (FTypePlay == tpTrex) SetKingdomUsed(KingdomOfStatePlay(FStatePlay), false);
  const auto token = FMatchToken;
  Defer([this, token] {
    if (IsMatchAlive(token)) NewPlay(true);
  });
}

void TAcgManager::CollectHands() {
  CollectTrick();
  // The hands are swept in turn, so the next deal can gather a whole deck.
  for (int round = 0; round < CardsInHand; ++round) {
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
      for (int i = 1; i <= CardsInDeck; ++i) {
        if (Cards[i].State != seat || FPlayedCount >= CardsInDeck) continue;
        CopyToPlayed(PlayedCards[FPlayedCount + 1], Cards[i], scNormal, FPlayedCount / SeatCount);
        ++FPlayedCount;
        Cards[i].State = scRecycle;
        break;
      }
    }
  }
}

}  // namespace zelvar
