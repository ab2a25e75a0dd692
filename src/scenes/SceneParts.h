// Pieces every screen shares, in the theme's look: the gradient backdrop and the round icon
// button (pause, back, shuffle, hint, rate…).
#pragma once

#include <string>

#include "engine/DrawList.h"
#include "scenes/Builder.h"

namespace ww::scenes {

// The full-screen gradient behind a screen; it catches no touches.
void AddBackground(Ui canvas);
// A round button of the theme's icon-button size at (x, y) with `icon` in its middle.
Ui RoundIconButton(Ui parent, const std::string& name, float x, float y, engine::Icon icon);
// Marks every label at or below `root` to follow the player's letter size.
void FollowLetterScale(engine::GameObject& root);

}  // namespace ww::scenes
