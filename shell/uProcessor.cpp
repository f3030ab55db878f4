/*
 * Builds a top-level window with two read-only, non-wrapping text tabs and fills them once from a
 * manager. The fill is either the full and computer logs, or a master's last sent state text and
 * its difference text. Each Show function creates a window, fills it and shows it without
 * blocking, and the window deletes itself when closed.
 */
#include "shell/uProcessor.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/uAcgManager.h"
#include "protocol/uAcgMasterRole.h"

namespace zelvar {

namespace {

constexpr QSize WindowSize{884, 562};

QPlainTextEdit* Memo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

// Decodes each log line as UTF-8 and joins the lines with newlines. An empty log gives an empty
// text.
QString Lines(const TAcgLog& lines) {
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string_view line : lines) {
    text.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  }
  return text.join(QLatin1Char('\n'));
}

TfrmProcessor* Open(TfrmProcessor* window) {
  // Set before show, so closing the window frees it.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace

TfrmProcessor::TfrmProcessor(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmProcessor"));
  setWindowTitle(QStringLiteral("Processor"));
  resize(WindowSize);

  PageControl = new QTabWidget(this);
  ProcessorComputerMemo = Memo(PageControl);
  ProcessorAllMemo = Memo(PageControl);
  // The Computer tab comes first and is selected when the window opens.
  PageControl->addTab(ProcessorComputerMemo, QStringLiteral("     Computer     "));
  PageControl->addTab(ProcessorAllMemo, QStringLiteral("   Processor All     "));
  PageControl->setCurrentWidget(ProcessorComputerMemo);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PageControl);
}

TfrmProcessor* TfrmProcessor::ShowLog(QWidget* parent, const TAcgManager& manager) {
  auto* window = new TfrmProcessor(parent);
  window->FillFromLog(manager);
  return Open(window);
}

TfrmProcessor* TfrmProcessor::ShowSent(QWidget* parent, const TAcgManager& manager) {
  auto* window = new TfrmProcessor(parent);
  window->FillFromSent(manager);
  return Open(window);
}

void TfrmProcessor::FillFromLog(const TAcgManager& manager) {
  ProcessorAllMemo->setPlainText(Lines(manager.AllLog));
  ProcessorComputerMemo->setPlainText(Lines(manager.ComputerLog));
}

void TfrmProcessor::FillFromSent(const TAcgManager& manager) {
  // What a master sent; a table that never was one sent nothing.
  const TAcgMasterRole* master = MasterOf(manager);
  // Without a master role both tabs are set to empty text.
  ProcessorAllMemo->setPlainText(QString::fromStdString(master ? master->SentLog : ""));
  ProcessorComputerMemo->setPlainText(QString::fromStdString(master ? master->SentDiffLog : ""));
}

}  // namespace zelvar
