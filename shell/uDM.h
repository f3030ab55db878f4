// The folders beside the program: the card decks, the table backgrounds and the sounds. They are
// plain files so that a deck or a background can be replaced without rebuilding.
#pragma once

#include <QString>

namespace zelvar {

class TDM {
 public:
  // Looks beside the program first, then where an installed program keeps its data.
  TDM();
  // Resources under an explicit folder; tests use this.
  explicit TDM(const QString& programFolder);

  QString ImagesPath() const;
  QString SoundsPath() const;
  // Deck 1 (Classic) for any index but 2 (Hearts), 3 (Seasons) and 4 (Oldish).
  QString DeckPathOf(int index) const;
  // Empty for 1 and any other index: the table draws its own tiled background.
  QString BackgroundPath(int index) const;
  // What the appearance dialog shows for each choice.
  QString DeckPreviewPath(int index) const;
  QString BackgroundPreviewPath(int index) const;

 private:
  QString FRoot;  // ends in a slash
};

}  // namespace zelvar
