// The relay's settings as the shell keeps them.
#include <gtest/gtest.h>

#include "internet/uArGameCode.h"
#include "internet/uArInternetSettings.h"

namespace zelvar {
namespace {

// Entries split on commas, semicolons and blanks. Only the scheme is lowercased, so host "B" stays
// as it is. Anything without a nats or tls scheme and a host is dropped, and an empty setting
// gives an empty list.
TEST(InternetSettings, TheServerSettingIsAListOfNatsAndTlsUrls) {
  struct TCase {
    const char* Setting;
    std::vector<std::string> Urls;
  };
  const TCase cases[] = {
      {"nats://a.example:4222", {"nats://a.example:4222"}},
      {" nats://a:1, nats://b:2 tls://c ;nats://d",
       {"nats://a:1", "nats://b:2", "tls://c", "nats://d"}},
      {"NATS://a TLS://B", {"nats://a", "tls://B"}},
      {"a.example:4222, http://b, nats://, ws://c", {}},
      {"", {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(ServerList(c.Setting), c.Urls) << c.Setting;
}

TEST(InternetSettings, SettingsThatCannotWorkAreNamed) {
  struct TCase {
    std::vector<std::string> Servers;
    std::string Secret;
    bool Works;
  };
  // One good secret is shared, so each failing case differs from a working one in a single field.
  const std::string secret = NewSecret();
  const TCase cases[] = {
      {{"nats://a", "nats://b"}, secret, true},
      {{"tls://relay.example:4222", "tls://relay.example:4223"}, secret, true},
      {{}, secret, false},
      {{"nats://a"}, "", false},
      {{"nats://a"}, "not hex", false},
      {{"tls://a", "nats://b"}, secret, false},  // TLS to every server or to none
      {{"tls://a", "tls://b"}, secret, false},   // one name for the certificate
  };
  for (const TCase& c : cases) {
    TArInternetSettings settings;
    settings.Servers = c.Servers;
    settings.Secret = c.Secret;
    // An empty problem text means the settings can work.
    EXPECT_EQ(SettingsProblem(settings).empty(), c.Works)
        << (c.Servers.empty() ? "" : c.Servers.front()) << " " << SettingsProblem(settings);
  }
  // UrlHost strips the scheme, user info, port and IPv6 brackets, leaving only the host.
  EXPECT_EQ(UrlHost("tls://user:pw@relay.example:4222"), "relay.example");
  EXPECT_EQ(UrlHost("nats://[::1]:4222"), "::1");
}

}  // namespace
}  // namespace zelvar
