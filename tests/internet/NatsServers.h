// nats-server processes of the test's own, on 127.0.0.1 at free ports: one alone, or three in
// a cluster. Each is killed when its owner goes, whatever the test did.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace zelvar::test {

// Ports nobody listens on at the moment, all different.
std::vector<int> FreePorts(int count);
inline int FreePort() { return FreePorts(1).front(); }

class TNatsServer {
 public:
  // routes: the cluster ports of the other nodes; clusterPort 0 for a server alone. options are
  // more of nats-server's command line (--tls ...).
  explicit TNatsServer(int clusterPort = 0, std::vector<int> routes = {},
                       std::vector<std::string> options = {});
  ~TNatsServer();
  TNatsServer(const TNatsServer&) = delete;
  TNatsServer& operator=(const TNatsServer&) = delete;

  // Starts it again on the same ports after Kill; waits until it takes connections.
  void Start();
  void Kill();
  bool Running() const { return FPid > 0; }
  const std::string& Url() const { return FUrl; }
  int Port() const { return FPort; }
  int ClusterPort() const { return FClusterPort; }
  pid_t Pid() const { return FPid; }

 private:
  int FPort;
  int FClusterPort;
  std::vector<int> FRoutes;
  std::vector<std::string> FOptions;
  std::string FUrl;
  pid_t FPid = -1;
};

// Three nodes routed to each other; ready once a message crosses between every two of them.
class TNatsCluster {
 public:
  TNatsCluster();
  TNatsServer& Node(int n) { return *FNodes[n]; }
  // The node's URL first, then the others'.
  std::vector<std::string> UrlsFrom(int n) const;

 private:
  std::vector<std::unique_ptr<TNatsServer>> FNodes;
};

// Whether a message published on one server reaches a subscriber on the other.
bool Crosses(const std::string& from, const std::string& to);

}  // namespace zelvar::test
