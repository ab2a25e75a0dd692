// The world selection: one page per world side by side, turned by swiping (or the arrows),
// each with the world's name and its five sub-world entries; dots below show the page.
// The back button returns home.
#pragma once

#include <array>
#include <string_view>

#include "engine/Scene.h"
#include "game/board/ConstScript.h"
#include "game/board/UtilsScript.h"
#include "scenes/SceneSettings.h"

namespace ww::scenes {

struct WorldNames {
    std::string_view world;
    std::array<std::string_view, game::ConstScript::NUM_SUBWORLD> subWorlds;
};
// The display names of every world and sub-world, by world.
extern const std::array<WorldNames, game::UtilsScript::NUM_WORLD> WORLD_NAMES;
// Names the selected sub-world in the game state, however the player got to it (a scene
// that shows where the player is calls it as it is built).
void NameSelectedSubWorld();

void BuildWorldScene(engine::Scene& scene, const SceneSettings& settings);

}  // namespace ww::scenes
