// The table control: its properties, how it follows the manager, its pictures and its paint.
#include "view/uAcgMatrixGround.h"

#include <QCursor>

#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace zelvar {

namespace {

// A stretched table is composed at up to this many pixels per scene unit.
constexpr qreal maxSceneScale = 4.0;

}  // namespace

// A face's bitmap is named by its suit and rank numbers: "213" is the Ace of Diamonds.
QString TAcgMatrixGround::FaceName(int suit, int rank) {
  return QString::number(suit) + QString::number(rank);
}

TAcgMatrixGround::TAcgMatrixGround(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MatrixGround"));
  setAccessibleName(QStringLiteral("Card table"));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  FTile = TAcgPicture::FromResource(QStringLiteral("BACKGROUND"));
  FSplash = TAcgPicture::FromResource(QStringLiteral("SPLASH"));
  FRemoteIcon = TAcgPicture::FromResource(QStringLiteral("NETWORK"));
  FDealerIcon = TAcgPicture::FromResource(QStringLiteral("PLAY"));
  FNetworkPicture = TAcgPicture::FromResource(QStringLiteral("NETWORK64"));
  NextAdvert();
}

TAcgMatrixGround::~TAcgMatrixGround() { SetManager(nullptr); }

void TAcgMatrixGround::SetManager(TAcgManager* manager) {
  if (manager == FManager) return;
  if (FManager) {
    FManager->OnPostionMatrixEvent = nullptr;
    FManager->OnAnimationsStartEvent = nullptr;
    FManager->NextDealFrame = nullptr;
    FManager->OnTypeDrawEvent = nullptr;
    FManager->OnSelectCardEvent = nullptr;
    FManager->OnStatePlayEvent = nullptr;
    FManager->OnRefreshDrawEvent = nullptr;
    FManager->OnIndexAdvEvent = nullptr;
  }
  FManager = manager;
  if (!manager) return;
  manager->OnPostionMatrixEvent = [this](bool refresh) { CopyFromManager(refresh); };
  manager->OnAnimationsStartEvent = [this](TAcgStateCard seat, int count) {
    AnimateDeal(seat, count);
  };
  manager->NextDealFrame = [this] { return NextDealFrame(); };
  manager->OnTypeDrawEvent = [this](TAcgLevelDraw) {
    CopyFromManager(true);
    FSelectCard = 0;  // a new stage forgets the computer's cut, without a repaint
  };
  manager->OnSelectCardEvent = [this](int index, TAcgStateCard) { SetSelectCard(index); };
  manager->OnStatePlayEvent = [this](TAcgStatePlay state) { LoadContractPicture(state); };
  manager->OnRefreshDrawEvent = [this] { Redraw(); };
  manager->OnIndexAdvEvent = [this] { NextAdvert(); };
}

void TAcgMatrixGround::SetBackgroundFile(const QString& fileName) {
  FBackgroundFile = fileName;
  FBackground = TAcgPicture::FromFile(fileName);
  Redraw();
}

void TAcgMatrixGround::SetAdvertisementFile(const QString& fileName) {
  FAdvertisementFile = fileName;
  const bool exists = QFileInfo(fileName).isFile();
  FAdvertisement = TAcgPicture::FromFile(fileName);
  FAdvertBoxOn = !exists;
  Redraw();
}

void TAcgMatrixGround::SetShowdown(bool showdown) {
  FShowdown = showdown;
  Redraw();
}

void TAcgMatrixGround::SetSelectMouseCard(int index) {
  if (index == FSelectMouseCard) return;
  FSelectMouseCard = index;
  Redraw();
}

void TAcgMatrixGround::SetSelectMouseText(int index) {
  if (index == FSelectMouseText) return;
  FSelectMouseText = index;
  Redraw();
}

void TAcgMatrixGround::SetSelectMousePass(int value) {
  if (value == FSelectMousePass) return;
  FSelectMousePass = value;
  Redraw();
}

void TAcgMatrixGround::SetSelectMouseAdv(int value) {
  if (value == FSelectMouseAdv) return;
  FSelectMouseAdv = value;
  Redraw();
}

void TAcgMatrixGround::SetSelectCard(int index) {
  index = std::max(index, 1);
  if (index == FSelectCard) return;
  FSelectCard = index;
  Redraw();
}

void TAcgMatrixGround::SetDeckPath(const QString& folder) {
  FDeckPath = folder;
  // The Trex kingdom dialog shows cards of the same deck.
  if (FManager) FManager->DeckFolder = folder.toStdString();
  if (!FDeckPath.isEmpty() && !FDeckPath.endsWith(QLatin1Char('/'))) FDeckPath += QLatin1Char('/');
  LoadDeck();
  Redraw();
}

