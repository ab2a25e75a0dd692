// Animation settings set where a scene is made: a speed and the tween facility's loop and
// ease types.
#pragma once

#include "engine/Ease.h"

namespace ww::framework {

struct TweenArgs {
    float speed = 0.7f;
    engine::LoopType loopType = engine::LoopType::None;
    engine::EaseType easeType = engine::EaseType::Linear;
};

}  // namespace ww::framework
