// The winner dialog at the end of a match.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zelvar {

class TScoreGrid;

// Stand-in for the program's winner picture until the picture resources arrive: a gold cup
// before two fanned cards, side x side pixels on a transparent ground.
QPixmap DrawWinnerPicture(int side);

// What the match came to, below the winner's name: whether the person (or the person's side)
// won, the final scores as rows of cells with a title row first, and a new match at hand.
struct TWinnerDetails {
  QString Verdict;
  std::vector<QStringList> Scores;
  QString NewMatchCaption;
  std::function<void()> OnNewMatch;  // runs once the dialog has closed
};

// Borderless, centred on the main window. Only OK or New match ends it: Esc, the window manager
// or a remote clear bring it back. Statistics runs onStatistics while the dialog stays open.
class TfrmWinner : public QDialog {
  Q_OBJECT

 public:
  static constexpr int PictureSide = 120;
  static constexpr int NamePointSize = 24;

  TfrmWinner(const QString& text, bool arabic, std::function<void()> onStatistics,
             QWidget* parent = nullptr);
  ~TfrmWinner() override;

  // Adds the verdict, the final scores and the New match button.
  void SetDetails(const TWinnerDetails& details);
  // Shows the dialog modally, again and again, until OK or New match is pressed.
  void Execute();
  bool NewMatchChosen() const { return FNewMatch; }

  QLabel* PictureLabel() const { return FPictureLabel; }
  QLabel* NameLabel() const { return FNameLabel; }
  QPushButton* OkButton() const { return FOkButton; }
  QPushButton* StatisticsButton() const { return FStatisticsButton; }
  QPushButton* NewMatchButton() const { return FNewMatchButton; }
  QLabel* VerdictLabel() const { return FVerdictLabel; }
  QLabel* ScoreCell(int row, int column) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  std::function<void()> FOnStatistics;
  QLabel* FPictureLabel;
  QLabel* FNameLabel;
  QPushButton* FOkButton;
  QPushButton* FStatisticsButton;
  QPushButton* FNewMatchButton = nullptr;
  QLabel* FVerdictLabel = nullptr;
  std::unique_ptr<TScoreGrid> FScores;
  QVBoxLayout* FPanel;
  QHBoxLayout* FButtons;
  bool FClosed = false;
  bool FNewMatch = false;
};

// Creates the winner dialog, runs it until OK and destroys it.
void ShowWinnerDialog(const QString& text, bool arabic, const std::function<void()>& onStatistics,
                      QWidget* parent, const TWinnerDetails& details = {});

}  // namespace zelvar
