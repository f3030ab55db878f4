/*
 * Starts nats-server child processes on the loopback address for tests and waits until they
 * answer. FreePorts asks the kernel for distinct free ports. TNatsServer forks and execs the
 * server with its client port, optional cluster port, routes and extra options, then polls Answers
 * until the INFO greeting arrives. Kill sends SIGKILL and reaps the child, and Start can run it
 * again on the same ports. TNatsCluster starts three servers, each routed to the other two, and
 * returns only once Crosses carries a message over every ordered pair.
 */
#include "NatsServers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <nats/nats.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace zelvar::test {

namespace {

// Bounds a single server's start and, separately, the forming of the cluster's routes; each counts
// from its own start.
constexpr auto ReadyLimit = std::chrono::seconds(15);

std::string LocalUrl(int port) { return "nats://127.0.0.1:" + std::to_string(port); }

// Whether the server takes connections: it greets each with its INFO line, before any TLS.
bool Answers(int port) {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  // Exactly four bytes: MSG_WAITALL waits for all of them or for the one-second receive timeout,
  // so a port that accepts but stays silent counts as down instead of blocking the poll.
  char greeting[4] = {};
  const timeval wait{1, 0};
  setsockopt(probe, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  const bool up = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                  recv(probe, greeting, sizeof greeting, MSG_WAITALL) == sizeof greeting &&
                  std::string_view(greeting, sizeof greeting) == "INFO";
  close(probe);
  return up;
}

}  // namespace

std::vector<int> FreePorts(int count) {
  // Every probe stays bound until all are found, so no port comes twice.
  std::vector<int> probes;
  std::vector<int> ports;
  for (int n = 0; n < count; ++n) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks bind for any free port; getsockname then reads back the one the kernel
    // chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (probe < 0 || bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("no free port");
    probes.push_back(probe);
    ports.push_back(ntohs(address.sin_port));
  }
  // The ports are free again once returned, so whoever uses them must bind before another process
  // does.
  for (const int probe : probes) close(probe);
  return ports;
}

// The client port is drawn here, while the cluster port comes from the caller so that peers can
// name it in their routes beforehand; the constructor returns only once the server answers.
TNatsServer::TNatsServer(int clusterPort, std::vector<int> routes, std::vector<std::string> options)
    : FPort(FreePort()),
      FClusterPort(clusterPort),
      FRoutes(std::move(routes)),
      FOptions(std::move(options)) {
  FUrl = LocalUrl(FPort);
  Start();
}

TNatsServer::~TNatsServer() { Kill(); }

void TNatsServer::Start() {
  // Start reuses FPort, FClusterPort and FRoutes, so after a restart FUrl still reaches the
  // server.
  if (Running()) return;
  std::vector<std::string> args = {ZELVAR_NATS_SERVER, "-a", "127.0.0.1", "-p",
                                   std::to_string(FPort)};
  if (FClusterPort != 0) {
    args.insert(args.end(), {"--cluster_name", "zelvar-test", "--cluster", LocalUrl(FClusterPort)});
    std::string routes;
    for (const int route : FRoutes) routes += (routes.empty() ? "" : ",") + LocalUrl(route);
    if (!routes.empty()) args.insert(args.end(), {"--routes", routes});
  }
  args.insert(args.end(), FOptions.begin(), FOptions.end());
  // argv points into the strings of args, which the child's copy of memory still holds at execv.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  FPid = fork();
  if (FPid < 0) throw std::runtime_error("cannot start " + args[0]);
  if (FPid == 0) {
    // The server dies with the test even when the test crashes before its teardown.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal would ever come; the child's
    // parent has then changed, so it quits.
    if (getppid() != parent) _exit(1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the atexit handlers the child inherited.
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + ReadyLimit;
  while (!Answers(FPort)) {
    if (std::chrono::steady_clock::now() > deadline) {
      // A throw from the constructor skips the destructor, so the child must be killed here or it
      // would outlive the test.
      Kill();
      throw std::runtime_error("nats-server did not start at " + FUrl);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void TNatsServer::Kill() {
  if (!Running()) return;
  kill(FPid, SIGKILL);
  // Reaping the child ensures that it has exited before FPid goes back to -1, so Kill and the
  // destructor may both run.
  waitpid(FPid, nullptr, 0);
  FPid = -1;
}

bool Crosses(const std::string& from, const std::string& to) {
  natsConnection* sender = nullptr;
  natsConnection* receiver = nullptr;
  natsSubscription* probe = nullptr;
  bool crossed = false;
  if (natsConnection_ConnectTo(&sender, from.c_str()) == NATS_OK &&
      natsConnection_ConnectTo(&receiver, to.c_str()) == NATS_OK &&
      natsConnection_SubscribeSync(&probe, receiver, "probe") == NATS_OK &&
      natsConnection_Flush(receiver) == NATS_OK) {
    natsConnection_PublishString(sender, "probe", "x");
    natsConnection_Flush(sender);
    natsMsg* message = nullptr;
    crossed = natsSubscription_NextMsg(&message, probe, 200) == NATS_OK;
    natsMsg_Destroy(message);
  }
  natsSubscription_Destroy(probe);
  natsConnection_Destroy(receiver);
  natsConnection_Destroy(sender);
  return crossed;
}

TNatsCluster::TNatsCluster() {
  // Drawn in one call so that the three cluster ports differ.
  const std::vector<int> clusterPorts = FreePorts(3);
  for (int n = 0; n < 3; ++n) {
    std::vector<int> routes;
    for (int other = 0; other < 3; ++other) {
      if (other != n) routes.push_back(clusterPorts[other]);
    }
    FNodes.push_back(std::make_unique<TNatsServer>(clusterPorts[n], routes));
  }
  const auto deadline = std::chrono::steady_clock::now() + ReadyLimit;
  for (int from = 0; from < 3; ++from) {
    for (int to = 0; to < 3; ++to) {
      // All six ordered pairs must cross; early tries fail while routes are still forming, and
      // each try waits up to 200 ms for the message.
      while (from != to && !Crosses(Node(from).Url(), Node(to).Url())) {
        if (std::chrono::steady_clock::now() > deadline)
          throw std::runtime_error("the cluster's routes did not form");
      }
    }
  }
}

std::vector<std::string> TNatsCluster::UrlsFrom(int n) const {
  std::vector<std::string> urls;
  // For n = 1 this gives nodes 1, 2, 0, so the node's own server comes first and the others follow
  // in turn.
  for (int k = 0; k < 3; ++k) urls.push_back(FNodes[(n + k) % 3]->Url());
  return urls;
}

}  // namespace zelvar::test
