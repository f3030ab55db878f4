// The appearance dialog: one of four card decks and one of three table backgrounds, chosen from
// their previews. OK stores both choices; Cancel stores nothing.
#pragma once

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace zelvar {

class TArImage;
class TDM;
class TReg;

class TfrmAppearance : public QDialog {
  Q_OBJECT

 public:
  TfrmAppearance(const TDM& dm, TReg& reg, QWidget* parent = nullptr);

  int DeckIndex = 1;
  int BackgroundIndex = 1;

  QLabel* SelectCardLabel;
  TArImage* ClassicImage;
  TArImage* HeartsImage;
  TArImage* SeasonsImage;
  TArImage* OldishImage;
  QFrame* ClassicShape;
  QFrame* HeartsShape;
  QFrame* SeasonsShape;
  QFrame* OldishShape;
  QLabel* ClassicLabel;
  QLabel* HeartsLabel;
  QLabel* SeasonsLabel;
  QLabel* OldishLabel;

  QLabel* SelectBackgroundLabel;
  TArImage* ClassicBackImage;
  TArImage* NaturalBackImage;
  TArImage* NightBackImage;
  QFrame* ClassicBackShape;
  QFrame* NaturalBackShape;
  QFrame* NightBackShape;
  QLabel* ClassicBackLabel;
  QLabel* NaturalBackLabel;
  QLabel* NightBackLabel;

  QPushButton* OKButton;
  QPushButton* CancelButton;

  // A frame marks the chosen deck and background; a stored value out of range marks none.
  void ShowFrames();

 public slots:
  void accept() override;

 private:
  TReg& FReg;
};

}  // namespace zelvar
