// The gameplay scene: one level of the game, read top to bottom as the player sees it —
// the top bar (pause, level title, ruby balance), the word board, the word preview, the
// wheel of letters with the shuffle and hint buttons beside it.
#pragma once

#include "engine/Scene.h"
#include "scenes/SceneSettings.h"

namespace ww::scenes {

void BuildGameplayScene(engine::Scene& scene, const SceneSettings& settings);

}  // namespace ww::scenes
