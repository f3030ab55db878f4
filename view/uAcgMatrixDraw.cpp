// Composing the table scene: background, advert box, cards, markers, labels and captions.
#include <QPainter>
#include <cmath>

#include "core/uAcgSummary.h"
#include "view/uAcgDeckArt.h"
#include "view/uAcgMatrixGround.h"

namespace zelvar {

namespace {

const QColor plainBaize{0, 100, 40};  // when even the tile is missing
const QString productCaption = QStringLiteral("Zelvar Card Games");
const TAcgPicture noPicture;

QFont SceneFont(const QFont& base, int points) {
  QFont font(base);
  font.setPixelSize(scene::PixelsOfPoints(points));
  font.setBold(true);
  return font;
}

// Text whose top-left corner is at (x, y).
void TextOut(QPainter& painter, int x, int y, const QString& text) {
  painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

QRect ToRect(const TAcgRect& r) { return {r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top}; }

QString SeatName(const TAcgManager& manager, int seat) {
  return QString::fromStdString(manager.GetSeatName(seat));
}

// The Trex layout grows from the Jacks: the high cards first, then each lower card over the last.
constexpr std::array<int, 13> trexDrawingOrder{RankQueen, RankKing, RankAce, RankJack, 9, 8, 7,
                                               6,         5,        4,       3,        2, 1};

}  // namespace

void TAcgMatrixGround::DrawPicture(QPainter& painter, const TAcgPicture& picture,
                                   const QRect& target) const {
  picture.Draw(painter, target, !FSettling);
}

const TAcgPicture& TAcgMatrixGround::FaceOf(int suit, int rank) const {
  if (suit < SuitClub || suit > SuitHeart || rank < RankTwo || rank > RankAce) return noPicture;
  return DeckPicture(FFaces[suit][rank], FaceName(suit, rank), deckart::ElementOf(suit, rank));
}

bool TAcgMatrixGround::IsGame() const {
  return FManager && (FManager->TypePlay() == tpTarneeb || FManager->TypePlay() == tpTrex);
}

QSize TAcgMatrixGround::DevicePixels() const {
  const qreal density = devicePixelRatioF();
  return {qRound(width() * density), qRound(height() * density)};
}

QTransform TAcgMatrixGround::DeviceTransform(QSize devicePixels) const {
  if (devicePixels.isEmpty()) return {};
  const qreal scale = std::min(devicePixels.width() / qreal(scene::Width),
                               devicePixels.height() / qreal(scene::Height));
  // The offset is whole pixels, so cards of one size always cover whole pixels alike.
  const qreal left = std::round((devicePixels.width() - scene::Width * scale) / 2);
  const qreal top = std::round((devicePixels.height() - scene::Height * scale) / 2);
  return {scale, 0, 0, scale, left, top};
}

QTransform TAcgMatrixGround::SceneTransform() const {
  const qreal density = devicePixelRatioF();
  return DeviceTransform(DevicePixels()) * QTransform::fromScale(1 / density, 1 / density);
}

QImage TAcgMatrixGround::ComposeScene() {
  QImage image;
  ComposeInto(image);
  return image;
}

void TAcgMatrixGround::ComposeInto(QImage& image) {
  // The same pixels are painted over at every redraw: a new image each time would leave the
  // allocator holding freed ones.
  const QSize pixels = DevicePixels();
  if (image.size() != pixels || image.format() != QImage::Format_RGB32) {
    image = QImage(pixels, QImage::Format_RGB32);
  }
  image.setDevicePixelRatio(devicePixelRatioF());
  QPainter painter(&image);
  Compose(painter);
}

void TAcgMatrixGround::RecordHitAreas() {
  FAdvertRect =
      IsClassifieds && FAdvertBoxOn && IsGame() && !FAdvert.IsNull() ? scene::advertBox : QRect();
  FPassRect = FManager && FManager->TypePlay() == tpTrex && FManager->StatePlay() == spTrex
                  ? scene::passText
                  : QRect();
}

void TAcgMatrixGround::Compose(QPainter& painter) {
  // Released however drawing ends.
  struct Guard {
    bool& Flag;
    explicit Guard(bool& flag) : Flag(flag) { Flag = true; }
    ~Guard() { Flag = false; }
  } guard(FDrawing);

  RecordHitAreas();
  const QSize pixels = DevicePixels();
  if (pixels.isEmpty()) return;
  // Pictures land on whole device pixels, text and lines are drawn at the device's resolution:
  // the painter works in device pixels, and the scene is one transform on top of that.
  const qreal density = painter.device()->devicePixelRatioF();
  const QTransform device = QTransform::fromScale(1 / density, 1 / density);
  const QTransform scene = DeviceTransform(pixels);
  painter.setWorldTransform(device);
  DrawBackground(painter, pixels, scene);
  painter.setWorldTransform(scene * device);
  painter.setFont(font());
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (FManager && FManager->TypePlay() == tpStandard) {
    DrawStartPage(painter);
  } else if (IsGame()) {
    if (!FDeckPath.isEmpty()) DrawCards(painter);
    DrawLabels(painter);
  }
  DrawConnectionText(painter);
  DrawProductCaption(painter);
}

void TAcgMatrixGround::DrawBackground(QPainter& painter, QSize devicePixels,
                                      const QTransform& scene) {
  // The painter is in device pixels here; the scene is `scene` on top of that.
  const QRect all(QPoint(0, 0), devicePixels);
  const qreal scale = scene.m11();
  const QPointF origin(scene.dx(), scene.dy());
  if (!FBackground.IsNull()) {
    // The picture covers the whole control with its aspect kept, centred on the table, so what
    // lies beyond the table is the same picture, evenly.
    const QSize source = FBackground.Size();
    const qreal cover =
        std::max(all.width() / qreal(source.width()), all.height() / qreal(source.height()));
    const QSize size(qRound(source.width() * cover), qRound(source.height() * cover));
    const QImage& picture = FBackground.At(size);
    // A damaged file decodes to nothing: the baize shows then, not the last scene's pixels.
    if (picture.isNull()) {
      painter.fillRect(all, plainBaize);
    } else {
      painter.drawImage(
          QPoint((all.width() - size.width()) / 2, (all.height() - size.height()) / 2), picture);
    }
  } else if (!FTile.IsNull()) {
    // The tile is rendered at the table's scale and laid from the table's corner outwards.
    const QSize tile = FTile.Size();
    QBrush brush(FTile.At(QSize(std::max(1, qRound(tile.width() * scale)),
                                std::max(1, qRound(tile.height() * scale)))));
    brush.setTransform(QTransform::fromTranslate(std::round(origin.x()), std::round(origin.y())));
    painter.fillRect(all, brush);
  } else {
    painter.fillRect(all, plainBaize);
  }

  // Only a box that is drawn can be clicked.
  if (FAdvertRect.isNull()) return;
  painter.save();
  painter.setWorldTransform(scene * painter.worldTransform());
  DrawPicture(painter, FAdvert, scene::advertBox);
  if (FSelectMouseAdv > 0) {
    const qreal inset = scene::AdvertFrameWidth / 2.0;
    painter.setPen(QPen(scene::blue, scene::AdvertFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(scene::advertBox).adjusted(inset, inset, -inset, -inset));
  }
  painter.restore();
}

void TAcgMatrixGround::DrawCards(QPainter& painter) {
  std::vector<int> order;
  // The trick, the last-trick column and the pile, each in the order the cards were played.
  for (int t = 1; t <= SeatCount; ++t) {
    for (int i = 1; i <= CardsInDeck; ++i) {
      if (FCards[i].TrickOrder == t) order.push_back(i);
    }
  }
  for (const int rank : trexDrawingOrder) {
    for (int i = 1; i <= CardsInDeck; ++i) {
      const TAcgCard& card = FCards[i];
      if (card.State == scTricks && card.TrickOrder == 0 && card.Rank == rank) order.push_back(i);
    }
  }
  // Hands and the cut fan: later cards overlap earlier ones.
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (FCards[i].TrickOrder == 0 && FCards[i].State != scTricks) order.push_back(i);
  }
  std::erase_if(order, [this](int i) { return !FCards[i].Shown; });
  // The next card of the same hand, column or pile lies over this one.
  for (std::size_t k = 0; k < order.size(); ++k) {
    int cover = 0;
    for (std::size_t next = k + 1; next < order.size() && cover == 0; ++next) {
      if (FCards[order[next]].State == FCards[order[k]].State) cover = order[next];
    }
    DrawCard(painter, order[k], cover);
  }

  for (int m = 1; m <= scene::MarkerCount; ++m) {
    const TAcgResultDraw& marker = FMarkers[m];
    if (!marker.Visible) continue;
    DrawPicture(painter, marker.Suit == 0 ? BackPicture() : FaceOf(marker.Suit, RankTwo),
                marker.Rect);
  }

  if (FManager->StatePlay() != spNone) {
    DrawPicture(painter, FContract, scene::contractPicture);
    painter.setFont(SceneFont(font(), scene::ContractNamePoints));
    painter.setPen(scene::white);
    painter.drawText(scene::contractName, Qt::AlignCenter | Qt::TextSingleLine,
                     QString::fromStdString(FManager->GetPlayName(FManager->StatePlay())));
  }
  if (FManager->TypeConnection() != tcNone) {
    DrawPicture(painter, FNetworkPicture, scene::networkPicture);
  }
}

const TAcgPicture& TAcgMatrixGround::PictureOf(int index) const {
  const TAcgCard& card = FCards[index];
  // Showing every hand is for a game alone at this machine; remote players' cards stay hidden.
  const bool showFaces = FShowdown && FManager && FManager->TypeConnection() == tcNone;
  // The pile of gathered cards looks the same whether its faces were sent or not.
  if (card.State == scRecycle) return PilePicture();
  if (card.FaceDown && !showFaces) return BackPicture();
  return FaceOf(card.Suit, card.Rank);
}

void TAcgMatrixGround::DrawCard(QPainter& painter, int index, int cover) {
  const TAcgCard& card = FCards[index];
  if (!card.Shown) return;
  const QRect bounds = ToRect(card.Bounds);
  if (index == FSelectMouseCard) {
    const int m = scene::HoverMargin;
    painter.fillRect(bounds.adjusted(-m, -m, m, m), scene::hoverFill);
  }
  if (index == FSelectCard && FManager && FManager->LevelDraw == ldApportions) {
    const int m = scene::CutChoiceMargin;
    painter.fillRect(bounds.adjusted(-m, -m, m, m), scene::red);
  }
  if (cover > 0) {
    PictureOf(index).Draw(painter, bounds, !FSettling, PictureOf(cover),
                          ToRect(FCards[cover].Bounds));
  } else {
    DrawPicture(painter, PictureOf(index), bounds);
  }
}

void TAcgMatrixGround::DrawLabels(QPainter& painter) {
  const TAcgManager& manager = *FManager;
  painter.setBrush(Qt::NoBrush);
  DrawSeatNames(painter);

  painter.setFont(SceneFont(font(), scene::LastTrickPoints));
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = FCards[i];
    if (card.State != scLast || !card.Shown) continue;
    const QFontMetrics metrics = painter.fontMetrics();
    const QString name = metrics.elidedText(card.PlayedBy >= scEast && card.PlayedBy <= scNorth
                                                ? SeatName(manager, card.PlayedBy)
                                                : QStringLiteral("No"),
                                            Qt::ElideRight, scene::CardWidth - 4);
    const QRect line(card.Bounds.Left, card.Bounds.Top + scene::LastTrickLabelDrop,
                     scene::CardWidth, metrics.height());
    const int width = metrics.horizontalAdvance(name);
    painter.fillRect(QRect(line.center().x() - width / 2, line.top(), width, line.height()),
                     scene::white);
    painter.setPen(scene::blue);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, name);
  }

