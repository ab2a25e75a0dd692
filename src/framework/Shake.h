// The answer to a tap on something that cannot be used yet: the object wiggles briefly and a
// toast says what opens it (once at a time: tapping again while it shows adds nothing).
#pragma once

#include <string>

#include "engine/GameObject.h"

namespace ww::framework {

inline constexpr float SHAKE_SECONDS = 0.4f;
inline constexpr float SHAKE_DEGREES = 7.f;
inline constexpr float LOCKED_TOAST_SECONDS = 1.6f;

void Shake(engine::GameObject& object);
void RefuseLocked(engine::GameObject& object, const std::string& whatUnlocks);

}  // namespace ww::framework
