// The application icon: the game's emblem (the home screen's little wheel of letters on its
// soft shadow), so the icon in a desktop's menu is what the game opens on. The icon tool
// draws AppIconRegion() of this frame at every size a desktop asks for.
#pragma once

#include <memory>

#include "engine/Backend.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace ww::scenes {

// The square of the canvas the icon shows: the emblem and its shadow, centred.
engine::Rect AppIconRegion();

// The icon's frame, built and drawn once by an engine of its own on the null backend, its
// letters measured by `text`.
engine::DrawList AppIconDrawing(std::unique_ptr<engine::TextMeasurer> text);

}  // namespace ww::scenes
