#include "shell/uMain.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace zelvar {

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent), FHost(this), FManager(std::make_unique<TAcgManager>(FHost)) {
  setWindowTitle(QStringLiteral("Zelvar Card Games"));
  // The table view takes this place; its scene is always drawn at 1050 x 670.
  FTable = new QWidget(this);
  FTable->setObjectName(QStringLiteral("MatrixGround"));
  FTable->setFixedSize(TableWidth, TableHeight);
  FTable->setAutoFillBackground(true);
  QPalette palette = FTable->palette();
  palette.setColor(QPalette::Window, QColor(0, 100, 40));
  FTable->setPalette(palette);
  setCentralWidget(FTable);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // A chain still waiting in a pause must not go on playing once the window is gone.
  FManager->AbandonMatch();
  QMainWindow::closeEvent(event);
}

}  // namespace zelvar
