// The Expert's own random source (xoshiro256**, seeded through splitmix64). The game's generator
// is never touched, so deals and the written players stay the same whether the Expert plays.
#pragma once

#include <cstdint>

namespace zelvar::expert {

class TExpertRandom {
 public:
  explicit TExpertRandom(std::uint64_t seed) {
    for (std::uint64_t& word : FState) word = SplitMix(seed);
  }

  std::uint64_t Next() {
    const std::uint64_t result = Rotate(FState[1] * 5, 7) * 9;
    const std::uint64_t t = FState[1] << 17;
    FState[2] ^= FState[0];
    FState[3] ^= FState[1];
    FState[1] ^= FState[2];
    FState[0] ^= FState[3];
    FState[2] ^= t;
    FState[3] = Rotate(FState[3], 45);
    return result;
  }

  // 0..n-1, for n up to 2^32.
  std::uint32_t Below(std::uint32_t n) {
    return static_cast<std::uint32_t>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }

  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t FState[4];
};

// One seed from several numbers, for a decision's own stream.
inline std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t value) {
  std::uint64_t x = seed ^ (value * 0xD6E8FEB86659FD93ull);
  return TExpertRandom::SplitMix(x);
}

}  // namespace zelvar::expert
