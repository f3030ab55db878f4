// The self-closing message dialog, with the countdown and the look it shares with the follow-suit
// warning and the winner dialog.
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

#include "controls/uAcgPanel.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zelvar {

// The countdown shows whole seconds: the remaining 100 ms ticks divided by 10, ties to even.
int CountdownSeconds(int remainingTicks);
QString CountdownCaption(const QString& closeWord, int remainingTicks);
QString CloseWord(bool arabic);

// A modal dialog with one close button that presses itself after 5 seconds, counting down on
// its caption. The timer calls Tick(); a test may call it directly.
class TAcgCountdownDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Ticks = 50;
  static constexpr int TickMilliseconds = 100;

  void Tick();
  int RemainingTicks() const { return FRemaining; }
  QPushButton* CloseButton() const { return FCloseButton; }

 protected:
  TAcgCountdownDialog(bool arabic, QWidget* parent, Qt::WindowFlags flags);
  QVBoxLayout* Panel() const { return FPanel; }
  // The derived dialog adds its contents to Panel() first; the button goes last.
  void AddCloseButton();
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  QString FCloseWord;
  QVBoxLayout* FPanel;
  QPushButton* FCloseButton;
  QTimer FTimer;
  int FRemaining = Ticks;
};

// Borderless, centred on the main window: the text and a "Close" button.
class TfrmAcgMessage : public TAcgCountdownDialog {
  Q_OBJECT

 public:
  TfrmAcgMessage(const QString& text, bool arabic, QWidget* parent = nullptr);

  QLabel* TextLabel() const { return FTextLabel; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* FTextLabel;
};

// Creates the message dialog, shows it modally and destroys it once it is closed.
void ShowAcgMessageDialog(const QString& text, bool arabic, QWidget* parent);

}  // namespace zelvar
