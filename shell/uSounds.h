// The game's sounds: one at a time, a new one replacing one still playing; silent when the file
// or the audio device is missing.
#pragma once

#include <QString>

#include "core/uAcgConst.h"

class QSoundEffect;

namespace zelvar {

// The file name of a sound, without folder and extension.
QString SoundFileName(TAcgSound sound);

class TAcgSoundPlayer {
 public:
  TAcgSoundPlayer();
  ~TAcgSoundPlayer();
  TAcgSoundPlayer(const TAcgSoundPlayer&) = delete;
  TAcgSoundPlayer& operator=(const TAcgSoundPlayer&) = delete;

  // Returns at once; answers whether a file was found to play.
  bool Play(const QString& soundsFolder, TAcgSound sound);

 private:
  QSoundEffect* FEffect = nullptr;
};

}  // namespace zelvar
