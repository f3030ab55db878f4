// The game's host on Qt: pauses as nested event loops, the local clock, QUuid GUIDs and the
// modal dialogs, all parented to the main window.
#pragma once

#include "core/uAcgHost.h"

class QWidget;

namespace zelvar {

class TQtHost : public TAcgHost {
 public:
  explicit TQtHost(QWidget* window) : FWindow(window) {}

  void Pause(int milliseconds) override;
  TAcgDateTime LocalNow() override;
  std::string NewGuidText() override;
  void ShowErrorBox(const std::string& text) override;
  void ShowAcgMessage(const std::string& text, bool arabic) override;
  void ShowWarning(const std::string& suitName, bool arabic) override;
  int ShowSelectTricks(const TAcgKingdomChoice& choice) override;
  int ShowIndexPlay(bool is63, int reference, const std::string& caption) override;
  int ShowSelectKindCard(const TAcgSuitChoice& choice) override;
  void ShowWinner(const std::string& text, bool arabic,
                  const std::function<void()>& onStatistics) override;

 private:
  QWidget* FWindow;
};

}  // namespace zelvar
