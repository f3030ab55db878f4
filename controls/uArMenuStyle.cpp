/*
 * Changes only how menu items that run right to left and carry text are drawn. The base style
 * draws such an item with its shortcut alone, and then the item's words are painted right-aligned
 * in its text colour. Every other element and item goes to the base style untouched.
 */
#include "controls/uArMenuStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace zelvar {

namespace {

// The check or icon column at the reading edge, as the platform styles reserve it.
constexpr int LeastIconColumn = 20;
constexpr int TextGap = 6;

}  // namespace

void TArMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  const bool rightToLeft = item != nullptr && item->direction == Qt::RightToLeft &&
                           item->menuItemType != QStyleOptionMenuItem::Separator &&
                           !item->text.isEmpty();
  if (element != CE_MenuItem || !rightToLeft) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // The platform draws the item with its shortcut only; the words follow at the right.
  const int tab = item->text.indexOf(QLatin1Char('\t'));
  const QString words = tab < 0 ? item->text : item->text.left(tab);
  QStyleOptionMenuItem shortcutOnly(*item);
  // The shortcut keeps its leading tab so the base style still sets it in its column; with no tab
  // the base style gets no text at all.
  shortcutOnly.text = tab < 0 ? QString() : item->text.mid(tab);
  QProxyStyle::drawControl(element, &shortcutOnly, painter, widget);

  // Keeps the words clear of the icon column: with an icon width of 16 the column is 26, which
  // trims 13 pixels on the left and 26 on the right.
  const int column = std::max(item->maxIconWidth, LeastIconColumn) + TextGap;
  const QRect area = item->rect.adjusted(column / 2, 0, -column, 0);
  const bool selected = (item->state & State_Selected) != 0;
  const bool enabled = (item->state & State_Enabled) != 0;
  painter->save();
  painter->setFont(item->font);
  painter->setPen(item->palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                      selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawText(
      area, Qt::AlignRight | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, words);
  painter->restore();
}

}  // namespace zelvar
