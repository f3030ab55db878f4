// Play without a mouse: the arrows move a visible focus over the items of the start page, the cut
// fan or the local hand; Enter or Space opens, cuts or plays the focused one, and P passes in the
// Trex layout. The focus shows as the hover outline does.
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <array>
#include <vector>

#include "view/uAcgMatrixGround.h"

namespace zelvar {

namespace {

// The position next to `from` in the list, in the arrow's direction; the first or the last when
// `from` is not in it.
int Step(const std::vector<int>& items, int from, int direction) {
  if (items.empty()) return -1;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (items[k] != from) continue;
    const auto n = static_cast<int>(items.size());
    return items[static_cast<std::size_t>((static_cast<int>(k) + direction + n) % n)];
  }
  return direction > 0 ? items.front() : items.back();
}

}  // namespace

std::vector<int> TAcgMatrixGround::KeyCards() const {
  std::vector<int> cards;
  if (!FManager) return cards;
  const bool cut = FManager->LevelDraw == ldCut;
  const TAcgSeat local = LocalSeat();
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (FCards[i].Shown && (cut || FCards[i].State == local)) cards.push_back(i);
  }
  return cards;
}

void TAcgMatrixGround::keyPressEvent(QKeyEvent* event) {
  if (!FManager) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int key = event->key();
  const bool next = key == Qt::Key_Right || key == Qt::Key_Down;
  const bool previous = key == Qt::Key_Left || key == Qt::Key_Up;
  const bool choose = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  const QPointer<TAcgMatrixGround> alive(this);

  if (FManager->TypePlay() == tpStandard) {
    std::vector<int> items;
    for (int i = 0; i < scene::StartItemCount; ++i) items.push_back(i);
    if (next || previous) {
      SetSelectMouseText(Step(items, FSelectMouseText, next ? 1 : -1));
    } else if (choose && FSelectMouseText >= 0) {
      const std::array<TNotifyEvent*, scene::StartItemCount> handlers{&OnNew, &OnLoad, &OnOption,
                                                                      &OnAbout, &OnQuit};
      if (*handlers[FSelectMouseText]) (*handlers[FSelectMouseText])(this);
    } else {
      QWidget::keyPressEvent(event);
    }
    return;
  }
  if (!IsGame()) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (next || previous || key == Qt::Key_Home || key == Qt::Key_End) {
    const std::vector<int> cards = KeyCards();
    int focus = key == Qt::Key_Home  ? (cards.empty() ? -1 : cards.front())
                : key == Qt::Key_End ? (cards.empty() ? -1 : cards.back())
                                     : Step(cards, FKeyCard, next ? 1 : -1);
    FKeyCard = focus;
    SetSelectMouseCard(focus);
    return;
  }
  if (choose && FKeyCard > 0 && SelectCardEvent) {
    const std::vector<int> cards = KeyCards();
    if (std::find(cards.begin(), cards.end(), FKeyCard) == cards.end()) return;
    SelectCardEvent(FKeyCard, static_cast<TAcgStateCard>(FCards[FKeyCard].State));
    return;
  }
  if (key == Qt::Key_P && SelectPassEvent && PassAvailable()) {
    SelectPassEvent(1, static_cast<TAcgStateCard>(LocalSeat()));
    return;
  }
  QWidget::keyPressEvent(event);
}

void TAcgMatrixGround::KeepKeyFocus() {
  const bool startPage = FManager && FManager->TypePlay() == tpStandard;
  if (!startPage) SetSelectMouseText(-1);
  const std::vector<int> cards = FManager && IsGame() ? KeyCards() : std::vector<int>{};
  const bool held = std::find(cards.begin(), cards.end(), FKeyCard) != cards.end();
  SetSelectMouseCard(held ? FKeyCard : -1);
  SetSelectMousePass(0);
  SetSelectMouseAdv(0);
}

void TAcgMatrixGround::FocusKeyCard(int index) {
  if (!FManager || !IsGame()) return;
  if (index == -1) {
    if (PassAvailable()) SetSelectMousePass(1);
    return;
  }
  const std::vector<int> cards = KeyCards();
  if (std::find(cards.begin(), cards.end(), index) == cards.end()) return;
  FKeyCard = index;
  SetSelectMouseCard(index);
}

bool TAcgMatrixGround::PassAvailable() const {
  return FManager && FManager->TypePlay() == tpTrex && FManager->StatePlay() == spTrex &&
         FManager->LevelDraw == ldPlay;
}

}  // namespace zelvar
