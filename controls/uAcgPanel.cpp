#include "controls/uAcgPanel.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace zelvar {

namespace {

// Baize green with a gold edge and cream text, the colours of the table itself.
constexpr char AcgDialogStyle[] = R"(
QDialog { background: #0b5127; }
QFrame#AcgPanel {
  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #177a3c, stop: 1 #0b5127);
  border: 2px solid #c9a227;
}
QLabel { color: #fbf4e2; background: transparent; }
QLabel#AcgTitle, QLabel#NameLabel { color: #f3d77a; }
QPushButton {
  background: #f6edd3;
  color: #0b3d1f;
  border: 1px solid #c9a227;
  border-radius: 6px;
  padding: 6px 18px;
}
QPushButton:hover { background: #fff7e0; }
QPushButton:pressed { background: #e3d3a6; }
QPushButton:default, QPushButton:focus { border: 2px solid #e8bd3f; }
)";

// The dialogs' face at that size. The default face's Arabic letters are small and thin beside its
// Latin ones; Noto's Arabic face matches them, so "Ok" and its Arabic caption read alike.
QFont AcgFont(QFont font, int pointSize, bool bold) {
  font.setFamilies({font.family(), QStringLiteral("Noto Sans Arabic")});
  font.setPointSize(pointSize);
  font.setBold(bold);
  return font;
}

}  // namespace

QVBoxLayout* BuildAcgPanel(QDialog* dialog, bool arabic) {
  dialog->setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
  dialog->setStyleSheet(QString::fromLatin1(AcgDialogStyle));
  auto* outer = new QVBoxLayout(dialog);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* panel = new QFrame(dialog);
  panel->setObjectName(QStringLiteral("AcgPanel"));
  outer->addWidget(panel);
  auto* inner = new QVBoxLayout(panel);
  const int margin = TAcgDialogLook::PanelMargin;
  inner->setContentsMargins(margin, margin, margin, margin);
  inner->setSpacing(TAcgDialogLook::PanelSpacing);
  return inner;
}

QPushButton* MakeAcgButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setFont(AcgFont(button->font(), TAcgDialogLook::ButtonPointSize, false));
  button->setMinimumWidth(TAcgDialogLook::ButtonMinWidth);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

void SetAcgButtonSize(QPushButton* button, QSize size) {
  button->setFixedSize(size);
  // The height is the design's; padding above and below would only clip the caption's strokes
  // below the line, which Arabic letters have.
  button->setStyleSheet(QStringLiteral("QPushButton { padding: 0 18px; }"));
}

QLabel* MakeAcgLabel(const QString& text, int pointSize, bool bold, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setFont(AcgFont(label->font(), pointSize, bold));
  return label;
}

void CentreOnMainWindow(QWidget* dialog) {
  const QWidget* parent = dialog->parentWidget();
  if (!parent) return;
  const QRect window = parent->window()->frameGeometry();
  QRect placed(QPoint(), dialog->frameGeometry().size());
  placed.moveCenter(window.center());
  // Keep it on the screen even when the main window hangs partly off it.
  if (const QScreen* screen = parent->window()->screen()) {
    const QRect area = screen->availableGeometry();
    placed.moveLeft(std::clamp(placed.left(), area.left(),
                               std::max(area.left(), area.right() - placed.width() + 1)));
    placed.moveTop(std::clamp(placed.top(), area.top(),
                              std::max(area.top(), area.bottom() - placed.height() + 1)));
  }
  dialog->move(placed.topLeft());
}

}  // namespace zelvar
