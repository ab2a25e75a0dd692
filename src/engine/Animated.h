// The core's side of animation: a component the engine advances in FrameStep::Animators once
// it registers (Engine::RegisterAnimator). The UI library's Animator is one; the core knows
// no more of it.
#pragma once

#include "engine/Component.h"

namespace ww::engine {

class Animated : public Component {
  public:
    // Transitions, then the clip at its new time, in scaled time.
    virtual void Advance(float deltaTime) = 0;
    // The next Advance may change something (the loop keeps drawing frames while it does).
    virtual bool Animating() const = 0;
};

}  // namespace ww::engine
