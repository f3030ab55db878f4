// The relay behind TLS: its certificate must come from an authority the player trusts (the
// system's, or the CA file of the settings) and name the host the player connects to. The test's
// authority and certificates, good for a century, are in tls/.
#include <gtest/gtest.h>

#include "NatsServers.h"
#include "RelayFixtures.h"
#include "internet/uArInternetClientSocket.h"
#include "internet/uArInternetServerSocket.h"

namespace zelvar {
namespace {

TEST(RelayTls, OnlyACertificateFromATrustedAuthorityForTheHostNameIsAccepted) {
  struct TCase {
    const char* What;
    const char* Certificate;
    bool CaFile;
    bool Joins;
  };
  const TCase cases[] = {
      {"the CA file's authority, for localhost", "localhost", true, true},
      {"an authority the system does not know", "localhost", false, false},
      {"the CA file's authority, for another host", "elsewhere", true, false},
  };
  const std::string folder = ZELVAR_TEST_TLS;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    test::TNatsServer server(0, {},
                             {"--tls", "--tlscert", folder + "/" + c.Certificate + ".pem",
                              "--tlskey", folder + "/" + c.Certificate + ".key"});
    const std::string url = "tls://localhost:" + std::to_string(server.Port());
    TArInternetSettings settings = test::RelaySettings({url});
    settings.ConnectTimeoutMs = 1500;
    if (c.CaFile) settings.CaFile = folder + "/ca.pem";
    TArInternetServerSocket master(settings);
    EXPECT_EQ(master.Open(0), c.Joins) << master.Problem();

    settings.Secret = NewSecret();
    TArInternetClientSocket client(settings);
    bool connected = false;
    std::vector<TAcgSocketError> errors;
    client.OnConnect = [&connected] { connected = true; };
    client.OnError = [&errors](TAcgSocketError e) { errors.push_back(e); };
    client.Open(master.LocalAddress(), 0);
    test::PumpUntil([&] { return connected || !errors.empty(); });
    EXPECT_EQ(connected, c.Joins);
    if (!c.Joins) {
      EXPECT_EQ(errors, std::vector<TAcgSocketError>{TAcgSocketError::TimedOut});
    }
  }
}

}  // namespace
}  // namespace zelvar
