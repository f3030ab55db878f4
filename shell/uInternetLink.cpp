/*
 * Converts the window's Qt settings into the transport's std::string settings and returns new
 * sockets, game codes and secrets from the Internet layer.
 */
#include "shell/uInternetLink.h"

#include "internet/uArGameCode.h"
#include "internet/uArInternetClientSocket.h"
#include "internet/uArInternetServerSocket.h"

namespace zelvar {

namespace {

TArInternetSettings SocketSettings(const TInternetLinkSettings& link) {
  TArInternetSettings settings;
  // toStdString encodes UTF-8.
  settings.Servers = ServerList(link.Servers.toStdString());
  settings.CaFile = link.CaFile.toStdString();
  // The link's Key becomes the socket's Secret.
  settings.Secret = link.Key.toStdString();
  return settings;
}

}  // namespace

bool NamesRelay(const QString& servers) { return !ServerList(servers.toStdString()).empty(); }

QString GameCodeOf(const QString& typed) {
  // Text with no recognised code yields an empty string rather than an empty optional.
  return QString::fromStdString(ParseGameCode(typed.toStdString()).value_or(std::string()));
}

QString NewInternetKey() { return QString::fromStdString(NewSecret()); }

std::unique_ptr<TAcgServerSocket> NewInternetServer(const TInternetLinkSettings& settings) {
  // Each call makes a new socket, owned by the caller.
  return std::make_unique<TArInternetServerSocket>(SocketSettings(settings));
}

std::unique_ptr<TAcgClientSocket> NewInternetClient(const TInternetLinkSettings& settings) {
  return std::make_unique<TArInternetClientSocket>(SocketSettings(settings));
}

}  // namespace zelvar
