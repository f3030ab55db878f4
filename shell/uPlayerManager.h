// The player-manager dialog: the four computer characters' pictures. Both buttons only close it.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace zelvar {

class TfrmPlayerManager : public QDialog {
  Q_OBJECT

 public:
  static constexpr QSize PictureSize{212, 141};

  // Who sits where, one line per seat; read again while the dialog is open, so that players
  // who join or leave show at once.
  using TPlayers = std::function<QStringList()>;
  static constexpr int RefreshMilliseconds = 500;

  explicit TfrmPlayerManager(TPlayers players = {}, QWidget* parent = nullptr);

  // Shows the dialog modally and destroys it.
  static void Execute(QWidget* parent, TPlayers players = {});
  void RefreshPlayers();

  // Master, Programmer, Professional, Mathematician.
  std::array<QLabel*, 4> Pictures{};
  std::array<QLabel*, 4> Captions{};
  QListWidget* PlayersList;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TPlayers FPlayers;
  QTimer* FRefresh;
};

}  // namespace zelvar
