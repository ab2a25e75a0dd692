// The engine's random source: a seeded generator, so a run with --seed N repeats exactly.
#pragma once

#include <cstdint>

namespace ww::engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1).
    double Value();

  private:
    std::uint64_t Next();
    std::uint64_t seed_ = 0;
    std::uint64_t state_ = 0;
};

}  // namespace ww::engine
