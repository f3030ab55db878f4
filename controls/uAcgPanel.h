// The look the game's own dialogs share: a baize-green panel with a gold edge, its buttons and
// labels, and placement over the main window.
#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace zelvar {

// Sizes and fonts of the game's small dialogs, in one place.
struct TAcgDialogLook {
  static constexpr int PanelMargin = 20;
  static constexpr int PanelSpacing = 14;
  static constexpr int TextWidth = 340;
  static constexpr int TextPointSize = 11;
  static constexpr int TitlePointSize = 14;
  static constexpr int ButtonPointSize = 10;
  static constexpr int ButtonMinWidth = 96;
};

// Lays the dialog out as one baize-green panel with a gold edge, right to left for Arabic, and
// returns the panel's layout for the contents.
QVBoxLayout* BuildAcgPanel(QDialog* dialog, bool arabic);
QPushButton* MakeAcgButton(const QString& caption, QWidget* parent);
// A button of the design's fixed size, its caption centred in the whole height.
void SetAcgButtonSize(QPushButton* button, QSize size);
// Game texts never carry markup; a remote player's name must not be read as HTML.
QLabel* MakeAcgLabel(const QString& text, int pointSize, bool bold, QWidget* parent);
// Qt places a dialog as if it had the main window's title bar; a borderless one has none, so it
// centres itself on the main window when shown.
void CentreOnMainWindow(QWidget* dialog);

}  // namespace zelvar