  DrawScores(painter);

  if (!FPassRect.isNull()) {
    painter.setFont(SceneFont(font(), scene::PassPoints));
    painter.setPen(FSelectMousePass > 0 ? scene::red : scene::passNormal);
    painter.drawText(scene::passText,
                     Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine | Qt::TextDontClip,
                     QStringLiteral("PASS"));
  }

  DrawBids(painter);

  if (manager.LevelDraw == ldCut) {
    painter.setFont(SceneFont(font(), scene::CutMessagePoints));
    painter.setPen(scene::white);
    TextOut(painter, scene::cutMessage.X, scene::cutMessage.Y, CutPrompt());
  }
}

// Each seat's name, red for the seat the table waits for and gold for the taker of the trick in
// the centre; then its badges and, smaller, its compass point or that it takes the trick.
void TAcgMatrixGround::DrawSeatNames(QPainter& painter) {
  const TAcgManager& manager = *FManager;
  const TAcgSeat awaited = AwaitedSeat(manager);
  const TAcgSeat taker = TrickTaker(manager);
  const QFont nameFont = SceneFont(font(), scene::NamePoints);
  const QFont noteFont = SceneFont(font(), scene::SeatNotePoints);
  FBadgeRect = QRect();
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    painter.setFont(nameFont);
    const scene::Place place = PlaceOf(seat);
    const QString name = painter.fontMetrics().elidedText(SeatName(manager, seat), Qt::ElideRight,
                                                          scene::seatNameWidths[place]);
    const scene::Point at = scene::seatLabels[place].Name;
    painter.setPen(seat == awaited ? scene::red : seat == taker ? scene::gold : scene::white);
    TextOut(painter, at.X, at.Y, name);
    QRect icon(at.X + painter.fontMetrics().horizontalAdvance(name) + scene::IconGap,
               at.Y + scene::IconDrop, scene::IconSize, scene::IconSize);
    if (seat == manager.FirstSeat) {
      DrawPicture(painter, FDealerIcon, icon);
      FBadgeRect = icon;
      icon.translate(scene::IconSize, 0);
    }
    if (seat != scSouth && manager.IsRemoteSeat(seat)) {
      DrawPicture(painter, FRemoteIcon, icon);
      icon.translate(scene::IconSize, 0);
    }
    painter.setFont(noteFont);
    const QString note = seat == taker ? TakesTrickText : CompassText[seat];
    const bool inline_ = place == scene::plTop;
    const int x = inline_ ? icon.left() + scene::SeatNoteGap : at.X;
    const int y = inline_ ? at.Y + scene::IconDrop : at.Y - scene::SeatNoteRise;
    const int room = scene::Width - scene::CaptionMargin - x;
    painter.setPen(seat == taker ? scene::gold : scene::compass);
    TextOut(painter, x, y, painter.fontMetrics().elidedText(note, Qt::ElideRight, room));
  }
}

