#include "internet/uArNatsLink.h"

#include <nats/nats.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace zelvar {

namespace {

// How long one server may take to accept a connection.
constexpr int ConnectAttemptMs = 2000;
// Messages and bytes libnats may hold for a subscription before it drops (a flood, not a game).
constexpr int PendingMessages = 8192;
constexpr int PendingBytes = 32 << 20;

}  // namespace

// What the libnats threads reach. Each closure handed to libnats owns a reference, released by
// the last callback libnats makes with it.
struct TArNatsLink::TShared {
  std::mutex Mutex;
  bool Closed = false;
  THandlers Handlers;
};

namespace {

using TKeep = std::shared_ptr<TArNatsLink::TShared>;

TArNatsLink::TShared& SharedOf(void* closure) { return **static_cast<TKeep*>(closure); }

void OnMessage(natsConnection* connection, natsSubscription*, natsMsg* message, void* closure) {
  auto& shared = SharedOf(closure);
  {
    // Held while the handler publishes too: the connection cannot be destroyed meanwhile.
    const std::lock_guard lock(shared.Mutex);
    if (!shared.Closed && shared.Handlers.Message) {
      const TArPublish publish = [connection](const std::string& subject, std::string_view data) {
        natsConnection_Publish(connection, subject.c_str(), data.data(),
                               static_cast<int>(data.size()));
      };
      const auto length = static_cast<std::size_t>(natsMsg_GetDataLength(message));
      shared.Handlers.Message(std::string_view(natsMsg_GetData(message), length), publish);
    }
  }
  natsMsg_Destroy(message);
}

void ReportLink(void* closure, bool up) {
  auto& shared = SharedOf(closure);
  const std::lock_guard lock(shared.Mutex);
  if (!shared.Closed && shared.Handlers.Link) shared.Handlers.Link(up);
}

void OnUp(natsConnection*, void* closure) { ReportLink(closure, true); }
void OnDown(natsConnection*, void* closure) { ReportLink(closure, false); }
// The last callback of a connection, and of a subscription.
void OnClosed(natsConnection*, void* closure) { delete static_cast<TKeep*>(closure); }
void OnComplete(void* closure) { delete static_cast<TKeep*>(closure); }

struct TOptions {
  natsOptions* Options = nullptr;
  ~TOptions() { natsOptions_Destroy(Options); }
};

std::string Failure(const char* what, natsStatus status) {
  return std::string(what) + ": " + natsStatus_GetText(status);
}

// The options for the settings; the reason in problem when they cannot be made.
natsStatus MakeOptions(const TArInternetSettings& settings, TOptions& made, void* closure,
                       bool background) {
  natsStatus s = natsOptions_Create(&made.Options);
  natsOptions* o = made.Options;
  std::vector<const char*> servers;
  for (const std::string& url : settings.Servers) servers.push_back(url.c_str());
  if (s == NATS_OK) s = natsOptions_SetServers(o, servers.data(), static_cast<int>(servers.size()));
  // The servers are tried in the order given, and only they: an address a cluster gossips may
  // not be reachable from here, nor carry the certificate's name.
  if (s == NATS_OK) s = natsOptions_SetNoRandomize(o, true);
  if (s == NATS_OK) s = natsOptions_SetIgnoreDiscoveredServers(o, true);
  if (s == NATS_OK) s = natsOptions_SetTimeout(o, ConnectAttemptMs);
  if (s == NATS_OK) s = natsOptions_SetMaxReconnect(o, -1);
  if (s == NATS_OK) s = natsOptions_SetReconnectWait(o, settings.ReconnectWaitMs);
  // Players of a server that went away do not all knock on the next at the same moment.
  const int jitter = std::max(1, settings.ReconnectWaitMs / 2);
  if (s == NATS_OK) s = natsOptions_SetReconnectJitter(o, jitter, jitter);
  // A link that died without closing is noticed within a few heartbeats.
  if (s == NATS_OK) s = natsOptions_SetPingInterval(o, std::max(1000, settings.HeartbeatMs));
  if (s == NATS_OK) s = natsOptions_SetMaxPingsOut(o, 2);
  // One delivery thread for every link of the process; the handlers only open and post.
  if (s == NATS_OK) s = natsOptions_UseGlobalMessageDelivery(o, true);
  if (s == NATS_OK) s = natsOptions_SetDisconnectedCB(o, OnDown, closure);
  if (s == NATS_OK) s = natsOptions_SetReconnectedCB(o, OnUp, closure);
  if (s == NATS_OK) s = natsOptions_SetClosedCB(o, OnClosed, closure);
  if (s == NATS_OK && background) s = natsOptions_SetRetryOnFailedConnect(o, true, OnUp, closure);
  if (s == NATS_OK && IsTlsUrl(settings.Servers.front())) {
    // The chain is checked against the system's certificates (and the CA file), the name
    // against the URL's host.
    s = natsOptions_SetSecure(o, true);
    if (s == NATS_OK && !settings.CaFile.empty())
      s = natsOptions_LoadCATrustedCertificates(o, settings.CaFile.c_str());
    if (s == NATS_OK)
      s = natsOptions_SetExpectedHostname(o, UrlHost(settings.Servers.front()).c_str());
  }
  return s;
}

}  // namespace

