#include "internet/uArInternetSettings.h"

#include <algorithm>
#include <cctype>

#include "internet/uArGameCode.h"

namespace zelvar {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == wanted;
         });
}

}  // namespace

bool IsTlsUrl(std::string_view url) { return StartsWithNoCase(url, "tls://"); }

std::vector<std::string> ServerList(std::string_view setting) {
  std::vector<std::string> urls;
  std::size_t at = 0;
  while (at < setting.size()) {
    const auto isSeparator = [](char c) {
      return c == ',' || c == ';' || std::isspace(static_cast<unsigned char>(c));
    };
    while (at < setting.size() && isSeparator(setting[at])) ++at;
    std::size_t end = at;
    while (end < setting.size() && !isSeparator(setting[end])) ++end;
    const std::string_view url = setting.substr(at, end - at);
    const bool known = StartsWithNoCase(url, "nats://") || IsTlsUrl(url);
    if (known && !UrlHost(url).empty()) {
      // libnats reads the scheme in lower case only.
      std::string written(url);
      // The known prefix guarantees a colon, and the first one ends the scheme.
      const std::size_t scheme = written.find(':');
      std::transform(
          written.begin(), written.begin() + static_cast<long>(scheme), written.begin(),
          [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
      urls.push_back(std::move(written));
    }
    at = end;
  }
  return urls;
}

std::string UrlHost(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  std::string_view rest = url.substr(scheme + 3);
  rest = rest.substr(0, rest.find('/'));
  // rfind takes the last '@', so one inside the user part does not end the host early.
  if (const std::size_t user = rest.rfind('@'); user != std::string_view::npos)
    rest.remove_prefix(user + 1);
  if (!rest.empty() && rest.front() == '[') {
    const std::size_t close = rest.find(']');
    return close == std::string_view::npos ? std::string() : std::string(rest.substr(1, close - 1));
  }
  return std::string(rest.substr(0, rest.find(':')));
}

std::string SettingsProblem(const TArInternetSettings& settings) {
  if (settings.Servers.empty()) return "no relay server";
  if (!SecretKeyOf(settings.Secret)) return "the secret is not 64 hex digits";
  // The client library speaks TLS to every server of a connection or to none.
  const auto tls = std::count_if(settings.Servers.begin(), settings.Servers.end(),
                                 [](const std::string& url) { return IsTlsUrl(url); });
  // All plain servers need no further checks.
  if (tls == 0) return {};
  if (tls != static_cast<long>(settings.Servers.size())) return "nats:// and tls:// servers mixed";
  // Every host is compared with the first server's.
  const std::string host = UrlHost(settings.Servers.front());
  for (const std::string& url : settings.Servers) {
    if (UrlHost(url) != host) return "TLS servers under more than one host name";
  }
  return {};
}

}  // namespace zelvar
