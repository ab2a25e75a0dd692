// A picture an image can be switched to at run time (a state of a level tile, the play icon
// of a locked entry): the shape the engine draws and its colour, set by the scene.
#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace ww::game {

struct Picture {
    engine::ShapeStyle shape;
    engine::Color color{1, 1, 1, 1};

    void ApplyTo(engine::Image& image) const {
        image.shape = shape;
        image.color = color;
    }
};

}  // namespace ww::game
