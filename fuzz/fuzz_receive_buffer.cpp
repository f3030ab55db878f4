// The client's receive buffer fed the master's stream in random slices, some of them read while
// a message is being handled, against a plain model of what it must hand out: every whole
// message in order, nothing from before a clear marker that was not handed out already. The
// messages then reach a client's table, whose values must stay in range.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/uAcgSockets.h"
#include "fuzz/uFuzzTable.h"
#include "protocol/uAcgReceiveBuffer.h"

namespace zelvar::fuzz {
namespace {

// What the buffer must do, written the simplest way: the text not handed out yet, cut at the
// last clear marker whenever bytes arrive.
class TModel {
 public:
  int Clears = 0;
  void Append(std::string_view bytes) {
    FPending.append(bytes);
    const auto marker = FPending.rfind(ClearMarker);
    if (marker == std::string::npos) return;
    FPending.erase(0, marker + ClearMarker.size());
    ++Clears;
  }
  bool Take(std::string& message) {
    const auto at = FPending.find(MessageDelimiter);
    if (at == std::string::npos) return false;
    message = FPending.substr(0, at);
    FPending.erase(0, at + MessageDelimiter.size());
    return true;
  }
  const std::string& Pending() const { return FPending; }

 private:
  std::string FPending;
};

// Slices of the stream, each read at once or from inside the next message's handler.
class TSlicer {
 public:
  TSlicer(std::uint32_t seed, std::string_view stream) : FState(seed | 1u), FStream(stream) {}
  bool Done() const { return FStream.empty(); }
  std::string_view Slice() {
    const std::size_t size = std::min<std::size_t>(Draw() % 40, FStream.size());
    const std::string_view slice = FStream.substr(0, size);
    FStream.remove_prefix(size);
    return slice;
  }
  std::uint32_t Draw() {
    FState ^= FState << 13;
    FState ^= FState >> 17;
    FState ^= FState << 5;
    return FState;
  }

 private:
  std::uint32_t FState;
  std::string_view FStream;
};

class TBufferRun {
 public:
  TBufferRun(std::uint32_t seed, std::string_view stream) : FSlicer(seed, stream) {
    FBuffer->OnClear = [this] { ++FClears; };
    FBuffer->OnMessage = [this](std::string_view text) { Handle(text); };
  }

  void Run() {
    while (!FSlicer.Done() && FBuffer) {
      if (FSlicer.Draw() % 4 == 0) {
        FDuringHandler.push_back(FSlicer.Slice());
        continue;
      }
      Flush();
      if (FBuffer) Append(FSlicer.Slice());
    }
    Flush();
    if (!FBuffer) return;
    std::string extra;
    if (FModel.Take(extra)) Breach("a whole message was not handed out: " + extra);
    if (FBuffer->Pending() != FModel.Pending()) Breach("the buffer keeps other bytes");
    if (FClears != FModel.Clears) Breach("clear markers counted differently");
  }

  const TAcgManager& Table() const { return FTable.Manager; }

 private:
  // Slices meant for a handler that no message called are read in their turn.
  void Flush() {
    while (!FDuringHandler.empty() && FBuffer) {
      const std::string_view slice = FDuringHandler.front();
      FDuringHandler.erase(FDuringHandler.begin());
      Append(slice);
    }
  }

  void Append(std::string_view slice) {
    FModel.Append(slice);
    FBuffer->Append(slice);
  }

  void Handle(std::string_view text) {
    std::string expected;
    if (!FModel.Take(expected)) Breach("a message the stream does not hold");
    if (text != expected) Breach("a message differs from the stream's");
    FTable.Mirror.HandleMasterMessage(text);
    // A handler may read more bytes, or close the connection and with it the buffer.
    if (FSlicer.Draw() % 64 == 0) {
      FBuffer.reset();
      return;
    }
    if (FDuringHandler.empty()) return;
    const std::string_view slice = FDuringHandler.front();
    FDuringHandler.erase(FDuringHandler.begin());
    Append(slice);
  }

  TSlicer FSlicer;
  TModel FModel;
  TFuzzTable FTable;
  std::unique_ptr<TAcgReceiveBuffer> FBuffer = std::make_unique<TAcgReceiveBuffer>();
  std::vector<std::string_view> FDuringHandler;
  int FClears = 0;
};

}  // namespace
}  // namespace zelvar::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zelvar::fuzz::TFuzzInput input(data, size);
  const std::uint32_t seed = input.Byte() | input.Byte() << 8;
  zelvar::fuzz::TBufferRun run(seed, input.Rest());
  run.Run();
  zelvar::fuzz::CheckInvariants(run.Table(), true);
  return 0;
}
