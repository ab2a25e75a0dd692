// Clips everything drawn beneath the object to its rectangle (axis-aligned), and lets
// touches through only inside it. Scroll views use it.
#pragma once

#include "engine/UiElement.h"

namespace ww::engine {

class RectMask : public UiElement {
  public:
    bool ClipsChildren() const override { return true; }
};

}  // namespace ww::engine
