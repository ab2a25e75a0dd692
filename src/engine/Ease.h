// Easing curves for tweens. Tweens that name none use EaseOutSine.
#pragma once

namespace ww::engine {

enum class EaseType {
    Linear,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseOutBack,
    Spring
};

enum class LoopType { None, Loop, PingPong };

// Maps a progress of 0..1 to an eased 0..1 (EaseOutBack and Spring overshoot a little).
float ApplyEase(EaseType ease, float t);

}  // namespace ww::engine
