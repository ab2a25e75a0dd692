// The game's four scenes, registered with the engine under their build indices.
#pragma once

#include "framework/SceneIndex.h"
#include "scenes/SceneSettings.h"

namespace ww::engine {
class Engine;
}

namespace ww::scenes {

using framework::GAMEPLAY_SCENE;
using framework::HOME_SCENE;
using framework::LEVEL_SCENE;
using framework::WORLD_SCENE;

// Registers every scene and the drawing order of the sorting layers.
void RegisterScenes(engine::Engine& engine, const SceneSettings& settings = {});

}  // namespace ww::scenes
