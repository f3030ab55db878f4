// The relay's sessions keep time in milliseconds of the monotonic clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace zelvar {

inline std::int64_t RelayNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace zelvar
