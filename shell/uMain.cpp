#include "shell/uMain.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace zelvar {

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent), FHost(this), FManager(std::make_unique<TAcgManager>(FHost)) {
  setWindowTitle(QStringLiteral("Zelvar Card Games"));
  // The table's scene is always drawn at 1050 x 670.
  FTable = new TAcgMatrixGround(this);
  FTable->setFixedSize(TableWidth, TableHeight);
  FTable->LagMesCut = QStringLiteral("Select Cutting Cards");
  FTable->SetManager(FManager.get());
  setCentralWidget(FTable);
  FManager->SetTypePlay(tpStandard);  // the start page
}

// The table unhooks itself from the manager, so it goes first.
TfrmMain::~TfrmMain() { delete FTable; }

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
