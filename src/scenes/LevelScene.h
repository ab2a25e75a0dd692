// The level selection: the sub-world's name on top with a back button to the world
// selection, and below a scrolling grid of level buttons, each with its number, its state,
// a star on reachable levels and a small disk of the level's letters.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenes/SceneSettings.h"

namespace ww::scenes {

// MonoUtilsScript::levelButton: one tile of the grid.
void BuildLevelButton(engine::GameObject& object);
// MonoUtilsScript::letter in this scene: one letter of a tile's disk.
void BuildDiskLetter(engine::GameObject& object);

void BuildLevelScene(engine::Scene& scene, const SceneSettings& settings);

}  // namespace ww::scenes
