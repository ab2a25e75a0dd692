// Drawable UI elements. A Graphic draws its object's layout rectangle; with raycastTarget
// set it also catches touches (the topmost target under the pointer gets them, so an
// overlay blocks everything beneath it).
#pragma once

#include <optional>

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/UiElement.h"

namespace ww::engine {

class Graphic : public UiElement {
  public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = false;
    bool CatchesTouches() const override { return raycastTarget; }

  protected:
    // Places `cmd` where the object stands, drawn smaller while a button above it is
    // pressed (slightly larger under a resting mouse), in the object's and the walk's colour.
    void Place(DrawCommand& cmd, const WalkState& state) const;
};

// A shape or pictogram filling the rectangle (see ShapeStyle).
class Image : public Graphic {
  public:
    Image() { raycastTarget = true; }
    ShapeStyle shape;
    std::optional<int> Draw(DrawCommand& cmd, const WalkState& state) const override;
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::engine
