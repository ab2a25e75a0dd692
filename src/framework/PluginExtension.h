// Extension operations on lists and scene objects: the seeded in-place shuffle whose orders
// must be reproducible from the seed on every platform and in every version (saved wheel
// orders and the levels' first wheels depend on it), and setting an object's local depth.
// A shuffle without a seed draws its seed from the engine's random source, so --seed repeats
// it too; a current Services object is needed then.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/GameObject.h"

namespace ww::framework {

// Knuth's subtractive generator, in exactly the form whose sequences the game's saved orders
// were made with. Not for anything but the shuffle: its low bits are poor.
class SubtractiveRandom {
  public:
    static constexpr std::int32_t MBIG = 2147483647;
    static constexpr std::int32_t MSEED = 161803398;
    // The double nearest to 1 / MBIG.
    static constexpr double SCALE = 4.656612875245797e-10;

    // A negative seed acts as its absolute value; the most negative one as MBIG.
    explicit SubtractiveRandom(std::int32_t seed);
    // Seeded by one draw from the engine's random source.
    static SubtractiveRandom FromEngineRandom();

    // The next raw sample, 0 <= r < MBIG.
    std::int32_t Sample();
    // 0 <= result < maxExclusive (0 when maxExclusive is 0). Throws std::invalid_argument for
    // a negative bound.
    std::int32_t Next(std::int32_t maxExclusive);

  private:
    std::array<std::int32_t, 56> seedArray{};
    int inext = 0;
    int inextp = 21;
};

class PluginExtension {
  public:
    PluginExtension() = delete;

    // Walks from the last position down to 1, exchanging each with a position drawn from 0 up
    // to and including itself. A list of fewer than two elements draws nothing.
    template <class List>
    static void Shuffle(List& list, std::optional<std::int32_t> seed = std::nullopt) {
        SubtractiveRandom random =
            seed ? SubtractiveRandom(*seed) : SubtractiveRandom::FromEngineRandom();
        auto n = static_cast<std::int32_t>(list.size());
        while (n >= 2) {
            std::int32_t k = random.Next(n);
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
            --n;
        }
    }

    // Replaces only the depth of the object's position relative to its parent.
    static void SetLocalZ(engine::GameObject& object, float z);
};

}  // namespace ww::framework
