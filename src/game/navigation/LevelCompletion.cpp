/*
 * Works out the position after a completed level and stores it as the unlocked one when the level
 * was the furthest. The result starts out with next equal to the completed position, so a level
 * outside the table returns with nothing to move on to.
 */
#include "game/navigation/LevelCompletion.h"

#include <string>

#include "engine/Log.h"
#include "game/board/ConstScript.h"
#include "game/board/UtilsScript.h"
#include "storage/Prefs.h"

namespace ww::game {

LevelCompletion LevelCompletion::Complete(int world, int subWorld, int level) {
    LevelCompletion c;
    c.world = c.nextWorld = world;
    c.subWorld = c.nextSubWorld = subWorld;
    c.level = c.nextLevel = level;
    if (world < 0 || world >= UtilsScript::NUM_WORLD || subWorld < 0 ||
        subWorld >= ConstScript::NUM_SUBWORLD) {
        // Only a selection past the last world gets here; there is nothing to move on to.
        engine::Log::Error("Level completion: " + std::to_string(world) + "/" +
                           std::to_string(subWorld) + "/" + std::to_string(level) +
                           " is outside the level table; the selection and the unlocked "
                           "position stay");
        return c;
    }
    c.numLevels = UtilsScript::GetNumLevels(world, subWorld);
    // Has to be asked before the unlocked position is moved below, or the answer would be about
    // the new position.
    c.wasFurthest = storage::Prefs::IsLastLevel(world, subWorld, level);
    // Wraps to 0 after the last level: with 20 levels, 18 gives 19 and 19 gives 0.
    c.nextLevel = (level + 1) % c.numLevels;
    if (c.FinishedSubWorld()) {
        c.nextSubWorld = (subWorld + 1) % ConstScript::NUM_SUBWORLD;
        if (subWorld == ConstScript::NUM_SUBWORLD - 1) c.nextWorld = world + 1;
    }
    if (c.wasFurthest) {
        storage::Prefs::unlockedWorld(c.nextWorld);
        storage::Prefs::unlockedSubWorld(c.nextSubWorld);
        storage::Prefs::unlockedLevel(c.nextLevel);
    }
    return c;
}

}  // namespace ww::game
