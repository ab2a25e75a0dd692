// The scenic motif behind a world's play: soft shapes in the world's scenery tones along the
// foot of the screen (hills, pines, waves…) and a few in the sky (a sun, stars, the aurora).
// Drawn by the game's own renderer; it takes no touches and reaches wider than the portrait
// canvas, so a landscape window is filled too.
#pragma once

#include "scenes/Builder.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

void AddScenery(Ui canvas, theme::Scenery scenery);

}  // namespace ww::scenes
