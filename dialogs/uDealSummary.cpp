/*
 * Lays the deal summary and a short notice over the table widget as child frames. ScoreRows turns
 * a summary and its texts into rows of strings, and TScoreGrid turns those rows into styled
 * labels. TfrmDealSummary shows that grid under a title, centred on the table, until Dismiss hides
 * it, schedules its deletion and runs the closed callback. TTableNotice places itself, ignores the
 * mouse and deletes itself after its show time.
 */
#include "dialogs/uDealSummary.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/uAcgPanel.h"

namespace zelvar {

namespace {

// The object names and the role properties set below pick the colours; both frames use this sheet.
constexpr char PanelStyle[] = R"(
QFrame#DealSummary, QFrame#TableNotice {
  background: #0c401e; border: 2px solid #d8b54a; border-radius: 8px;
}
QLabel { color: #ffffff; background: transparent; }
QLabel[role="title"] { color: #f3d77a; }
QLabel[role="head"] { color: #f3d77a; }
QLabel[role="side"] { color: #f3d77a; }
QLabel[role="person"] { color: #ffe58a; }
)";
constexpr int PanelMargin = 14;
constexpr int CellSpacing = 12;

// Positive points get a plus sign; zero shows as 0, and negatives keep their own minus.
QString Signed(int points) {
  return points > 0 ? QStringLiteral("+%1").arg(points) : QString::number(points);
}

QString SideNames(const TAcgDealSummary& s, TAcgSeat seat) {
  return QString::fromStdString(s.Names[seat]) + QStringLiteral(" & ") +
         QString::fromStdString(s.Names[PartnerSeat(seat)]);
}

QStringList SeatRow(const TAcgDealSummary& s, const TScoreTexts& t, TAcgSeat seat, bool deal) {
  QStringList row{t.Compass[seat], QString::fromStdString(s.Names[seat])};
  if (deal) {
    // The bid cell is blank for a seat with no bid above zero; the taken cell is blank only when
    // the seat took nothing under the spTrex contract.
    if (s.Type == tpTarneeb) row << (s.Bids[seat] > 0 ? QString::number(s.Bids[seat]) : QString());
    row << (s.Taken[seat] > 0 || s.Contract != spTrex ? QString::number(s.Taken[seat]) : QString());
    row << Signed(s.Points[seat]);
  }
  row << QString::number(s.Totals[seat]);
  return row;
}

QStringList SideRow(const TAcgDealSummary& s, TAcgSeat seat, bool deal) {
  const TAcgSeat partner = PartnerSeat(seat);
  QStringList row{QString(), SideNames(s, seat)};
  if (deal) {
    if (s.Type == tpTarneeb) row << QString();
    // A side's taken cell is blank under the spTrex contract of a Trex game; otherwise it holds
    // both partners' counts added.
    row << (s.Contract == spTrex && s.Type == tpTrex
                ? QString()
                : QString::number(s.Taken[seat] + s.Taken[partner]));
    row << Signed(s.Points[seat] + s.Points[partner]);
  }
  row << QString::number(s.Totals[seat] + s.Totals[partner]);
  return row;
}

}  // namespace

std::vector<QStringList> ScoreRows(const TAcgDealSummary& s, const TScoreTexts& t, bool deal) {
  std::vector<QStringList> rows;
  QStringList head{QString(), t.Player};
  if (deal) {
    if (s.Type == tpTarneeb) head << t.Bid;
    head << (s.Type == tpTrex && s.Contract == spTrex ? t.Place : t.Taken) << t.ThisDeal;
  }
  head << t.Total;
  rows.push_back(head);
  // Without partners the seats run from scEast to scNorth in their enum order, with no side rows.
  if (!s.Partners) {
    for (TAcgSeat seat = scEast; seat <= scNorth; ++seat) rows.push_back(SeatRow(s, t, seat, deal));
    return rows;
  }
  // The person's side first.
  for (const TAcgSeat seat : {scSouth, scEast}) {
    rows.push_back(SeatRow(s, t, seat, deal));
    rows.push_back(SeatRow(s, t, PartnerSeat(seat), deal));
    rows.push_back(SideRow(s, seat, deal));
  }
  return rows;
}

TfrmDealSummary::TfrmDealSummary(const TAcgDealSummary& summary, const TScoreTexts& texts,
                                 bool arabic, std::function<void()> closed, QWidget* table,
                                 int milliseconds)
    : QFrame(table),
      FClosed(std::move(closed)),
      FGrid(ScoreRows(summary, texts, true), summary.Partners, CellSpacing, this) {
  setObjectName(QStringLiteral("DealSummary"));
  setStyleSheet(QString::fromLatin1(PanelStyle));
  setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
  QString title = texts.Title.arg(summary.Number);
  if (!texts.Contract.isEmpty()) title += QStringLiteral(" · ") + texts.Contract;
  QLabel* heading = MakeAcgLabel(title, TAcgDialogLook::TitlePointSize, true, this);
  heading->setProperty("role", "title");
  column->addWidget(heading);
  column->addLayout(FGrid.Layout());
  // The single-shot timer, a click and any key all end in Dismiss, whichever comes first.
  connect(&FTimer, &QTimer::timeout, this, &TfrmDealSummary::Dismiss);
  FTimer.setSingleShot(true);
  FTimer.start(milliseconds);
  Place();
  show();
  raise();
  // Focus lets the frame's keyPressEvent receive the key that dismisses it.
  setFocus();
}

TfrmDealSummary::~TfrmDealSummary() = default;

TScoreGrid::TScoreGrid(const std::vector<QStringList>& rows, bool sides, int spacing,
                       QWidget* parent)
    : FLayout(new QGridLayout) {
  FLayout->setHorizontalSpacing(spacing);
  const std::size_t sideRow = 3;  // in a side's three rows, the side's own comes last
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const bool head = r == 0;
    const bool side = sides && !head && r % sideRow == 0;
    std::vector<QLabel*> cells;
    for (int c = 0; c < rows[r].size(); ++c) {
      QLabel* cell = MakeAcgLabel(rows[r][c], TAcgDialogLook::TextPointSize, head || side, parent);
      cell->setAlignment(c <= 1 ? Qt::AlignLeading | Qt::AlignVCenter : Qt::AlignCenter);
      if (head) cell->setProperty("role", "head");
      if (side) cell->setProperty("role", "side");
      FLayout->addWidget(cell, static_cast<int>(r), c);
      cells.push_back(cell);
    }
    FCells.push_back(cells);
  }
}

QLabel* TScoreGrid::Cell(int row, int column) const {
  if (row < 0 || row >= Rows()) return nullptr;
  const auto& cells = FCells[static_cast<std::size_t>(row)];
  return column >= 0 && column < static_cast<int>(cells.size())
             ? cells[static_cast<std::size_t>(column)]
             : nullptr;
}

void TfrmDealSummary::Place() {
  // Fits the frame to its contents first, so the centring in the parent's coordinates uses its
  // real size.
  adjustSize();
  if (QWidget* table = parentWidget()) {
    move((table->width() - width()) / 2, (table->height() - height()) / 2);
  }
}

void TfrmDealSummary::Dismiss() {
  // An empty FClosed marks a summary already dismissed, so a later call from the timer, a click or
  // a key does nothing.
  if (!FClosed) return;
  FTimer.stop();
  hide();
  // The callback is moved to a local and FClosed is cleared before it runs. A moved-from
  // std::function is left unspecified, and a Dismiss reached from within closed then stops at the
  // guard. deleteLater frees the frame only once control is back in the event loop.
  const auto closed = std::move(FClosed);
  FClosed = nullptr;
  deleteLater();
  closed();
}

bool TfrmDealSummary::event(QEvent* event) {
  // Every key is the summary's while it stands, Esc included: none reaches the window's menus.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return QFrame::event(event);
}

void TfrmDealSummary::mousePressEvent(QMouseEvent*) { Dismiss(); }
void TfrmDealSummary::keyPressEvent(QKeyEvent*) { Dismiss(); }

TTableNotice::TTableNotice(const QString& text, bool arabic, QWidget* table, double share)
    : QFrame(table) {
  setObjectName(QStringLiteral("TableNotice"));
  setStyleSheet(QString::fromLatin1(PanelStyle));
  setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
  // Clicks pass through the notice to the table beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(PanelMargin, PanelMargin / 2, PanelMargin, PanelMargin / 2);
  FText = MakeAcgLabel(text, TAcgDialogLook::TitlePointSize, true, this);
  FText->setProperty("role", "title");
  column->addWidget(FText);
  adjustSize();
  // Centres the notice at the share of the table's height, clamped inside the table: on a
  // 600-pixel table, a 60-pixel notice at share 0.5 tops at 270, and at share 0.02 the -18 becomes
  // 0.
  const int top = static_cast<int>(table->height() * share) - height() / 2;
  move((table->width() - width()) / 2, std::clamp(top, 0, std::max(0, table->height() - height())));
  show();
  raise();
  QTimer::singleShot(ShowMilliseconds, this, &QObject::deleteLater);
}

}  // namespace zelvar
