// Asks before the window closes on a running game. Cancel is the default button, so Enter keeps
// the game open.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace zelvar {

struct TCloseTexts {
  QString Question =
      QStringLiteral("You are about to close the game. Are you sure you want to continue?");
  QString Ok = QStringLiteral("Ok");
  QString Cancel = QStringLiteral("Cancel");
};

class TfrmClose : public QDialog {
  Q_OBJECT

 public:
  static constexpr int PictureSide = 64;
  static constexpr int QuestionPixelSize = 19;

  explicit TfrmClose(QWidget* parent = nullptr);

  // Creates the dialog, lets caption set its texts, shows it modally and destroys it; true
  // exactly when OK was pressed.
  static bool Execute(QWidget* parent, const std::function<void(TfrmClose&)>& caption = {});

  void ApplyTexts(const TCloseTexts& texts, bool arabic);

  QLabel* PictureLabel;
  QLabel* MesLabel;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zelvar