std::unique_ptr<TArNatsLink> TArNatsLink::Start(const TArInternetSettings& settings,
                                                const std::string& subject, THandlers handlers,
                                                bool background, std::string& problem) {
  problem = SettingsProblem(settings);
  if (!problem.empty()) return nullptr;
  std::unique_ptr<TArNatsLink> link(new TArNatsLink);
  link->FShared = std::make_shared<TShared>();
  link->FShared->Handlers = std::move(handlers);
  auto* connectionKeep = new TKeep(link->FShared);
  TOptions options;
  natsStatus s = MakeOptions(settings, options, connectionKeep, background);
  if (s != NATS_OK) {
    delete connectionKeep;
    problem = Failure("the relay's options", s);
    return nullptr;
  }
  s = natsConnection_Connect(&link->FConnection, options.Options);
  if (s != NATS_OK && s != NATS_NOT_YET_CONNECTED) {
    // No connection was made, so libnats will never close one with this closure.
    delete connectionKeep;
    link->FConnection = nullptr;
    problem = Failure("no relay server answered", s);
    return nullptr;
  }
  // From here the destructor closes the connection, and the closed callback frees its closure.
  auto* subscriptionKeep = new TKeep(link->FShared);
  s = natsConnection_Subscribe(&link->FSubscription, link->FConnection, subject.c_str(), OnMessage,
                               subscriptionKeep);
  if (s == NATS_OK)
    s = natsSubscription_SetOnCompleteCB(link->FSubscription, OnComplete, subscriptionKeep);
  if (s != NATS_OK) {
    if (link->FSubscription == nullptr) delete subscriptionKeep;
    problem = Failure("the relay refused the subscription", s);
    return nullptr;
  }
  natsSubscription_SetPendingLimits(link->FSubscription, PendingMessages, PendingBytes);
  return link;
}

TArNatsLink::~TArNatsLink() {
  if (FShared) {
    // Waits for a handler under way; none does anything after this.
    const std::lock_guard lock(FShared->Mutex);
    FShared->Closed = true;
  }
  if (FSubscription) {
    natsSubscription_Unsubscribe(FSubscription);
    natsSubscription_Destroy(FSubscription);
  }
  // Sends what is still queued (a goodbye) before it closes.
  natsConnection_Destroy(FConnection);
}

bool TArNatsLink::Publish(const std::string& subject, std::string_view data) {
  return natsConnection_Publish(FConnection, subject.c_str(), data.data(),
                                static_cast<int>(data.size())) == NATS_OK;
}

std::int64_t TArNatsLink::Overrun() const {
  int64_t dropped = 0;
  if (FSubscription) natsSubscription_GetDropped(FSubscription, &dropped);
  return dropped;
}

}  // namespace zelvar
