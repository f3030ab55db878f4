// The table: keeps its own copy of the manager's cards, lays them out for the stage of the deal in
// the fixed 1050 x 670 scene, and paints that scene scaled to the control with its aspect kept,
// the background filling the rest. Between games it shows the start page. It never changes the
// game: clicks leave as events for the main window.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/uAcgManager.h"
#include "view/uAcgPicture.h"
#include "view/uAcgSceneMetrics.h"

class QPainter;
class QSvgRenderer;

namespace zelvar {

// A won trick: a small card back, or in the Trex kingdom the two of a suit still held.
struct TAcgResultDraw {
  bool Visible = false;
  QRect Rect;
  std::uint8_t Suit = 0;  // 0 shows the back
};

// A start-page item.
struct TTextRect {
  QString Text;
  bool Visible = false;
  QRect Rect;
};

struct TAcgAdvertList {
  QString Link;
  TAcgPicture Picture;
};

using TAcgSelectCardEvent = std::function<void(int uIndex, TAcgStateCard uState)>;
using TAcgAdvEvent = std::function<void()>;
using TNotifyEvent = std::function<void(QObject* sender)>;

class TAcgMatrixGround : public QWidget {
  Q_OBJECT

 public:
  explicit TAcgMatrixGround(QWidget* parent = nullptr);
  // Unhooks the manager, which must outlive the table.
  ~TAcgMatrixGround() override;

  // --- Start-page texts and the cut message; the language module replaces them.
  QString NewText = QStringLiteral("NEW GAMES");
  QString LoadText = QStringLiteral("LOAD");
  QString OptionsText = QStringLiteral("OPTIONS");
  QString HelpText = QStringLiteral("HELP && ABOUT");
  QString QuitText = QStringLiteral("QUIT");
  QString LagMesCut = QStringLiteral("Select Cut Cards");
  // --- What the table says of the seats; the language module replaces them too.
  std::array<QString, SeatCount + 1> CompassText{QString(), QStringLiteral("East"),
                                                 QStringLiteral("South"), QStringLiteral("West"),
                                                 QStringLiteral("North")};
  QString TakesTrickText = QStringLiteral("takes the trick");
  QString YourCutText = QStringLiteral("YOUR CUT: SELECT A CUTTING CARD");
  QString CutsText = QStringLiteral("%1 CUTS THE DECK");  // %1: the cutter's name
  QString DealerTip = QStringLiteral("The dealer");
  QString OwnerTip = QStringLiteral("The owner of this deal's contract");
  QString DeclarerTip = QStringLiteral("The declarer, whose bid stands");
  // What the badge beside a seat's name means now; empty where no badge stands.
  QString BadgeTipAt(QPoint scenePoint) const;

  bool IsAnimations = true;
  bool IsClassifieds = true;

  // --- Events, raised only when set.
  TAcgSelectCardEvent SelectCardEvent;
  TAcgSelectCardEvent SelectPassEvent;
  TAcgAdvEvent SelectAdvEvent;
  TNotifyEvent OnNew, OnLoad, OnOption, OnAbout, OnQuit;

  TAcgManager* Manager() const { return FManager; }
  // Hooks the seven drawing events of the manager; nullptr unhooks.
  void SetManager(TAcgManager* manager);

  const QString& BackgroundFile() const { return FBackgroundFile; }
  void SetBackgroundFile(const QString& fileName);
  const QString& AdvertisementFile() const { return FAdvertisementFile; }
  void SetAdvertisementFile(const QString& fileName);
  bool Showdown() const { return FShowdown; }
  void SetShowdown(bool showdown);

  // Hover state; each setter repaints only when the value changes.
  int SelectMouseCard() const { return FSelectMouseCard; }
  void SetSelectMouseCard(int index);
  int SelectMouseText() const { return FSelectMouseText; }
  void SetSelectMouseText(int index);
  int SelectMousePass() const { return FSelectMousePass; }
  void SetSelectMousePass(int value);
  int SelectMouseAdv() const { return FSelectMouseAdv; }
  void SetSelectMouseAdv(int value);
  // Focuses a card of the local hand as the arrow keys do, so Enter plays it; -1 outlines the
  // pass in the Trex layout, which P plays. Anything the keys could not reach changes nothing.
  void FocusKeyCard(int index);
  // The card a computer chose at the cut, framed in red while the deal is dealt.
  int SelectCard() const { return FSelectCard; }
  void SetSelectCard(int index);

  // The deck folder: passed on to the manager and used when whole, or dropped.
  const QString& DeckPath() const { return FDeckPath; }
  void SetDeckPath(const QString& folder);

  // --- Following the manager
  void CopyFromManager(bool refresh);
  void LayoutTable();
  void LayoutCut();
  void LayoutStartPage();
  void LoadDeck();
  void LoadContractPicture(TAcgStatePlay state);
  // The deal animation is planned at once and drawn a picture at a time, the turn driver
  // pausing between pictures.
  void AnimateDeal(TAcgStateCard firstSeat, int packetSize);
  // Shows the next planned cards and redraws: true while a pause should follow. The last call
  // shows what is left of the plan with the laid-out table and answers false.
  bool NextDealFrame();

  // --- Drawing. Redraw asks for a paint; ComposeScene paints into an image of the control's
  // pixels, so tests and benchmarks can look at a table without a screen.
  void Redraw();
  QImage ComposeScene();
  // Paints into an image of the control's pixels, reusing its pixels when it has that size.
  void ComposeInto(QImage& image);

  // --- The one transform: scene coordinates to the control's, the whole table scaled to fit
  // with its aspect kept and centred on whole device pixels.
  QTransform SceneTransform() const;
  // A point of the control in scene coordinates, as the hit tests take it.
  QPoint ScenePoint(const QPointF& position) const;

