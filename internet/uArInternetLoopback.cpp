/*
 * Builds the socket factories the simulator's table uses to run one master and its clients over a
 * real relay in one process. InternetSettings supplies the servers, a fresh secret and two time
 * limits.
 */
#include "internet/uArInternetLoopback.h"

#include <memory>

#include "internet/uArGameCode.h"
#include "internet/uArInternetClientSocket.h"
#include "internet/uArInternetServerSocket.h"

namespace zelvar::sim {

TSimLanSockets InternetSockets(const TArInternetSettings& master,
                               std::vector<TArInternetSettings> clients) {
  EnsureEventLoop();
  TSimLanSockets sockets;
  sockets.Server = [master] { return std::make_unique<TArInternetServerSocket>(master); };
  auto next = std::make_shared<std::size_t>(0);
  sockets.Client = [clients = std::move(clients), next] {
    // The counter is shared by every copy of this factory, so with three client settings the
    // fourth client made gets index 3 % 3 = 0 again.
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
