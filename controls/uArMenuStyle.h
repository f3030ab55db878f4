// Menus that read from the right in Arabic: the platform styles set a right-to-left menu item's
// text flush against its shortcut, so the item's words are drawn again at the reading edge.
#pragma once

#include <QProxyStyle>

namespace zelvar {

class TArMenuStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace zelvar
