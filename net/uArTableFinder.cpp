#include "net/uArTableFinder.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>

#include "protocol/uAcgCodePage.h"

namespace zelvar {

namespace {

// A datagram longer than this is no notice of ours.
constexpr qint64 MaxNotice = 2048;
constexpr int HighestPort = 65535;

QString SenderAddress(const QHostAddress& sender) {
  // A master on this machine reached over IPv4 shows as a mapped IPv6 address.
  bool mapped = false;
  const quint32 ipv4 = sender.toIPv4Address(&mapped);
  return mapped ? QHostAddress(ipv4).toString() : sender.toString();
}

}  // namespace

TArTableFinder::TArTableFinder(int port, int lastsMs)
    : FPort(port), FLasts(lastsMs), FSocket(new QUdpSocket), FExpiry(new QTimer(FSocket.get())) {
  QObject::connect(FSocket.get(), &QUdpSocket::readyRead, FSocket.get(), [this] { Read(); });
  QObject::connect(FExpiry, &QTimer::timeout, FSocket.get(), [this] { Forget(); });
}

TArTableFinder::~TArTableFinder() { FSocket->close(); }

bool TArTableFinder::Listen() {
  if (FPort < 1 || FPort > HighestPort) return false;
  // Another program looking for tables on this machine hears them too.
  const bool bound = FSocket->bind(QHostAddress::AnyIPv4, static_cast<quint16>(FPort),
                                   QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
  if (bound) FExpiry->start(static_cast<int>(FLasts.count() / 4 + 1));
  return bound;
}

void TArTableFinder::Read() {
  bool changed = false;
  while (FSocket->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = FSocket->receiveDatagram(MaxNotice);
    const QByteArray& bytes = datagram.data();
    const auto notice =
        ReadTableNotice(FromWire({bytes.constData(), static_cast<std::size_t>(bytes.size())}));
    if (!notice) continue;
    const QString address = SenderAddress(datagram.senderAddress());
    // A table heard on loopback and on the network is one table: its network address wins.
    auto same = std::find_if(FTables.begin(), FTables.end(), [&](const TArTableSeen& seen) {
      if (seen.Notice.Port != notice->Port) return false;
      return notice->Host.empty() ? seen.Address == address : seen.Notice.Host == notice->Host;
    });
    const auto now = std::chrono::steady_clock::now();
    if (same == FTables.end()) {
      FTables.push_back({address, *notice, now});
      changed = true;
      continue;
    }
    const bool loopback = datagram.senderAddress().isLoopback();
    if (!(same->Notice == *notice) || (!loopback && same->Address != address)) changed = true;
    same->Notice = *notice;
    if (!loopback) same->Address = address;
    same->Heard = now;
  }
  if (changed && OnChanged) OnChanged();
}

void TArTableFinder::Forget() {
  const auto before = std::chrono::steady_clock::now() - FLasts;
  const auto gone =
      std::erase_if(FTables, [before](const TArTableSeen& seen) { return seen.Heard < before; });
  if (gone != 0 && OnChanged) OnChanged();
}

}  // namespace zelvar
