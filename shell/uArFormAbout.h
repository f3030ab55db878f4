// The about box: product name and version on a coloured band, the maker's contact lines, a web
// address that opens the home page, and a note in English or Arabic.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zelvar {

struct TFileVersionInfo;

inline constexpr QSize AboutSize{552, 348};

class TfrmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmAbout(QWidget* parent = nullptr);

  // Which description is visible once shown.
  bool ShowEnglish = false;
  // A click on the web address; opens the maker's home page unless replaced.
  std::function<void()> OnWebClick;

  // Fills the band from a version record; short leaves the thank-you sentence out.
  void Prepare(const TFileVersionInfo& version, bool isShort);

  QLabel* AppNameLab = nullptr;
  QLabel* AppVersionLab = nullptr;
  QLabel* WebLab = nullptr;
  QPlainTextEdit* DescriptionEnglishMemo = nullptr;
  QPlainTextEdit* DescriptionArabicMemo = nullptr;
  QPushButton* CloseButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetWebColour(const QColor& colour);
};

// The two notes of the about box, with or without their thank-you sentence.
QString AboutDescriptionEnglish(bool isShort);
QString AboutDescriptionArabic(bool isShort);

}  // namespace zelvar
