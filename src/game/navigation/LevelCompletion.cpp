/*
 * Works out which address follows a finished level and, when that level was the furthest unlocked
 * one, writes the follower through Prefs as the new unlocked position. An address outside the
 * level table returns early with numLevels 0 and next equal to completed. The furthest-level test
 * has to come before those writes.
 */
#include "game/navigation/LevelCompletion.h"

#include <string>

#include "engine/Log.h"
#include "game/board/ConstScript.h"
#include "game/board/UtilsScript.h"
#include "storage/Prefs.h"

namespace ww::game {

LevelCompletion LevelCompletion::Complete(framework::BoardAddress at) {
    LevelCompletion c;
    c.completed = c.next = at;
    if (at.world < 0 || at.world >= UtilsScript::NUM_WORLD || at.subWorld < 0 ||
        at.subWorld >= ConstScript::NUM_SUBWORLD) {
        // Only a selection past the last world gets here; there is nothing to move on to.
        engine::Log::Error("Level completion: " + std::to_string(at.world) + "/" +
                           std::to_string(at.subWorld) + "/" + std::to_string(at.level) +
                           " is outside the level table; the selection and the unlocked "
                           "position stay");
        return c;
    }
    c.numLevels = UtilsScript::GetNumLevels(at.world, at.subWorld);
    c.wasFurthest = storage::Prefs::IsLastLevel(at.world, at.subWorld, at.level);
    c.next.level = (at.level + 1) % c.numLevels;
    // The modulo has already wrapped next.level to 0 here. FinishedSubWorld looks at completed, so
    // that wrap doesn't disturb it.
    if (c.FinishedSubWorld()) {
        c.next.subWorld = (at.subWorld + 1) % ConstScript::NUM_SUBWORLD;
        if (at.subWorld == ConstScript::NUM_SUBWORLD - 1) c.next.world = at.world + 1;
    }
    if (c.wasFurthest) {
        storage::Prefs::unlockedWorld(c.next.world);
        storage::Prefs::unlockedSubWorld(c.next.subWorld);
        storage::Prefs::unlockedLevel(c.next.level);
    }
    return c;
}

}  // namespace ww::game
