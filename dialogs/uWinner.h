// The winner dialog at the end of a match.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace zelvar {

// Stand-in for the program's winner picture until the picture resources arrive: a gold cup
// before two fanned cards, side x side pixels on a transparent ground.
QPixmap DrawWinnerPicture(int side);

// Borderless, centred on the main window. Only OK ends it: Esc, the window manager or a
// remote clear bring it back. Statistics runs onStatistics while the dialog stays open.
class TfrmWinner : public QDialog {
  Q_OBJECT

 public:
  static constexpr int PictureSide = 120;
  static constexpr int NamePointSize = 24;

  TfrmWinner(const QString& text, bool arabic, std::function<void()> onStatistics,
             QWidget* parent = nullptr);

  // Shows the dialog modally, again and again, until OK is pressed.
  void Execute();

  QLabel* PictureLabel() const { return FPictureLabel; }
  QLabel* NameLabel() const { return FNameLabel; }
  QPushButton* OkButton() const { return FOkButton; }
  QPushButton* StatisticsButton() const { return FStatisticsButton; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  std::function<void()> FOnStatistics;
  QLabel* FPictureLabel;
  QLabel* FNameLabel;
  QPushButton* FOkButton;
  QPushButton* FStatisticsButton;
  bool FClosed = false;
};

// Creates the winner dialog, runs it until OK and destroys it.
void ShowWinnerDialog(const QString& text, bool arabic, const std::function<void()>& onStatistics,
                      QWidget* parent);

}  // namespace zelvar
