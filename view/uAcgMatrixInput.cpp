// Pointer input, the deal animation and the rotating advert.
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "view/uAcgMatrixGround.h"

namespace zelvar {

namespace {

const QString builtInAdvert = QStringLiteral("ADV_STAND");

// Hit tests include the right and bottom edges.
bool Holds(const QRect& r, int x, int y) {
  return !r.isNull() && x >= r.left() && x <= r.left() + r.width() && y >= r.top() &&
         y <= r.top() + r.height();
}

bool Holds(const TAcgRect& r, int x, int y) {
  return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

}  // namespace

TAcgSeat TAcgMatrixGround::LocalSeat() const {
  // A network client sees its own seat at the bottom and plays its cards.
  return FManager && FManager->IsClient() ? FManager->OwnSeat() : TAcgSeat(scSouth);
}

int TAcgMatrixGround::TextAt(int x, int y) const {
  for (int i = scene::StartItemCount - 1; i >= 0; --i) {
    if (FTextItems[i].Visible && Holds(FTextItems[i].Rect, x, y)) return i;
  }
  return -1;
}

int TAcgMatrixGround::CardAt(int x, int y) const {
  // The highest index is drawn last, so it is the card seen on top.
  const TAcgSeat local = LocalSeat();
  for (int i = CardsInDeck; i >= 1; --i) {
    const TAcgCard& card = FCards[i];
    if (card.Shown && card.State == local && Holds(card.Bounds, x, y)) return i;
  }
  return -1;
}

int TAcgMatrixGround::PassAt(int x, int y) const {
  const bool trexKingdom =
      FManager && FManager->TypePlay() == tpTrex && FManager->StatePlay() == spTrex;
  return trexKingdom && Holds(FPassRect, x, y) ? 1 : -1;
}

int TAcgMatrixGround::AdvertAt(int x, int y) const { return Holds(FAdvertRect, x, y) ? 1 : -1; }

QPoint TAcgMatrixGround::ScenePoint(const QPointF& position) const {
  // Read back through the transform the table is painted with; beside the table is outside it.
  bool invertible = false;
  const QPointF at = SceneTransform().inverted(&invertible).map(position);
  if (!invertible) return position.toPoint();
  return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

void TAcgMatrixGround::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  event->accept();
  if (!FManager) return;
  const QPoint at = ScenePoint(event->position());
  if (FManager->TypePlay() == tpStandard) {
    FPressText = TextAt(at.x(), at.y());
  } else if (IsGame()) {
    FPressCard = CardAt(at.x(), at.y());
    FPressPass = PassAt(at.x(), at.y());
    FPressAdv = AdvertAt(at.x(), at.y());
  }
}

void TAcgMatrixGround::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  event->accept();
  if (!FManager) return;
  HoverAt(ScenePoint(event->position()));
}

// The outline belongs to what the pointer is over now; nothing else keeps one.
void TAcgMatrixGround::HoverAt(QPoint at) {
  const bool startPage = FManager && FManager->TypePlay() == tpStandard;
  const bool game = FManager && IsGame();
  SetSelectMouseText(startPage ? TextAt(at.x(), at.y()) : -1);
  SetSelectMouseCard(game ? CardAt(at.x(), at.y()) : -1);
  SetSelectMousePass(game ? PassAt(at.x(), at.y()) : 0);
  SetSelectMouseAdv(game ? AdvertAt(at.x(), at.y()) : 0);
}

// The badge beside a seat's name says what it means.
bool TAcgMatrixGround::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = BadgeTipAt(ScenePoint(help->pos()));
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  return QWidget::event(event);
}

void TAcgMatrixGround::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  event->accept();
  if (!FManager) return;
  const QPoint at = ScenePoint(event->position());
  // A click counts only where the button went down: pressing one item and releasing on another
  // does nothing.
  const auto clicked = [](int now, int pressed) { return now != -1 && now == pressed; };
  // The handlers may play on for a long while; the table may be gone when they return.
  const QPointer<TAcgMatrixGround> alive(this);

  if (FManager->TypePlay() == tpStandard) {
    const int item = TextAt(at.x(), at.y());
    if (!clicked(item, FPressText)) return;
    const std::array<TNotifyEvent*, scene::StartItemCount> items{&OnNew, &OnLoad, &OnOption,
                                                                 &OnAbout, &OnQuit};
    if (*items[item]) (*items[item])(this);
    return;
  }
  if (!IsGame()) return;

  const int card = CardAt(at.x(), at.y());
  const bool cardClick = clicked(card, FPressCard);
  const bool passClick = clicked(PassAt(at.x(), at.y()), FPressPass);
  const bool advertClick = clicked(AdvertAt(at.x(), at.y()), FPressAdv);
  if (cardClick && SelectCardEvent) {
    SelectCardEvent(card, static_cast<TAcgStateCard>(FCards[card].State));
    if (!alive || !FManager) return;
  }
  if (passClick && SelectPassEvent) {
    const TAcgSeat seat = FManager->IsClient() ? FManager->OwnSeat() : FManager->CurrentSeat;
    SelectPassEvent(1, static_cast<TAcgStateCard>(seat));
    if (!alive) return;
  }
  if (advertClick && SelectAdvEvent) SelectAdvEvent();
}

