// Listens for the notices masters send round the local network and keeps the tables heard of
// lately: what the join dialog lists.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "net/uArDeleteLater.h"
#include "protocol/uAcgTableNotice.h"

class QTimer;
class QUdpSocket;

namespace zelvar {

struct TArTableSeen {
  QString Address;  // where the notice came from: what a join connects to
  TAcgTableNotice Notice;
  std::chrono::steady_clock::time_point Heard;
};

class TArTableFinder {
 public:
  explicit TArTableFinder(int port = DiscoveryPort, int lastsMs = NoticeLastsMs);
  ~TArTableFinder();
  TArTableFinder(const TArTableFinder&) = delete;
  TArTableFinder& operator=(const TArTableFinder&) = delete;

  // Raised when a table comes, changes or goes.
  std::function<void()> OnChanged;

  // False when the port cannot be listened on; the address can still be typed.
  bool Listen();
  // In the order first heard.
  const std::vector<TArTableSeen>& Tables() const { return FTables; }

 private:
  void Read();
  void Forget();

  int FPort;
  std::chrono::milliseconds FLasts;
  std::unique_ptr<QUdpSocket, TDeleteLater> FSocket;
  QTimer* FExpiry;  // a child of the socket
  std::vector<TArTableSeen> FTables;
};

}  // namespace zelvar
