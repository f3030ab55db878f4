// Composing the table scene: background, advert box, cards, markers, labels and captions.
#include <QPainter>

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
  picture.Draw(painter, target);
}

const TAcgPicture& TAcgMatrixGround::FaceOf(int suit, int rank) const {
  if (suit < SuitClub || suit > SuitHeart || rank < RankTwo || rank > RankAce) return noPicture;
  return DeckPicture(FFaces[suit][rank], FaceName(suit, rank));
}

bool TAcgMatrixGround::IsGame() const {
  return FManager && (FManager->TypePlay() == tpTarneeb || FManager->TypePlay() == tpTrex);
}

QImage TAcgMatrixGround::ComposeScene() {
  QImage image;
  ComposeInto(image);
  return image;
}

void TAcgMatrixGround::ComposeInto(QImage& image) {
  // Released however drawing ends.
  struct Guard {
    bool& Flag;
    explicit Guard(bool& flag) : Flag(flag) { Flag = true; }
    ~Guard() { Flag = false; }
  } guard(FDrawing);

  // The same pixels are drawn over at every redraw: a new scene each time would leave the
  // allocator holding freed scenes.
  if (image.size() != FScenePixels || image.format() != QImage::Format_RGB32) {
    image = QImage(FScenePixels, QImage::Format_RGB32);
  }
  image.setDevicePixelRatio(1);
  QPainter painter(&image);
  if (FScenePixels != QSize(scene::Width, scene::Height)) {
    painter.scale(FScenePixels.width() / qreal(scene::Width),
                  FScenePixels.height() / qreal(scene::Height));
  }
  painter.setFont(font());
  DrawBackground(painter);
  if (FManager && FManager->TypePlay() == tpStandard) {
    DrawStartPage(painter);
  } else if (IsGame()) {
    if (!FDeckPath.isEmpty()) DrawCards(painter);
    DrawLabels(painter);
  }
  DrawConnectionText(painter);
  DrawProductCaption(painter);
}

