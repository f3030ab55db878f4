#include "internet/uArInternetLoopback.h"

#include <QCoreApplication>
#include <memory>

#include "internet/uArGameCode.h"
#include "internet/uArInternetClientSocket.h"
#include "internet/uArInternetServerSocket.h"

namespace zelvar::sim {

namespace {

void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "zelvar-sim";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

}  // namespace

TSimLanSockets InternetSockets(const TArInternetSettings& master,
                               std::vector<TArInternetSettings> clients) {
  EnsureApplication();
  TSimLanSockets sockets;
  sockets.Server = [master] { return std::make_unique<TArInternetServerSocket>(master); };
  auto next = std::make_shared<std::size_t>(0);
  sockets.Client = [clients = std::move(clients), next] {
    const TArInternetSettings& settings = clients[(*next)++ % clients.size()];
    return std::make_unique<TArInternetClientSocket>(settings);
  };
  if (const auto key = PublicKeyOf(master.Secret)) sockets.Address = GameCodeOf(*key);
  return sockets;
}

TArInternetSettings InternetSettings(std::vector<std::string> servers, int heartbeatMs,
                                     int silenceLimitMs) {
  TArInternetSettings settings;
  settings.Servers = std::move(servers);
  settings.Secret = NewSecret();
  settings.HeartbeatMs = heartbeatMs;
  settings.SilenceLimitMs = silenceLimitMs;
  return settings;
}

}  // namespace zelvar::sim
