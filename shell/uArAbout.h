// Shows the about box with the product name and version read from our own executable.
#pragma once

class QWidget;

namespace zelvar {

class TArAbout {
 public:
  // Modal over parent; english picks the English note, short leaves its thank-you sentence out.
  static void ShowAboutBox(QWidget* parent, bool english, bool isShort = true);
};

}  // namespace zelvar
