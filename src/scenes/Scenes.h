// The game's four scenes by build index, registered with the engine.
#pragma once

#include "scenes/SceneSettings.h"

namespace ww::engine {
class Engine;
}

namespace ww::scenes {

inline constexpr int HOME_SCENE = 0;
inline constexpr int WORLD_SCENE = 1;
inline constexpr int LEVEL_SCENE = 2;
inline constexpr int GAMEPLAY_SCENE = 3;

// Registers every scene and the drawing order of the sorting layers.
void RegisterScenes(engine::Engine& engine, const SceneSettings& settings = {});

}  // namespace ww::scenes