// The scores, the first line lowest: each seat's, or in Trex Company and Tarneeb 63 each side's,
// named by both partners.
void TAcgMatrixGround::DrawScores(QPainter& painter) {
  const TAcgManager& manager = *FManager;
  struct ScoreLine {
    QString Name;
    int Score;
  };
  const auto score = [&](TAcgSeat seat) { return manager.GetScore(seat); };
  const auto side = [&](TAcgSeat seat) {
    return ScoreLine{
        SeatName(manager, seat) + QStringLiteral(" & ") + SeatName(manager, PartnerSeat(seat)),
        score(seat) + score(PartnerSeat(seat))};
  };
  const bool sides = manager.IsMulti && (manager.TypePlay() == tpTrex || manager.Is63);
  std::vector<ScoreLine> lines;
  if (sides) {
    lines = {side(scSouth), side(scEast)};
  } else {
    for (const TAcgSeat seat : {scNorth, scWest, scSouth, scEast})
      lines.push_back({SeatName(manager, seat), score(seat)});
  }
  painter.setFont(SceneFont(font(), scene::ScorePoints));
  painter.setPen(scene::white);
  const int lineHeight = painter.fontMetrics().height();
  const int nameWidth = sides ? scene::SideNameWidth : scene::ScoreNameWidth;
  const int numberX = sides ? scene::SideNumberX : scene::ScoreNumberX;
  for (std::size_t n = 1; n <= lines.size(); ++n) {
    const int top = scene::ScoreBase - int(n) * lineHeight - lineHeight;
    TextOut(painter, scene::ScoreNameX, top,
            painter.fontMetrics().elidedText(lines[n - 1].Name, Qt::ElideRight, nameWidth));
    TextOut(painter, numberX, top, QString::number(lines[n - 1].Score));
  }
}

