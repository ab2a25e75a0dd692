// Clips everything drawn beneath the object to its rectangle (axis-aligned), and lets
// touches through only inside it. Scroll views use it.
#pragma once

#include "engine/Component.h"

namespace ww::engine {

class RectMask : public Component {};

}  // namespace ww::engine
