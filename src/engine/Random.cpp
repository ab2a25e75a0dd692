#include "engine/Random.h"

namespace ww::engine {

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    state_ = seed;
}

// splitmix64: tiny, fast and good enough for game choices; the same on every platform.
std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
    // Rejection keeps the draw uniform for spans that do not divide 2^64.
    std::uint64_t limit = ~std::uint64_t(0) - (~std::uint64_t(0) % span);
    std::uint64_t r;
    do
        r = Next();
    while (r >= limit);
    return int(std::int64_t(minInclusive) + std::int64_t(r % span));
}

double Random::Value() {
    return double(Next() >> 11) * (1.0 / 9007199254740992.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + float(Value()) * (maxInclusive - minInclusive);
}

}  // namespace ww::engine