// Each bid, and during play the tricks taken beside it.
void TAcgMatrixGround::DrawBids(QPainter& painter) {
  const TAcgManager& manager = *FManager;
  painter.setFont(SceneFont(font(), scene::BidPoints));
  painter.setPen(scene::white);
  const bool playing = manager.LevelDraw == ldPlay && manager.TypePlay() == tpTarneeb;
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    const int bid = manager.GetBid(seat);
    if (bid == 0) continue;
    const scene::Point at = scene::seatLabels[PlaceOf(seat)].Bid;
    QString text = bid == -1 ? QStringLiteral("P") : QString::number(bid);
    if (playing && bid > 0) text = QStringLiteral("%1/%2").arg(manager.Taken[seat]).arg(bid);
    TextOut(painter, at.X, at.Y, text);
  }
}

// The cut names its cutter: the person is asked, another seat is named.
QString TAcgMatrixGround::CutPrompt() const {
  const TAcgSeat cutter = AwaitedSeat(*FManager);
  if (cutter == 0) return LagMesCut;
  if (PlaceOf(cutter) == scene::plBottom) return YourCutText;
  return CutsText.arg(SeatName(*FManager, cutter).toUpper());
}

QString TAcgMatrixGround::BadgeTipAt(QPoint scenePoint) const {
  if (!FManager || FBadgeRect.isNull() || !FBadgeRect.contains(scenePoint)) return {};
  const TAcgManager& m = *FManager;
  if (m.TypePlay() == tpTrex) return OwnerTip;
  return m.Is63 && m.LevelDraw == ldPlay ? DeclarerTip : DealerTip;
}

void TAcgMatrixGround::DrawConnectionText(QPainter& painter) {
  if (!FManager || FManager->TypeConnection() == tcNone || FManager->LocalAddress().empty()) return;
  const QString prefix =
      FManager->StateConnection == scNetwork ? QStringLiteral("IP: ") : QStringLiteral("Code: ");
  painter.setFont(SceneFont(font(), scene::CaptionPoints));
  painter.setPen(scene::white);
  const int top = scene::Height - scene::ConnectionMargin - painter.fontMetrics().height();
  TextOut(painter, scene::ConnectionMargin, top,
          prefix + QString::fromStdString(FManager->LocalAddress()));
}

void TAcgMatrixGround::DrawProductCaption(QPainter& painter) {
  painter.setFont(SceneFont(font(), scene::CaptionPoints));
  painter.setPen(scene::white);
  int x = scene::CaptionMargin;
  if (layoutDirection() == Qt::RightToLeft) {
    x = scene::Width - scene::CaptionMargin -
        painter.fontMetrics().horizontalAdvance(productCaption);
  }
  TextOut(painter, x, scene::CaptionMargin, productCaption);
}

}  // namespace zelvar
