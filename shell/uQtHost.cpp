#include "shell/uQtHost.h"

#include <QDateTime>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QUuid>

#include "core/uAcgMessage.h"
#include "core/uWarning.h"
#include "core/uWinner.h"

namespace zelvar {

void TQtHost::Pause(int milliseconds) {
  // The game waits by handling input, timers and sockets until the time is up.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

TAcgDateTime TQtHost::LocalNow() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

std::string TQtHost::NewGuidText() {
  return QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
}

void TQtHost::ShowErrorBox(const std::string& text) {
  QMessageBox::critical(FWindow, FWindow ? FWindow->windowTitle() : QString(),
                        QString::fromStdString(text));
}

void TQtHost::ShowAcgMessage(const std::string& text, bool arabic) {
  ShowAcgMessageDialog(QString::fromStdString(text), arabic, FWindow);
}

void TQtHost::ShowWarning(const std::string& suitName, bool arabic) {
  ShowWarningDialog(QString::fromStdString(suitName), arabic, FWindow);
}

void TQtHost::ShowWinner(const std::string& text, bool arabic,
                         const std::function<void()>& onStatistics) {
  ShowWinnerDialog(QString::fromStdString(text), arabic, onStatistics, FWindow);
}

}  // namespace zelvar
