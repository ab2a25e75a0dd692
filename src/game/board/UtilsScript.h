// Level addresses and the operations on them: the levels-per-sub-world table, the catalogue
// path of an address, loading a level record, and the leaderboard score of the unlocked
// position. An address is (world 0-9, sub-world 0-4, level 0 to GetNumLevels - 1), all zero
// based; the player sees level + 1. Static; main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/board/ConstScript.h"
#include "game/board/GameLevelScript.h"

namespace ww::game {

class UtilsScript {
  public:
    UtilsScript() = delete;

    static constexpr int NUM_WORLD = 10;
    // Levels per [world][sub-world]; 895 in all.
    static constexpr std::array<std::array<int, ConstScript::NUM_SUBWORLD>, NUM_WORLD>
        LEVELS_PER_SUBWORLD = {{{14, 14, 18, 18, 18},
                                {18, 18, 18, 18, 18},
                                {18, 18, 18, 18, 18},
                                {18, 18, 18, 18, 18},
                                {18, 18, 18, 18, 18},
                                {18, 18, 18, 18, 18},
                                {21, 18, 18, 18, 18},
                                {18, 18, 18, 18, 18},
                                {18, 18, 18, 18, 18},
                                {18, 18, 18, 18, 18}}};

    // "World_" + world + "/SubWorld_" + subWorld + "/Level_" + level, plain decimal.
    static std::string LevelPath(int world, int subWorld, int level);

    // The record for the address, or null when there is none or it is damaged; either case is
    // logged at error level with the path and the reason. Callers must handle null (the
    // gameplay scene goes back to level selection).
    static std::shared_ptr<const GameLevelScript> Load(int world, int subWorld, int level);

    // Throws std::out_of_range outside world 0-9 or sub-world 0-4. The game only asks for
    // sub-worlds it iterates over with NUM_WORLD and ConstScript::NUM_SUBWORLD, or that
    // come from a position it has already checked.
    static int GetNumLevels(int world, int subWorld);

    // The score of the stored unlocked position (read through Prefs).
    static int GetLeaderboardScore();
    // The levels before the given position if the first sub-world held 12 levels and every
    // later one 18; the first sub-world counts its own levels.
    static int GetLeaderboardScore(int world, int subWorld, int level);
};

}  // namespace ww::game
