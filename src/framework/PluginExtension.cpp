/*
 * Expands a seed into a table of 55 numbers, then makes each sample by subtracting one table entry
 * from another and storing the result back, so every draw affects later ones. The order of the
 * arithmetic is part of the result: any change to it changes the shuffles that existing seeds
 * give.
 */
#include "framework/PluginExtension.h"

#include <stdexcept>

#include "engine/Services.h"

namespace ww::framework {

namespace {
// The generator is defined on wrapping 32-bit arithmetic.
std::int32_t Minus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Plus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

// Index 0 of the table stays unused; the working entries are 1 to 55.
SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    std::int32_t a = seed == INT32_MIN ? MBIG : (seed < 0 ? -seed : seed);
    std::int32_t mj = Minus(MSEED, a);
    seedArray[55] = mj;
    std::int32_t mk = 1;
    int ii = 0;
    for (int i = 1; i < 55; ++i) {
        // Stepping by 21 modulo 55 gives 21, 42, 8 and so on; as 21 and 55 share no factor, the 54
        // steps fill each index from 1 to 54 once.
        ii = (ii + 21) % 55;
        seedArray[ii] = mk;
        mk = Minus(mj, mk);
        if (mk < 0) mk = Plus(mk, MBIG);
        mj = seedArray[ii];
    }
    for (int pass = 1; pass <= 4; ++pass) {
        for (int i = 1; i <= 55; ++i) {
            // The partner lies 31 places ahead, wrapping within 1 to 55: entry 1 uses 32, entry 25
            // uses 1.
            seedArray[i] = Minus(seedArray[i], seedArray[1 + (i + 30) % 55]);
            if (seedArray[i] < 0) seedArray[i] = Plus(seedArray[i], MBIG);
        }
    }
    inext = 0;
    inextp = 21;
}

SubtractiveRandom SubtractiveRandom::FromEngineRandom() {
    // Negative seeds repeat the positive ones, so the non-negative range is all there is.
    return SubtractiveRandom(engine::Services::Get().random.Range(0, MBIG));
}

std::int32_t SubtractiveRandom::Sample() {
    if (++inext >= 56) inext = 1;
    if (++inextp >= 56) inextp = 1;
    std::int32_t r = Minus(seedArray[inext], seedArray[inextp]);
    if (r == MBIG) --r;
    if (r < 0) r = Plus(r, MBIG);
    // The new sample replaces the entry it came from, which feeds later draws.
    seedArray[inext] = r;
    return r;
}

std::int32_t SubtractiveRandom::Next(std::int32_t maxExclusive) {
    if (maxExclusive < 0) throw std::invalid_argument("SubtractiveRandom::Next: negative bound");
    // The sample becomes a fraction below 1, is scaled and truncated: a sample of 1073741824 with
    // bound 7 gives about 3.5, so 3.
    return static_cast<std::int32_t>(Sample() * SCALE * maxExclusive);
}

void PluginExtension::SetLocalZ(engine::GameObject& object, float z) {
    object.localPosition.z = z;
}

}  // namespace ww::framework