void TAcgMatrixGround::DrawBackground(QPainter& painter) {
  const QRect all(0, 0, scene::Width, scene::Height);
  if (!FBackground.IsNull()) {
    // A damaged file decodes to nothing: the baize shows then, not the last scene's pixels.
    painter.fillRect(all, plainBaize);
    DrawPicture(painter, FBackground, all);
  } else if (!FTile.IsNull()) {
    // The tile is drawn at the scene's pixels and its brush scaled back, so it copies cleanly.
    const QTransform& scale = painter.worldTransform();
    const QSize tile = FTile.Size();
    QBrush brush(
        FTile.At(QSize(qRound(tile.width() * scale.m11()), qRound(tile.height() * scale.m22()))));
    if (!scale.isIdentity())
      brush.setTransform(QTransform::fromScale(1 / scale.m11(), 1 / scale.m22()));
    painter.fillRect(all, brush);
  } else {
    painter.fillRect(all, plainBaize);
  }

  // Only a box that is drawn can be clicked.
  FAdvertRect = {};
  if (!IsClassifieds || !FAdvertBoxOn || !IsGame() || FAdvert.IsNull()) return;
  DrawPicture(painter, FAdvert, scene::advertBox);
  FAdvertRect = scene::advertBox;
  if (FSelectMouseAdv > 0) {
    const qreal inset = scene::AdvertFrameWidth / 2.0;
    painter.setPen(QPen(scene::blue, scene::AdvertFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(scene::advertBox).adjusted(inset, inset, -inset, -inset));
  }
}

void TAcgMatrixGround::DrawCards(QPainter& painter) {
  // The trick, the last-trick column and the pile, each in the order the cards were played.
  for (int order = 1; order <= SeatCount; ++order) {
    for (int i = 1; i <= CardsInDeck; ++i) {
      if (FCards[i].TrickOrder == order) DrawCard(painter, i);
    }
  }
  for (const int rank : trexDrawingOrder) {
    for (int i = 1; i <= CardsInDeck; ++i) {
      const TAcgCard& card = FCards[i];
      if (card.State == scTricks && card.TrickOrder == 0 && card.Rank == rank) DrawCard(painter, i);
    }
  }
  // Hands and the cut fan: later cards overlap earlier ones.
  for (int i = 1; i <= CardsInDeck; ++i) {
    if (FCards[i].TrickOrder == 0 && FCards[i].State != scTricks) DrawCard(painter, i);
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

void TAcgMatrixGround::DrawCard(QPainter& painter, int index) {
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
  // Showing every hand is for a game alone at this machine; remote players' cards stay hidden.
  const bool showFaces = FShowdown && FManager && FManager->TypeConnection() == tcNone;
  // The pile of gathered cards looks the same whether its faces were sent or not.
  if (card.State == scRecycle) {
    DrawPicture(painter, PilePicture(), bounds);
  } else if (card.FaceDown && !showFaces) {
    DrawPicture(painter, BackPicture(), bounds);
  } else {
    DrawPicture(painter, FaceOf(card.Suit, card.Rank), bounds);
  }
}

void TAcgMatrixGround::DrawLabels(QPainter& painter) {
  const TAcgManager& manager = *FManager;
  painter.setBrush(Qt::NoBrush);

  painter.setFont(SceneFont(font(), scene::NamePoints));
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    const QString name = painter.fontMetrics().elidedText(SeatName(manager, seat), Qt::ElideRight,
                                                          scene::seatNameWidths[PlaceOf(seat)]);
    const scene::Point at = scene::seatLabels[PlaceOf(seat)].Name;
    painter.setPen(seat == manager.CurrentSeat ? scene::red : scene::white);
    TextOut(painter, at.X, at.Y, name);
    QRect icon(at.X + painter.fontMetrics().horizontalAdvance(name) + scene::IconGap,
               at.Y + scene::IconDrop, scene::IconSize, scene::IconSize);
    if (seat == manager.FirstSeat) {
      DrawPicture(painter, FDealerIcon, icon);
      icon.translate(scene::IconSize, 0);
    }
    if (seat != scSouth && manager.IsRemoteSeat(seat)) DrawPicture(painter, FRemoteIcon, icon);
  }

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

  // Scores, the first line lowest; partnerships share one line.
  struct ScoreLine {
    int Seat;
    int Score;
  };
  std::vector<ScoreLine> lines;
  const auto score = [&](int seat) { return manager.GetScore(seat); };
  if (manager.TypePlay() == tpTarneeb && manager.Is63) {
    lines = {{scSouth, score(scSouth) + score(scNorth)}, {scEast, score(scEast) + score(scWest)}};
  } else if (manager.TypePlay() == tpTrex && manager.IsMulti) {
    lines = {{scSouth, score(scSouth) + score(scNorth)}};
  } else {
    lines = {{scNorth, score(scNorth)},
             {scWest, score(scWest)},
             {scSouth, score(scSouth)},
             {scEast, score(scEast)}};
  }
  painter.setFont(SceneFont(font(), scene::ScorePoints));
  painter.setPen(scene::white);
  const int lineHeight = painter.fontMetrics().height();
  for (std::size_t n = 1; n <= lines.size(); ++n) {
    const int top = scene::ScoreBase - int(n) * lineHeight - lineHeight;
    TextOut(painter, scene::ScoreNameX, top,
            painter.fontMetrics().elidedText(SeatName(manager, lines[n - 1].Seat), Qt::ElideRight,
                                             scene::ScoreNameWidth));
    TextOut(painter, scene::ScoreNumberX, top, QString::number(lines[n - 1].Score));
  }

  FPassRect = {};
  if (manager.TypePlay() == tpTrex && manager.StatePlay() == spTrex) {
    painter.setFont(SceneFont(font(), scene::PassPoints));
    painter.setPen(FSelectMousePass > 0 ? scene::red : scene::passNormal);
    painter.drawText(scene::passText,
                     Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine | Qt::TextDontClip,
                     QStringLiteral("PASS"));
    FPassRect = scene::passText;
  }

  painter.setFont(SceneFont(font(), scene::BidPoints));
  painter.setPen(scene::white);
  for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) {
    const int bid = manager.GetBid(seat);
    if (bid == 0) continue;
    const scene::Point at = scene::seatLabels[PlaceOf(seat)].Bid;
    TextOut(painter, at.X, at.Y, bid == -1 ? QStringLiteral("P") : QString::number(bid));
  }

  if (manager.LevelDraw == ldCut) {
    painter.setFont(SceneFont(font(), scene::CutMessagePoints));
    TextOut(painter, scene::cutMessage.X, scene::cutMessage.Y, LagMesCut);
  }
}

void TAcgMatrixGround::DrawConnectionText(QPainter& painter) {
  if (!FManager || FManager->TypeConnection() == tcNone || FManager->LocalAddress.empty()) return;
  const QString prefix =
      FManager->StateConnection == scNetwork ? QStringLiteral("IP: ") : QStringLiteral("Code: ");
  painter.setFont(SceneFont(font(), scene::CaptionPoints));
  painter.setPen(scene::white);
  const int top = scene::Height - scene::ConnectionMargin - painter.fontMetrics().height();
  TextOut(painter, scene::ConnectionMargin, top,
          prefix + QString::fromStdString(FManager->LocalAddress));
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
