// One connection to the relay through libnats, subscribed to one subject. libnats calls the
// handlers on its own threads; they must hand whatever concerns Qt objects to the event loop.
// Once the link is destroyed no handler runs again, even one libnats had already started on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "internet/uArInternetSettings.h"

struct __natsConnection;
struct __natsSubscription;

namespace zelvar {

// Publishes at once on the link a handler was called for.
using TArPublish = std::function<void(const std::string& subject, std::string_view data)>;

class TArNatsLink {
 public:
  struct THandlers {
    // One message on the subject; publish answers on the same link.
    std::function<void(std::string_view data, const TArPublish& publish)> Message;
    // The link came up (again), or went down while libnats tries the servers.
    std::function<void(bool up)> Link;
  };

  // Connects and subscribes. In the foreground the call returns once the first round of the
  // server list is tried, and fails when none answered; in the background it tries the list
  // once, then keeps trying on libnats' thread and reports Link(true) when it is up. Nothing,
  // with the reason, when the settings or the connection fail.
  static std::unique_ptr<TArNatsLink> Start(const TArInternetSettings& settings,
                                            const std::string& subject, THandlers handlers,
                                            bool background, std::string& problem);
  ~TArNatsLink();
  TArNatsLink(const TArNatsLink&) = delete;
  TArNatsLink& operator=(const TArNatsLink&) = delete;

  // From any thread. While the link is down libnats keeps what is published and sends it when
  // it is back.
  bool Publish(const std::string& subject, std::string_view data);
  // Messages libnats itself dropped because the handlers fell behind.
  std::int64_t Overrun() const;

  // What libnats' callbacks reach; it outlives the link until the last of them.
  struct TShared;

 private:
  TArNatsLink() = default;

  std::shared_ptr<TShared> FShared;
  __natsConnection* FConnection = nullptr;
  __natsSubscription* FSubscription = nullptr;
};

}  // namespace zelvar
