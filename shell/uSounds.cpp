/*
 * Plays one named WAV file from a given folder through a single QSoundEffect. The effect is
 * created on first use and then reused, so starting a sound stops the one before it.
 */
#include "shell/uSounds.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace zelvar {

QString SoundFileName(TAcgSound sound) {
  switch (sound) {
    case soStart: return QStringLiteral("Start");
    case soWinner: return QStringLiteral("Winner");
    case soFinish: return QStringLiteral("Finish");
    case soCardPlace: return QStringLiteral("CardPlace");
    case soCardDeal: return QStringLiteral("CardDeal");
    case soCardPickUp: return QStringLiteral("CardPickUp");
  }
  // This is reached for any value the switch does not list, and the name is then empty.
  return {};
}

TAcgSoundPlayer::TAcgSoundPlayer() = default;

TAcgSoundPlayer::~TAcgSoundPlayer() { delete FEffect; }

bool TAcgSoundPlayer::Play(const QString& soundsFolder, TAcgSound sound) {
  const QString file = QDir(soundsFolder).filePath(SoundFileName(sound) + QStringLiteral(".wav"));
  // An empty folder is checked on its own, because QDir of an empty path would look in the current
  // directory.
  if (soundsFolder.isEmpty() || !QFileInfo::exists(file)) return false;
  // The effect is made on first use, so a program that never plays a sound never opens audio.
  if (!FEffect) FEffect = new QSoundEffect;
  FEffect->stop();
  FEffect->setSource(QUrl::fromLocalFile(file));
  FEffect->play();
  return true;
}

}  // namespace zelvar
