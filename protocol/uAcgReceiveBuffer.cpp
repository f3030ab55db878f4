#include "protocol/uAcgReceiveBuffer.h"

#include <algorithm>

#include "core/uAcgSockets.h"

namespace zelvar {

namespace {

// The first place a mark could start that ends in bytes appended at appendedAt: it may have
// begun in the bytes before them.
std::size_t SearchFrom(std::size_t appendedAt, std::size_t front, std::string_view mark) {
  const std::size_t overlap = mark.size() - 1;
  return std::max(front, appendedAt > overlap ? appendedAt - overlap : 0);
}

}  // namespace

bool TAcgReceiveBuffer::Append(std::string_view bytes) {
  const std::weak_ptr<bool> alive = FAlive;
  const std::size_t appendedAt = FText.size();
  FText.append(bytes);
  if (!DropThroughClearMarker(appendedAt)) return true;
  // Re-entered from a handler: the loop below us hands these out, in order.
  if (!FProcessing) return true;
  FProcessing = false;
  std::string message;
  while (TakeMessage(message)) {
    if (OnMessage) OnMessage(message);
    if (alive.expired()) return true;
  }
  FProcessing = true;
  Compact();
  return FText.size() <= MaxPendingText;
}

void TAcgReceiveBuffer::Reset() {
  FText.clear();
  FFront = 0;
  FScan = 0;
}

bool TAcgReceiveBuffer::DropThroughClearMarker(std::size_t appendedAt) {
  const std::size_t from = SearchFrom(appendedAt, FFront, ClearMarker);
  const std::size_t at = std::string_view(FText).substr(from).rfind(ClearMarker);
  if (at == std::string_view::npos) return true;
  FFront = FScan = from + at + ClearMarker.size();
  if (!OnClear) return true;
  const std::weak_ptr<bool> alive = FAlive;
  OnClear();
  return !alive.expired();
}

bool TAcgReceiveBuffer::TakeMessage(std::string& message) {
  const std::size_t at = FText.find(MessageDelimiter, FScan);
  if (at == std::string::npos) {
    FScan = SearchFrom(FText.size(), FFront, MessageDelimiter);
    return false;
  }
  message.assign(FText, FFront, at - FFront);
  FFront = FScan = at + MessageDelimiter.size();
  return true;
}

void TAcgReceiveBuffer::Compact() {
  FText.erase(0, FFront);
  FScan -= FFront;
  FFront = 0;
}

}  // namespace zelvar
