// The program's settings: one typed read and one write per setting, each read with its built-in
// default. Every value lives under the current user's key ZKV/Zude Zidez and is read afresh each
// time, so one instance serves the whole program.
#pragma once

#include <QRect>
#include <QString>

#include "shell/uArRegistry.h"

namespace zelvar {

constexpr int DefaultPortNetwork = 2218;
// The strongest level: the Expert plays every computer seat.
constexpr int LevelExpert = 6;
inline const QString DefaultServerIP = QStringLiteral("127.0.0.1");

// Where the main window stood when it closed: its rectangle without the frame, as it is when
// neither maximised nor full screen, and whether it was maximised. An empty rectangle: never
// stored.
struct TWindowPlacement {
  QRect Normal;
  bool Maximized = false;
};

// A stored value that does not read as its kind, or an integer outside the range the program
// writes, reads as the setting's default. Writes answer whether the value reached the store.
class TReg {
 public:
  TReg();

  TArRegistry& ArRegistry() { return FArRegistry; }

  // Game type code 0..4: 0 Tarneeb 41, 1 Tarneeb 41 Company, 2 Trex, 3 Trex Company,
  // 4 Tarneeb 63 Company.
  int ReadTypeGames() const;
  bool WriteTypeGames(int value);
  // Computer strength 1..5, or LevelExpert.
  int ReadLevelGame() const;
  bool WriteLevelGame(int value);
  // The Expert's time for one decision, 20..2000 ms.
  int ReadExpertMilliseconds() const;
  bool WriteExpertMilliseconds(int value);
  // 0 automatic, 1 English, 2 Arabic.
  int ReadTypeLanguage() const;
  bool WriteTypeLanguage(int value);

  QString ReadTextEast() const;
  bool WriteTextEast(const QString& value);
  QString ReadTextSouth() const;
  bool WriteTextSouth(const QString& value);
  QString ReadTextWest() const;
  bool WriteTextWest(const QString& value);
  QString ReadTextNorth() const;
  bool WriteTextNorth(const QString& value);

  // Pause unit in milliseconds, 1 (fast) to 100 (slow); the manager bounds what it is handed.
  int ReadTimerAnimations() const;
  bool WriteTimerAnimations(int value);
  bool ReadIsAnimations() const;
  bool WriteIsAnimations(bool value);
  bool ReadIsSounds() const;
  bool WriteIsSounds(bool value);
  bool ReadIsClassifieds() const;
  bool WriteIsClassifieds(bool value);
  // "Always continue saved game": stored and edited only.
  bool ReadIsSaveGame() const;
  bool WriteIsSaveGame(bool value);
  bool ReadIsSaveExit() const;
  bool WriteIsSaveExit(bool value);
  // The whole saved game as one text.
  QString ReadSaveGame() const;
  bool WriteSaveGame(const QString& value);

  // Deck 1..4 and background 1..3; the resource folders map any other index to the classic one.
  int ReadDeckIndex() const;
  bool WriteDeckIndex(int value);
  int ReadBackgroundIndex() const;
  bool WriteBackgroundIndex(int value);
  // Tarneeb 41 rule mode: 0 Classic, 1 Professional.
  int ReadTarneeb41Rules() const;
  bool WriteTarneeb41Rules(int value);

  // TCP port 1..65535.
  int ReadPortNetwork() const;
  bool WritePortNetwork(int value);
  QString ReadPasswordNetwork() const;
  bool WritePasswordNetwork(const QString& value);
  // An empty address reads as the local machine.
  QString ReadServerIP() const;
  bool WriteServerIP(const QString& value);
  QString ReadServerCode() const;
  bool WriteServerCode(const QString& value);
  // Seat last asked for when joining: 0 East, 1 North, 2 West.
  int ReadIndexJoinPlay() const;
  bool WriteIndexJoinPlay(int value);
  QString ReadGUIDWeb() const;
  bool WriteGUIDWeb(const QString& value);
  // The relay of Internet games: one or several nats:// or tls:// addresses, a cluster's; empty
  // until the person sets one.
  QString ReadInternetServer() const;
  bool WriteInternetServer(const QString& value);
  // A CA file to verify a tls:// relay against; empty for the system's certificates.
  QString ReadInternetCaFile() const;
  // This machine's long-term secrets: the host's gives its game code, the player's lets a dropped
  // player take the seat back. Made once, when first needed.
  QString ReadInternetHostKey() const;
  bool WriteInternetHostKey(const QString& value);
  QString ReadInternetPlayerKey() const;
  bool WriteInternetPlayerKey(const QString& value);
  // Day of the last update check, "dd/mm/yyyy"; empty forces the next check.
  QString ReadCheckUpdate() const;
  // The site asked for a newer version ("https://host/"); empty for no check at all.
  QString ReadUpdateHost() const;
  bool WriteCheckUpdate(const QString& value);
  // The record of finished matches at a game type (a TypeGames code) and level.
  int ReadMatchesPlayed(int gameType, int level) const;
  int ReadMatchesWon(int gameType, int level) const;
  bool WriteMatchRecord(int gameType, int level, int played, int won);

  TWindowPlacement ReadWindowPlacement() const;
  bool WriteWindowPlacement(const TWindowPlacement& value);

 private:
  TArRegistry FArRegistry;
};

}  // namespace zelvar