void TAcgMatrixGround::AnimateDeal(TAcgStateCard firstSeat, int packetSize) {
  FDealFrames.clear();
  FDealTail.clear();
  FDealFrame = 0;
  if (!FManager || FManager->LevelDraw != ldApportions) return;
  if (!IsAnimations || !IsHandState(firstSeat)) {
    Redraw();
    return;
  }
  const TAcgManager& manager = *FManager;
  for (int i = 1; i <= CardsInDeck; ++i) FCards[i].Shown = false;
  std::array<bool, CardsInDeck + 1> planned{};
  int visits = 3;

  // Tarneeb 41: the card turned at the cut lies face up before the dealer, then one before each
  // of the three seats ahead of him.
  if (manager.TypePlay() == tpTarneeb && !manager.Is63) {
    TAcgSeat seat = firstSeat;
    for (int k = 0; k < SeatCount; ++k, seat = PrevSeat(seat)) {
      int top = 0;
      for (int i = 1; i <= CardsInDeck; ++i) {
        if (FCards[i].State == seat && !planned[i]) top = i;
      }
      if (top == 0) continue;
      planned[top] = true;
      FDealFrames.push_back({top, true});
    }
    visits = 4;
  }

  // Packets round the table from the seat after the dealer, until no hand has more than a packet
  // still to come; those last cards appear with the laid-out table. The cards turned up at the
  // cut count as still to come, so a Tarneeb 41 deal goes on until every hand is dealt.
  const int packet = std::max(packetSize, 1);
  const int pausedCards = CardsInDeck - visits;
  TAcgPerSeat<int> toCome{};
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (IsHandState(FCards[i].State)) ++toCome[FCards[i].State];
  }
  TAcgSeat seat = NextPlayer(firstSeat);
  int revealed = 0;
  bool more = true;
  while (more) {
    for (int v = 0; v < visits; ++v, seat = NextPlayer(seat)) {
      int packetLeft = packet;
      for (int i = 1; i <= CardsInDeck && packetLeft > 0; ++i) {
        if (FCards[i].State != seat || planned[i]) continue;
        planned[i] = true;
        --packetLeft;
        --toCome[seat];
        if (++revealed <= pausedCards) {
          FDealFrames.push_back({i, false});
        } else {
          FDealTail.push_back(i);
        }
      }
    }
    more = std::any_of(toCome.begin() + 1, toCome.end(), [&](int n) { return n > packet; });
  }
}

bool TAcgMatrixGround::NextDealFrame() {
  if (FDealFrame < FDealFrames.size()) {
    const TDealCard& next = FDealFrames[FDealFrame++];
    FCards[next.Index].Shown = true;
    if (next.Turned) FCards[next.Index].FaceDown = false;
    Redraw();
    return true;
  }
  for (const int i : FDealTail) FCards[i].Shown = true;
  FDealFrames.clear();
  FDealTail.clear();
  FDealFrame = 0;
  return false;
}

void TAcgMatrixGround::AddAdvert(const QString& resourceName, const QString& link) {
  TAcgPicture picture = TAcgPicture::FromResource(resourceName);
  if (picture.IsNull()) {
    FAdverts.clear();
    return;
  }
  FAdverts.push_back({link, picture});
}

void TAcgMatrixGround::NextAdvert() {
  // The shell opens the advert's page; the built-in advert carries no address of its own.
  if (FAdverts.empty()) AddAdvert(builtInAdvert, QString());
  if (FAdverts.empty()) {
    FAdvert = {};
    return;
  }
  FAdvertIndex = (FAdvertIndex + 1) % int(FAdverts.size());
  FAdvert = FAdverts[FAdvertIndex].Picture;
}

QString TAcgMatrixGround::AdvertLink() const {
  return FAdvertIndex < int(FAdverts.size()) ? FAdverts[FAdvertIndex].Link : QString();
}

}  // namespace zelvar
