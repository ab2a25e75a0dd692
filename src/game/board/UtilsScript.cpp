/*
 * Maps a level address to its catalogue path, record, level count or score, with Load going
 * through LevelPath to the shared catalogue and the argument-free score passing the stored
 * unlocked position to the three-argument one.
 */
#include "game/board/UtilsScript.h"

#include <stdexcept>

#include "engine/Log.h"
#include "game/board/LevelCatalogue.h"
#include "storage/Prefs.h"

namespace ww::game {

std::string UtilsScript::LevelPath(int world, int subWorld, int level) {
    return "World_" + std::to_string(world) + "/SubWorld_" + std::to_string(subWorld) + "/Level_" +
           std::to_string(level);
}

std::shared_ptr<const GameLevelScript> UtilsScript::Load(int world, int subWorld, int level) {
    std::string path = LevelPath(world, subWorld, level);
    auto found = LevelCatalogue::Shared().Find(path);
    if (!found.record) engine::Log::Error("UtilsScript.Load: " + path + ": " + found.error);
    return found.record;
}

int UtilsScript::GetNumLevels(int world, int subWorld) {
    // Checked before the casts below, which would turn a negative index into a huge one.
    if (world < 0 || world >= NUM_WORLD || subWorld < 0 || subWorld >= ConstScript::NUM_SUBWORLD)
        throw std::out_of_range("UtilsScript.GetNumLevels: no sub-world " +
                                std::to_string(subWorld) + " in world " + std::to_string(world) +
                                " (worlds 0-9, sub-worlds 0-4)");
    return LEVELS_PER_SUBWORLD[static_cast<std::size_t>(world)][static_cast<std::size_t>(subWorld)];
}

int UtilsScript::GetLeaderboardScore() {
    return GetLeaderboardScore(storage::Prefs::unlockedWorld(), storage::Prefs::unlockedSubWorld(),
                               storage::Prefs::unlockedLevel());
}

int UtilsScript::GetLeaderboardScore(int world, int subWorld, int level) {
    if (world == 0 && subWorld == 0) return level;
    // World 1, sub-world 0, level 3 gives 18 * 5 - 6 + 3 = 87; world 0, sub-world 1, level 0 gives
    // 18 - 6 = 12.
    return 18 * (5 * world + subWorld) - 6 + level;
}

}  // namespace ww::game