  // --- Hit tests in scene coordinates; each includes the rectangle's edges.
  int TextAt(int x, int y) const;
  int CardAt(int x, int y) const;
  int PassAt(int x, int y) const;
  int AdvertAt(int x, int y) const;

  // --- Adverts
  void AddAdvert(const QString& resourceName, const QString& link);
  void NextAdvert();
  QString AdvertLink() const;

  // --- What the table shows, for tests and the kingdom dialog.
  const TAcgCard& Card(int index) const { return FCards[index]; }
  const TAcgResultDraw& Marker(int index) const { return FMarkers[index]; }
  const TTextRect& TextItem(int index) const { return FTextItems[index]; }
  int RedrawCount() const { return FRedrawCount; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Layout
  void LayoutMarkers();
  scene::Place PlaceOf(TAcgSeat seat) const;
  TAcgSeat LocalSeat() const;
  bool IsGame() const;

  // Drawing, in the order of composition. Compose paints on a painter whose device has the
  // control's pixels.
  void Compose(QPainter& painter);
  // The scene to device pixels: a uniform scale and an offset on whole pixels.
  QTransform DeviceTransform(QSize devicePixels) const;
  QSize DevicePixels() const;
  // The pass and the advert box answer clicks only where they are drawn.
  void RecordHitAreas();
  void DrawBackground(QPainter& painter, QSize devicePixels, const QTransform& scene);
  void DrawCards(QPainter& painter);
  // `cover` is the card drawn over this one next in its hand, column or pile; 0 for none.
  void DrawCard(QPainter& painter, int index, int cover = 0);
  const TAcgPicture& PictureOf(int index) const;
  void DrawLabels(QPainter& painter);
  void DrawSeatNames(QPainter& painter);
  void DrawScores(QPainter& painter);
  void DrawBids(QPainter& painter);
  QString CutPrompt() const;
  void DrawConnectionText(QPainter& painter);
  void DrawProductCaption(QPainter& painter);
  void DrawStartPage(QPainter& painter);
  void DrawPicture(QPainter& painter, const TAcgPicture& picture, const QRect& target) const;
  const TAcgPicture& FaceOf(int suit, int rank) const;
  const TAcgPicture& BackPicture() const;
  const TAcgPicture& PilePicture() const;
  static QString FaceName(int suit, int rank);

  // Input
  void HoverAt(QPoint at);
  // The cards the arrows move over: the cut fan, else the local hand.
  std::vector<int> KeyCards() const;
  bool PassAvailable() const;
  // Without the pointer over the table, the outline stays on the card the keys focused while
  // that card can still be chosen.
  void KeepKeyFocus();

  TAcgManager* FManager = nullptr;
  TAcgPile FCards{};
  // Where the dealer's badge was drawn last, in scene coordinates; empty when none was.
  QRect FBadgeRect;
  // A card revealed by the deal animation, turned face up when it is the one shown at the cut.
  struct TDealCard {
    int Index = 0;
    bool Turned = false;
  };
  std::vector<TDealCard> FDealFrames;  // one card per picture
  std::vector<int> FDealTail;          // shown with the laid-out table
  std::size_t FDealFrame = 0;
  std::array<TAcgResultDraw, scene::MarkerCount + 1> FMarkers{};  // 1..13
  std::array<TTextRect, scene::StartItemCount> FTextItems{};

  QString FBackgroundFile;
  QString FAdvertisementFile;
  QString FDeckPath;
  bool FShowdown = false;
  bool FAdvertBoxOn = true;
  int FSelectMouseCard = -1;
  int FKeyCard = -1;  // the card the keys have focused
  int FSelectMouseText = -1;
  int FSelectMousePass = 0;
  int FSelectMouseAdv = 0;
  int FSelectCard = 0;

  // Pictures. The deck's are read from its folder when first drawn: from the deck's SVG when the
  // folder holds it, drawn at the size shown, else from its bitmaps.
  struct TDeckPicture {
    TAcgPicture Picture;
    bool Read = false;
  };
  const TAcgPicture& DeckPicture(TDeckPicture& slot, const QString& name, const QString& element,
                                 bool pile = false) const;
  // Each rendered size of the deck's pictures, forgotten once a new size has settled.
  void ForgetDeckSizes() const;
  mutable std::array<std::array<TDeckPicture, 14>, 5> FFaces{};  // [suit 1..4][rank 1..13]
  mutable TDeckPicture FBack;
  mutable TDeckPicture FPile;
  mutable std::shared_ptr<QSvgRenderer> FDeckSvg;
  mutable bool FDeckSvgRead = false;
  TAcgPicture FBackground;
  TAcgPicture FContract;
  TAcgPicture FAdvertisement;
  TAcgPicture FTile;
  TAcgPicture FSplash;
  TAcgPicture FRemoteIcon;
  TAcgPicture FDealerIcon;
  TAcgPicture FNetworkPicture;
  std::vector<TAcgAdvertList> FAdverts;
  int FAdvertIndex = 0;
  TAcgPicture FAdvert;

  // Rectangles recorded as they are drawn, for the hit tests; empty when not drawn.
  QRect FPassRect;
  QRect FAdvertRect;
  // What was under the pointer when a button went down.
  int FPressText = -1;
  int FPressCard = -1;
  int FPressPass = -1;
  int FPressAdv = -1;

  // While the control is being resized the deck is stretched from its last rendering; once the
  // size has stood still a moment, the deck is rendered for it.
  QTimer FSettle;
  bool FSettling = false;
  qreal FSettledScale = 0;
  bool FDrawing = false;
  int FRedrawCount = 0;
};

}  // namespace zelvar
