// The window's way to the Internet transport: the sockets of an Internet game and the game code,
// made from the settings. Nothing else of the shell needs to know the relay or the keys.
#pragma once

#include <QString>
#include <memory>

#include "core/uAcgSockets.h"

namespace zelvar {

struct TInternetLinkSettings {
  QString Servers;  // the InternetServer setting: one or several nats:// or tls:// addresses
  QString CaFile;   // empty: the system's certificates
  QString Key;      // this side's long-term secret: the host's or the player's
};

// The servers the setting names; none when it names no nats:// or tls:// address.
bool NamesRelay(const QString& servers);
// The code as the relay knows it, whatever the person typed round it; empty when it is none.
QString GameCodeOf(const QString& typed);
// A fresh long-term secret, kept in the settings.
QString NewInternetKey();
std::unique_ptr<TAcgServerSocket> NewInternetServer(const TInternetLinkSettings& settings);
std::unique_ptr<TAcgClientSocket> NewInternetClient(const TInternetLinkSettings& settings);

}  // namespace zelvar
