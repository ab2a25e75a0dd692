// The home scene, where the game starts: the title over a little wheel of letters, the
// ruby balance, the big play button, and the rate and social buttons below it.
#pragma once

#include "engine/Scene.h"
#include "scenes/SceneSettings.h"

namespace ww::scenes {

void BuildHomeScene(engine::Scene& scene, const SceneSettings& settings);

}  // namespace ww::scenes
