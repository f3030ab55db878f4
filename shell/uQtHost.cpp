#include "shell/uQtHost.h"

#include <QDateTime>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QUuid>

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

void TQtHost::ShowAcgMessage(const std::string& text, bool) {
  QMessageBox::information(FWindow, QString(), QString::fromStdString(text));
}

void TQtHost::ShowWarning(const std::string& suitName, bool) {
  QMessageBox::warning(FWindow, QString(), QString::fromStdString(suitName));
}

void TQtHost::ShowWinner(const std::string& text, bool, const std::function<void()>&) {
  QMessageBox::information(FWindow, QString(), QString::fromStdString(text));
}

}  // namespace zelvar
