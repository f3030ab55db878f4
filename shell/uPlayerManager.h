// The player-manager dialog: the four computer characters' pictures. Both buttons only close it.
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace zelvar {

class TfrmPlayerManager : public QDialog {
  Q_OBJECT

 public:
  static constexpr QSize PictureSize{212, 141};

  explicit TfrmPlayerManager(QWidget* parent = nullptr);

  // Shows the dialog modally and destroys it.
  static void Execute(QWidget* parent);

  // Master, Programmer, Professional, Mathematician.
  std::array<QLabel*, 4> Pictures{};
  std::array<QLabel*, 4> Captions{};
  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zelvar