void TAcgMatrixGround::CopyFromManager(bool refresh) {
  if (!FManager) return;
  switch (FManager->TypePlay()) {
    case tpStandard: LayoutStartPage(); break;
    case tpTarneeb:
    case tpTrex:
      for (int i = 1; i <= CardsInDeck; ++i) {
        const TAcgCard& from = FManager->Cards[i];
        TAcgCard& card = FCards[i];
        card.Rank = from.Rank;
        card.Suit = from.Suit;
        card.State = from.State;
        card.FaceDown = from.FaceDown;
        card.Shown = from.Shown;
        card.TrickOrder = from.TrickOrder;
        card.PlayedBy = from.PlayedBy;
      }
      switch (FManager->LevelDraw) {
        case ldCut: LayoutCut(); break;
        case ldApportions:
        case ldSelect:
        case ldPlay: LayoutTable(); break;
        default: break;
      }
      break;
    default: break;
  }
  // The table moved under a still pointer: a played card or a page left behind keeps no outline.
  if (underMouse()) {
    HoverAt(ScenePoint(mapFromGlobal(QCursor::pos())));
  } else {
    KeepKeyFocus();
  }
  if (refresh) Redraw();
}

void TAcgMatrixGround::LoadDeck() {
  for (auto& suit : FFaces) suit.fill({});
  FBack = {};
  FPile = {};
  if (FDeckPath.isEmpty()) return;
  // Only a whole deck is used: faces, back and pile picture. Each is read when first drawn, so
  // the start page and an unused deck cost no memory.
  const auto exists = [this](const QString& name) {
    return QFileInfo(FDeckPath + name + QStringLiteral(".bmp")).isFile();
  };
  bool whole = QFileInfo(FDeckPath).isDir() && exists(QStringLiteral("back1")) &&
               exists(QStringLiteral("b00"));
  for (int suit = SuitClub; suit <= SuitHeart && whole; ++suit) {
    for (int rank = RankTwo; rank <= RankAce && whole; ++rank) whole = exists(FaceName(suit, rank));
  }
  if (!whole) FDeckPath.clear();
}

const TAcgPicture& TAcgMatrixGround::DeckPicture(TDeckPicture& slot, const QString& name) const {
  if (!slot.Read && !FDeckPath.isEmpty()) {
    slot.Picture = TAcgPicture::FromCardFile(FDeckPath + name + QStringLiteral(".bmp"));
    slot.Read = true;  // an unreadable file is not tried again at every redraw
  }
  return slot.Picture;
}

const TAcgPicture& TAcgMatrixGround::BackPicture() const {
  return DeckPicture(FBack, QStringLiteral("back1"));
}

const TAcgPicture& TAcgMatrixGround::PilePicture() const {
  return DeckPicture(FPile, QStringLiteral("b00"));
}

void TAcgMatrixGround::LoadContractPicture(TAcgStatePlay state) {
  // No contract names no picture; the old one stays, unseen while StatePlay is 0.
  const std::string name = StatePlayPictureName(state);
  if (!name.empty()) FContract = TAcgPicture::FromResource(QString::fromStdString(name));
}

void TAcgMatrixGround::Redraw() {
  if (!FManager || FDrawing) return;
  ComposeInto(FScene);
  FSceneFresh = true;
  ++FRedrawCount;
  update();
}

void TAcgMatrixGround::PaintScene(QPainter& painter, const QRect& target, const QImage& scene) {
  if (scene.isNull()) {
    painter.fillRect(target, Qt::black);
  } else if (scene.deviceIndependentSize() == QSizeF(target.size())) {
    painter.drawImage(target.topLeft(), scene);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(target), scene);
  }
}

void TAcgMatrixGround::paintEvent(QPaintEvent*) {
  // A paint right after Redraw shows that scene; any other paint composes the table afresh.
  if ((!FSceneFresh || FScene.isNull()) && !FDrawing) ComposeInto(FScene);
  FSceneFresh = false;
  // Composed at the screen's pixels: drawn at the control's size, it is copied one to one.
  FScene.setDevicePixelRatio(devicePixelRatioF());
  QPainter painter(this);
  PaintScene(painter, rect(), FScene);
}

void TAcgMatrixGround::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const qreal density = devicePixelRatioF();
  const auto pixels = [&](int length, int sceneLength) {
    return std::clamp(qRound(length * density), sceneLength, qRound(sceneLength * maxSceneScale));
  };
  FScenePixels = QSize(pixels(width(), scene::Width), pixels(height(), scene::Height));
  Redraw();
}

}  // namespace zelvar
