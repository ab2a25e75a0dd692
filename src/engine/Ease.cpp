/*
 * Computes each easing curve as a closed formula of t, without clamping t first.
 */
#include "engine/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace ww::engine {

float ApplyEase(EaseType ease, float t) {
    switch (ease) {
        case EaseType::Linear:
            return t;
        case EaseType::EaseInSine:
            return 1 - std::cos(t * PI * 0.5f);
        case EaseType::EaseOutSine:
            return std::sin(t * PI * 0.5f);
        case EaseType::EaseInOutSine:
            return -0.5f * (std::cos(PI * t) - 1);
        case EaseType::EaseInQuad:
            return t * t;
        case EaseType::EaseOutQuad:
            return -t * (t - 2);
        case EaseType::EaseInOutQuad:
            // The halves meet at t = 0.5, where both give 0.5.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case EaseType::EaseOutBack: {
            const float s = 1.70158f;
            float u = t - 1;
            // At t = 0.5, u is -0.5 and the result about 1.09, the overshoot.
            return u * u * ((s + 1) * u + s) + 1;
        }
        case EaseType::Spring: {
            float v = (std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
                      (1 + 1.2f * (1 - t));
            // Past 1 the power of a negative base is NaN, so v is dropped there.
            return t >= 1 ? 1 : v;
        }
    }
    return t;
}

}  // namespace ww::engine
