// Where the main window stands and how large it is: fitted to the table on the screen's free area,
// restored where it last closed, full screen on F11.
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "shell/uMain.h"

namespace zelvar {

namespace {

// A window manager's frame before the window is first shown, when its real size is not known yet:
// generous, so that a window fitted with it never reaches under a panel.
constexpr QMargins likelyFrame{4, 32, 4, 4};

// The rectangle moved, then shrunk, until it lies inside the area.
QRect KeptInside(QRect rect, const QRect& area) {
  rect.setSize(rect.size().boundedTo(area.size()));
  rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() + 1 - rect.width()));
  rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() + 1 - rect.height()));
  return rect;
}

}  // namespace

QMargins TfrmMain::FrameMargins() const {
  const QMargins known(
      geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
      frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  return isVisible() && known != QMargins() ? known : likelyFrame;
}

int TfrmMain::MenuHeight() const {
  const QWidget* menu = menuWidget();
  if (menu == nullptr) return 0;
  return menu->isVisible() ? menu->height() : menu->sizeHint().height();
}

QSize TfrmMain::RoomForTable(const QRect& area) const {
  const QMargins frame = FrameMargins();
  return area.size().shrunkBy(frame) - QSize(0, MenuHeight());
}

void TfrmMain::FitWindowToTable() {
  if (isMaximized() || isFullScreen()) showNormal();
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // The table's own size when it fits; else smaller, keeping its shape.
  const QSize table = QSize(TableWidth, TableHeight)
                          .scaled(RoomForTable(area), Qt::KeepAspectRatio)
                          .boundedTo(QSize(TableWidth, TableHeight))
                          .expandedTo(MinimumTableSize);
  resize(table + QSize(0, MenuHeight()));
  const QSize frame = frameGeometry().size().expandedTo(size().grownBy(FrameMargins()));
  move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
  move(KeptInside(QRect(pos(), frame), area).topLeft());
}

void TfrmMain::PlaceWindow() {
  const TWindowPlacement saved = FReg.ReadWindowPlacement();
  if (saved.Normal.isEmpty()) {
    FitWindowToTable();
    return;
  }
  // The screen it stood on, or this one when that screen is gone.
  const QScreen* screen = QGuiApplication::screenAt(saved.Normal.center());
  if (screen == nullptr) screen = this->screen();
  if (screen == nullptr) return;
  const QMargins frame = FrameMargins();
  const QRect outer = KeptInside(saved.Normal.marginsAdded(frame), screen->availableGeometry());
  setGeometry(outer.marginsRemoved(frame));
  if (saved.Maximized) showMaximized();
}

void TfrmMain::SavePlacement() {
  if (!FStartUpDone) return;
  // A maximised or full-screen window is kept as the size it goes back to.
  const bool away = isMaximized() || isFullScreen();
  const QRect normal = away ? normalGeometry() : geometry();
  if (normal.isEmpty()) return;
  FReg.WriteWindowPlacement({normal, isFullScreen() ? FMaximizedBeforeFullScreen : isMaximized()});
}

void TfrmMain::ToggleFullScreen() {
  if (isFullScreen()) {
    if (FMaximizedBeforeFullScreen) {
      showMaximized();
    } else {
      showNormal();
    }
  } else {
    FMaximizedBeforeFullScreen = isMaximized();
    showFullScreen();
  }
}

void TfrmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (QAction* item = MenuItem(QStringLiteral("FullScreenMenu"))) item->setChecked(isFullScreen());
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  // Another language's menu bar is taller or lower: the window grows or shrinks by as much, so
  // the table keeps its size.
  if (watched == menuWidget() && event->type() == QEvent::Resize && FStartUpDone &&
      windowState() == Qt::WindowNoState) {
    const auto* resize = static_cast<QResizeEvent*>(event);
    const int change = resize->size().height() - resize->oldSize().height();
    if (resize->oldSize().isValid() && resize->oldSize().height() > 0 && change != 0) {
      this->resize(width(), height() + change);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zelvar
