// Where each card lies for the stage of the deal, and the won-trick markers.
#include <algorithm>

#include "view/uAcgMatrixGround.h"

namespace zelvar {

namespace {

TAcgRect Bounds(int x, int y) { return {x, y, x + scene::CardWidth, y + scene::CardHeight}; }

scene::Point TrexLayoutPoint(const TAcgCard& card) {
  const int x = card.Suit >= SuitClub && card.Suit <= SuitHeart ? scene::trexColumn[card.Suit] : 0;
  int y = scene::TrexLowRow;
  if (card.Rank == RankJack) y = scene::TrexJackRow;
  if (card.Rank > RankJack) y = scene::TrexHighRow;
  return {x, y};
}

}  // namespace

scene::Place TAcgMatrixGround::PlaceOf(TAcgSeat seat) const {
  // The orientation's seat sits left; play runs on counter-clockwise from there.
  const TAcgSeat left = FManager ? FManager->Orientation() : TAcgSeat(scEast);
  int place = 0;
  for (TAcgSeat s = left; s != seat && place < SeatCount; s = NextPlayer(s)) ++place;
  return static_cast<scene::Place>(place % SeatCount);
}

void TAcgMatrixGround::LayoutTable() {
  std::array<scene::Point, SeatCount> next{};
  for (int place = 0; place < SeatCount; ++place) next[place] = scene::handLines[place].Start;

  for (int i = 1; i <= CardsInDeck; ++i) {
    TAcgCard& card = FCards[i];
    if (!card.Shown) continue;
    scene::Point at{0, 0};
    if (card.State == scTricks) {
      at = TrexLayoutPoint(card);
    } else if (IsHandState(card.State)) {
      const int place = PlaceOf(card.State);
      next[place].X += scene::handLines[place].Step.X;
      next[place].Y += scene::handLines[place].Step.Y;
      at = next[place];
    } else if (IsCenterState(card.State)) {
      at = scene::centreCards[PlaceOf(FromCenterState(card.State))];
    } else if (card.State == scLast) {
      at = {scene::LastTrickX, scene::LastTrickTop + scene::LastTrickStep * card.TrickOrder};
    } else if (card.State == scRecycle) {
      at = scene::recyclePile;
    }
    // A network player is sent other hands face down with no face at all: they lie in their
    // places all the same.
    if (card.Rank > 0 || card.FaceDown) card.Bounds = Bounds(at.X, at.Y);
  }
  LayoutMarkers();
}

void TAcgMatrixGround::LayoutMarkers() {
  if (!FManager) return;
  const bool trexKingdom = FManager->StatePlay() == spTrex;
  int used = 0;
  for (const TAcgSeat seat : {scEast, scNorth, scSouth, scWest}) {
    const int counter = trexKingdom ? FManager->TwosCount[seat] : FManager->Taken[seat];
    const scene::Point origin = scene::seatLabels[PlaceOf(seat)].Markers;
    // The bottom seat's fan would run off the table after ten tricks: it closes up instead.
    const int room = scene::Height - scene::MarkerEdgeMargin - scene::MarkerHeight - origin.Y;
    const int step =
        counter > 1 ? std::min(scene::MarkerStep, room / (counter - 1)) : scene::MarkerStep;
    // In the Trex kingdom with the twos split, each marker shows a two the seat still holds.
    int nextTwo = 1;
    for (int k = 1; k <= counter && used < scene::MarkerCount; ++k) {
      TAcgResultDraw& marker = FMarkers[++used];
      marker.Visible = true;
      marker.Rect = {origin.X, origin.Y + step * (k - 1), scene::MarkerWidth, scene::MarkerHeight};
      marker.Suit = 0;
      if (!trexKingdom || !FManager->TwosSplit) continue;
      while (nextTwo <= CardsInDeck &&
             !(FCards[nextTwo].State == seat && FCards[nextTwo].Rank == RankTwo)) {
        ++nextTwo;
      }
      if (nextTwo <= CardsInDeck) marker.Suit = FCards[nextTwo++].Suit;
    }
  }
  for (int m = used + 1; m <= scene::MarkerCount; ++m) FMarkers[m].Visible = false;
}

void TAcgMatrixGround::LayoutCut() {
  FSelectMouseCard = -1;
  int y = scene::CutBaseY;
  for (int i = 1; i <= CardsInDeck; ++i) {
    y += i <= CardsInDeck / 2 ? -scene::CutStepY : scene::CutStepY;
    FCards[i].Bounds = Bounds(scene::CutStepX * i, y);
  }
  for (auto& marker : FMarkers) marker.Visible = false;
}

}  // namespace zelvar
