// What a client has read from the master and not handled yet. The master ends each message with
// the delimiter and may send the clear marker at any time: whatever arrived before the marker is
// then stale and never handed out.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zelvar {

class TAcgReceiveBuffer {
 public:
  TAcgReceiveBuffer() = default;
  TAcgReceiveBuffer(const TAcgReceiveBuffer&) = delete;
  TAcgReceiveBuffer& operator=(const TAcgReceiveBuffer&) = delete;

  std::function<void()> OnClear;
  // One whole message, its delimiter removed, in the bytes it arrived as.
  std::function<void(std::string_view text)> OnMessage;

  // Takes one read's bytes and hands out every whole message, in order. A handler may append
  // more (its messages then follow from the loop already running) and may destroy the buffer.
  // False when more than MaxPendingText bytes wait without ending a message: the master is not
  // playing and the caller disconnects.
  bool Append(std::string_view bytes);
  // Forgets everything not handed out yet; a loop that is running hands out nothing more of it.
  void Reset();
  std::string_view Pending() const { return std::string_view(FText).substr(FFront); }

 private:
  // False when OnClear destroyed the buffer.
  bool DropThroughClearMarker(std::size_t appendedAt);
  bool TakeMessage(std::string& message);
  void Compact();

  std::string FText;
  std::size_t FFront = 0;  // bytes already handed out or dropped
  std::size_t FScan = 0;   // no delimiter starts in [FFront, FScan)
  bool FProcessing = true;
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace zelvar
