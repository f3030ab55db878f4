// The processor window: the manager's log, so a person can follow every step and every rule a
// computer player used. It does not block the game; several may be open at once, each a copy of
// the log as it stood when it was opened.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QTabWidget;

namespace zelvar {

class TAcgManager;

class TfrmProcessor : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmProcessor(QWidget* parent = nullptr);

  // Each opens a new window without waiting; it destroys itself when closed, or with its parent.
  // ShowLog: the whole log beside the lines the computer players marked important. ShowSent: the
  // last state text sent to the remote players beside its difference text.
  static TfrmProcessor* ShowLog(QWidget* parent, const TAcgManager& manager);
  static TfrmProcessor* ShowSent(QWidget* parent, const TAcgManager& manager);

  // Both memos are emptied before they are filled.
  void FillFromLog(const TAcgManager& manager);
  void FillFromSent(const TAcgManager& manager);

  QTabWidget* PageControl;
  QPlainTextEdit* ProcessorComputerMemo;
  QPlainTextEdit* ProcessorAllMemo;
};

}  // namespace zelvar
