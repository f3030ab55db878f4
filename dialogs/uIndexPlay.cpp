// The Tarneeb bid dialog shown to the person.
#include "dialogs/uIndexPlay.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "core/uAcgManager.h"
#include "dialogs/uAcgMessage.h"
#include "dialogs/uAcgPlacement.h"

namespace zelvar {

namespace {

// The form's design, in pixels.
constexpr int FormInset = 10;  // the title, list and pass panel stand 10 from the form's left
constexpr int TitleTop = 8;
constexpr int TitleHeight = 28;
constexpr int ListTop = 40;
constexpr int ColumnWidth = 360;
constexpr int PassPanelHeight = 46;
constexpr int PassButtonWidth = 123;
constexpr int PassButtonHeight = 28;
constexpr int TitlePixels = 15;
constexpr int BidPixels = 21;
constexpr int PointsPixels = 15;
constexpr int TextInset = 10;  // the bid and its points stand 10 from the line's ends
constexpr int HoverPen = 1;
constexpr int ChosenPen = 3;
constexpr qreal RingRadius = 4;

constexpr int LowestBid = 2;
constexpr int HighestBid = 13;
// A 41 bidder at this score or more bids at face value and may no longer bid 2; at the next
// step no longer 3.

// Greens for the small bids, blues for the middle, pinks for the big ones, by bid 2..13.
constexpr std::array<QRgb, HighestBid + 1> BidColours{
    0,        0,        0xf0fff1, 0xddffdf, 0xceffd0, 0xeceaff, 0xe0ddff,
    0xd1ccff, 0xc6bfff, 0xffeaf3, 0xffdfed, 0xffd7e8, 0xffcae0, 0xffb7d6};

const QColor ChosenRing{0xd0, 0x00, 0x00};
const QColor HoverRing{0x0b, 0x51, 0x27};
constexpr int ChosenDarker = 112;  // percent

constexpr int NumberRole = Qt::UserRole;
constexpr int SecondNumberRole = Qt::UserRole + 1;
constexpr int KeyedRole = Qt::UserRole + 2;  // the chosen line, by a click or the keys
constexpr char KeyedPass[] = "keyed";        // the pass button stands for the keyed line
// Red as the table shows the pass the keys stand on; the lines' green would vanish on the baize.
constexpr char PassRingStyle[] =
    R"(QPushButton[keyed="true"] { color: #ff0000; border: 2px solid #ff0000; })";

constexpr char FormStyle[] = R"(
QLabel#SelectNumberLabel { color: #f3d77a; }
QListWidget { background: #ffffff; border: none; }
)";

QFont PixelFont(int pixels, bool bold) {
  QFont font;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Each line is filled with its bid's colour: the bid on the reading side, what it is worth at
// the other end. The chosen line, the one Enter bids, is darker and ringed in red; the line under
// the pointer only has a thin dashed ring, so that the two are never taken for each other.
class TNumberDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect line = option.rect;
    const bool chosen = index.data(KeyedRole).toBool();
    const QColor fill = BidColour(index.data(NumberRole).toInt());
    painter->fillRect(line, chosen ? fill.darker(ChosenDarker) : fill);
    painter->setPen(QColor(0, 0, 0, 28));
    painter->drawLine(line.bottomLeft(), line.bottomRight());

    const QRect text = line.adjusted(TextInset, 0, -TextInset, 0);
    painter->setPen(Qt::black);
    painter->setFont(PixelFont(BidPixels, chosen));
    painter->drawText(text,
                      QStyle::visualAlignment(option.direction, Qt::AlignLeading) |
                          Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    const int second = index.data(SecondNumberRole).toInt();
    if (second != 0) {
      painter->setPen(QColor(0x44, 0x44, 0x44));
      painter->setFont(PixelFont(PointsPixels, true));
      painter->drawText(text,
                        QStyle::visualAlignment(option.direction, Qt::AlignTrailing) |
                            Qt::AlignVCenter | Qt::TextSingleLine,
                        QString::number(second));
    }
    if (chosen) {
      Ring(painter, line, QPen(ChosenRing, ChosenPen));
    } else if (option.state & QStyle::State_MouseOver) {
      Ring(painter, line, QPen(HoverRing, HoverPen, Qt::DashLine));
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {ColumnWidth, TfrmIndexPlay::ItemHeight};
  }

 private:
  static void Ring(QPainter* painter, const QRect& line, const QPen& pen) {
    const qreal half = pen.widthF() / 2.0;
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(line).adjusted(half + 1, half, -half - 1, -half - 1),
                             RingRadius, RingRadius);
  }
};

int PreselectedOf(bool is63, const std::vector<TNumberIndexPlay>& numbers) {
  return is63 || numbers.empty() ? TfrmIndexPlay::Pass : numbers.front().Number;
}

}  // namespace

std::vector<TNumberIndexPlay> FillNumbers(bool is63, int reference) {
  std::vector<TNumberIndexPlay> numbers;
  for (const int bid : OfferedBids(is63, reference)) {
    numbers.push_back({bid, BidPoints(bid, is63, is63 ? 0 : reference)});
  }
  return numbers;
}

int SecondNumber(const TNumberIndexPlay& entry) {
  return entry.Points != entry.Number ? entry.Points : 0;
}

QColor BidColour(int bid) {
  return bid >= LowestBid && bid <= HighestBid ? QColor::fromRgb(BidColours[bid])
                                               : QColor(Qt::white);
}

TfrmIndexPlay::TfrmIndexPlay(bool is63, int reference, const TIndexPlayTexts& texts, bool arabic,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      FNumbers(FillNumbers(is63, reference)),
      FPreselected(PreselectedOf(is63, FNumbers)),
      FArabic(arabic) {
  setObjectName(QStringLiteral("frmIndexPlay"));
  setWindowTitle(texts.Caption);
  setModal(true);
  QVBoxLayout* column = BuildAcgPanel(this, FArabic);
  setStyleSheet(styleSheet() + QString::fromLatin1(FormStyle));
  // The baize's own edge counts towards the design's insets.
  QWidget* edge = column->parentWidget();
  edge->ensurePolished();
  const int edgeWidth = edge->contentsRect().left();
  const int side = std::max(0, FormInset - edgeWidth);
  column->setContentsMargins(side, std::max(0, TitleTop - edgeWidth), side, is63 ? 0 : side);
  column->setSpacing(0);

  FSelectNumberLabel = MakeAcgLabel(texts.Caption, TAcgDialogLook::TitlePointSize, true, edge);
  FSelectNumberLabel->setObjectName(QStringLiteral("SelectNumberLabel"));
  FSelectNumberLabel->setFont(PixelFont(TitlePixels, true));
  FSelectNumberLabel->setFixedSize(ColumnWidth, TitleHeight);
  FSelectNumberLabel->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  column->addWidget(FSelectNumberLabel);
  column->addSpacing(ListTop - TitleTop - TitleHeight);

  FNumberList = new QListWidget(edge);
  FNumberList->setObjectName(QStringLiteral("NumberList"));
  FNumberList->setAccessibleName(texts.Caption);
  FNumberList->setItemDelegate(new TNumberDelegate(FNumberList));
  FNumberList->setFrameShape(QFrame::NoFrame);
  FNumberList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FNumberList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The chosen line is drawn by the delegate: the view's own selection would look like another.
  FNumberList->setSelectionMode(QAbstractItemView::NoSelection);
  FNumberList->setFocusPolicy(Qt::NoFocus);
  FNumberList->setUniformItemSizes(true);
  FNumberList->setMouseTracking(true);
  FNumberList->viewport()->setAttribute(Qt::WA_Hover);
  FNumberList->viewport()->setCursor(Qt::PointingHandCursor);
  for (const TNumberIndexPlay& entry : FNumbers) {
    auto* item = new QListWidgetItem(QString::number(entry.Number), FNumberList);
    item->setData(NumberRole, entry.Number);
    item->setData(SecondNumberRole, SecondNumber(entry));
  }
  FNumberList->setFixedSize(ColumnWidth, static_cast<int>(FNumbers.size()) * ItemHeight);
  // The 63 list is empty once someone has bid 13; only the pass is left.
  FNumberList->setVisible(!FNumbers.empty());
  connect(FNumberList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { KeyLine(FNumberList->row(item)); });
  connect(FNumberList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ChooseNumber(item->data(NumberRole).toInt()); });
  column->addWidget(FNumberList);

  FPassPanel = new QWidget(edge);
  FPassPanel->setObjectName(QStringLiteral("PassPanel"));
  FPassPanel->setFixedSize(ColumnWidth, PassPanelHeight);
  FPassButton = MakeAcgButton(texts.Pass, FPassPanel);
  FPassButton->setObjectName(QStringLiteral("PassButton"));
  SetAcgButtonSize(FPassButton, {PassButtonWidth, PassButtonHeight});
  // On the button itself, so that the ring outweighs the default button's edge.
  FPassButton->setStyleSheet(FPassButton->styleSheet() + QString::fromLatin1(PassRingStyle));
  FPassButton->setDefault(is63);
  // Enter and Space belong to the line the arrows stand on; with none, Enter still passes.
  FPassButton->setFocusPolicy(Qt::NoFocus);
  connect(FPassButton, &QPushButton::clicked, this, &QDialog::accept);
  auto* passRow = new QHBoxLayout(FPassPanel);
  passRow->setContentsMargins(0, 0, 0, 0);
  passRow->addStretch();
  passRow->addWidget(FPassButton);
  FPassPanel->setVisible(is63);
  column->addWidget(FPassPanel);
}

void TfrmIndexPlay::ChooseNumber(int bid) {
  const bool offered =
      std::any_of(FNumbers.begin(), FNumbers.end(),
                  [bid](const TNumberIndexPlay& entry) { return entry.Number == bid; });
  if (!offered) return;
  FChosen = bid;
  accept();
}

void TfrmIndexPlay::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const int count = FNumberList->count();
  if ((key == Qt::Key_Up || key == Qt::Key_Down) && count > 0) {
    const int step = key == Qt::Key_Down ? 1 : -1;
    KeyLine(FKeyedRow < 0 ? 0 : std::clamp(FKeyedRow + step, 0, count - 1));
    return;
  }
  if (key == Qt::Key_H && Hint) {
    KeyAdvice(Hint());
    return;
  }
  const bool choose = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  if (choose && FKeyedRow >= 0) {
    ChooseNumber(FNumbers[static_cast<std::size_t>(FKeyedRow)].Number);
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfrmIndexPlay::KeyLine(int row) {
  FKeyedRow = row;
  for (int r = 0; r < FNumberList->count(); ++r) {
    FNumberList->item(r)->setData(KeyedRole, r == row);
  }
  if (row >= 0) FNumberList->scrollToItem(FNumberList->item(row));
  // The style reads the property when it polishes the button.
  FPassButton->setProperty(KeyedPass, row < 0);
  FPassButton->style()->unpolish(FPassButton);
  FPassButton->style()->polish(FPassButton);
}

void TfrmIndexPlay::KeyAdvice(int bid) {
  if (bid == Pass) {
    if (FPassPanel->isVisibleTo(this)) KeyLine(-1);
    return;
  }
  const auto line =
      std::find_if(FNumbers.begin(), FNumbers.end(),
                   [bid](const TNumberIndexPlay& entry) { return entry.Number == bid; });
  if (line != FNumbers.end()) KeyLine(static_cast<int>(line - FNumbers.begin()));
}

void TfrmIndexPlay::showEvent(QShowEvent* event) {
  PlaceClearOfSouthHand(this);
  QDialog::showEvent(event);
}

}  // namespace zelvar
