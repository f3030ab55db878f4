// What the Internet sockets are told: the relay's servers, this side's key and the time limits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvar {

struct TArInternetSettings {
  std::vector<std::string> Servers;  // nats:// or tls:// URLs; one or a cluster's, tried in order
  std::string CaFile;                // empty: the system's certificates
  std::string Secret;                // this side's long-term secret (hex); never empty
  int HeartbeatMs = 5000;            // shorter in tests
  int SilenceLimitMs = 15000;        // a peer silent this long is gone
  int GiveUpMs = 120000;             // the client stops trying to come back
  int ConnectTimeoutMs = 10000;      // no master answering a new client within this: TimedOut
  int ReconnectWaitMs = 250;         // between rounds of the server list
};

// "a, b c" -> URLs, only nats:// and tls:// ones.
std::vector<std::string> ServerList(std::string_view setting);

// What is wrong with the settings, empty when nothing is: no server, a secret that is none, or
// TLS servers mixed with plain ones or under more than one host name (the certificate is
// checked against that name; a cluster behind TLS is reached through one name with several
// addresses).
std::string SettingsProblem(const TArInternetSettings& settings);

bool IsTlsUrl(std::string_view url);
// The host name of a URL, its port and any user taken off.
std::string UrlHost(std::string_view url);

}  // namespace zelvar
