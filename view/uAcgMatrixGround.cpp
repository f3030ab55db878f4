// The table control: its properties, how it follows the manager, its pictures and its paint.
#include "view/uAcgMatrixGround.h"

#include <QCursor>

#include <QFile>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSvgRenderer>
#include <algorithm>

#include "view/uAcgDeckArt.h"

namespace zelvar {

namespace {

// How long a size must stand before the deck is rendered for it.
constexpr int settleMilliseconds = 150;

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
  FSettle.setSingleShot(true);
  FSettle.setInterval(settleMilliseconds);
  connect(&FSettle, &QTimer::timeout, this, [this] {
    FSettling = false;
    // The old size's renderings are of no more use; the new one is rendered once, as drawn.
    const qreal scale = DeviceTransform(DevicePixels()).m11();
    if (FSettledScale != 0 && scale != FSettledScale) ForgetDeckSizes();
    FSettledScale = scale;
    update();
  });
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
  FDeckSvg.reset();
  FDeckSvgRead = false;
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

const TAcgPicture& TAcgMatrixGround::DeckPicture(TDeckPicture& slot, const QString& name,
                                                 const QString& element, bool pile) const {
  if (!slot.Read && !FDeckPath.isEmpty()) {
    if (!FDeckSvgRead) {
      // Read once per deck, at its first card: the start page never pays for it.
      FDeckSvgRead = true;
      // Read as bytes, so the renderer tells a compressed deck from a plain one by its content.
      QFile source(FDeckPath + deckart::SourceName);
      if (source.open(QIODevice::ReadOnly)) {
        auto svg = std::make_shared<QSvgRenderer>(source.readAll());
        if (svg->isValid()) FDeckSvg = std::move(svg);
      }
    }
    slot.Picture = TAcgPicture::FromDeck(FDeckSvg, element, pile);
    // A deck's SVG without this card: its bitmap stands in.
    if (slot.Picture.IsNull()) {
      slot.Picture = TAcgPicture::FromCardFile(FDeckPath + name + QStringLiteral(".bmp"));
    }
    slot.Read = true;  // an unreadable file is not tried again at every redraw
  }
  return slot.Picture;
}

void TAcgMatrixGround::ForgetDeckSizes() const {
  for (const auto& suit : FFaces) {
    for (const TDeckPicture& face : suit) face.Picture.ForgetSizes();
  }
  FBack.Picture.ForgetSizes();
  FPile.Picture.ForgetSizes();
}

const TAcgPicture& TAcgMatrixGround::BackPicture() const {
  return DeckPicture(FBack, QStringLiteral("back1"), deckart::BackElement);
}

const TAcgPicture& TAcgMatrixGround::PilePicture() const {
  return DeckPicture(FPile, QStringLiteral("b00"), deckart::BackElement, true);
}

void TAcgMatrixGround::LoadContractPicture(TAcgStatePlay state) {
  // No contract names no picture; the old one stays, unseen while StatePlay is 0.
  const std::string name = StatePlayPictureName(state);
  if (!name.empty()) FContract = TAcgPicture::FromResource(QString::fromStdString(name));
}

void TAcgMatrixGround::Redraw() {
  if (!FManager || FDrawing) return;
  RecordHitAreas();
  ++FRedrawCount;
  update();
}

void TAcgMatrixGround::paintEvent(QPaintEvent*) {
  if (FDrawing) return;
  QPainter painter(this);
  Compose(painter);
}

void TAcgMatrixGround::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A size the person is still dragging to is not worth rendering the deck for.
  if (isVisible() && event->oldSize().isValid()) {
    FSettling = true;
    FSettle.start();
  }
  update();
}

}  // namespace zelvar
