// Per-frame time. `deltaTime` and `time` are scaled by `timeScale`; the unscaled pair is not.
#pragma once

#include <cstdint>

namespace ww::engine {

struct Time {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;  // frames run so far
};

inline constexpr float FIXED_STEP = 1.f / 60.f;

}  // namespace ww::engine
