// Drawable UI elements. A Graphic draws its object's layout rectangle; with raycastTarget
// set it also catches touches (the topmost target under the pointer gets them, so an
// overlay blocks everything beneath it).
#pragma once

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace ww::engine {

class Graphic : public Component {
  public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = false;
};

// A shape or pictogram filling the rectangle (see ShapeStyle).
class Image : public Graphic {
  public:
    Image() { raycastTarget = true; }
    ShapeStyle shape;
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::engine
