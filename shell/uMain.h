// The main window: owns the game manager and the table, and wires them together.
#pragma once

#include <QMainWindow>
#include <memory>

#include "core/uAcgManager.h"
#include "shell/uQtHost.h"
#include "view/uAcgMatrixGround.h"

namespace zelvar {

// The fixed logical size of the table scene.
constexpr int TableWidth = 1050;
constexpr int TableHeight = 670;

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  TAcgManager& Manager() { return *FManager; }
  TAcgMatrixGround* Table() const { return FTable; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TQtHost FHost;
  std::unique_ptr<TAcgManager> FManager;
  TAcgMatrixGround* FTable = nullptr;
};

}  // namespace zelvar
