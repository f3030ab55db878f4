// An edit field with its caption on a label above it.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace zelvar {

class TArLabelEdit : public QWidget {
  Q_OBJECT

 public:
  explicit TArLabelEdit(const QString& caption = QString(), QWidget* parent = nullptr);

  QLabel* EditLabel() const { return FLabel; }
  QLineEdit* Edit() const { return FEdit; }

  QString Caption() const;
  void SetCaption(const QString& caption);
  QString Text() const;
  void SetText(const QString& text);

 private:
  QLabel* FLabel;
  QLineEdit* FEdit;
};

}  // namespace zelvar
