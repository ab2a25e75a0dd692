// The game's four scenes by build index: the one list that every layer loading a scene
// names them by (scenes/Scenes.h registers them under these indices).
#pragma once

namespace ww::framework {

inline constexpr int HOME_SCENE = 0;
inline constexpr int WORLD_SCENE = 1;
inline constexpr int LEVEL_SCENE = 2;
inline constexpr int GAMEPLAY_SCENE = 3;

}  // namespace ww::framework
