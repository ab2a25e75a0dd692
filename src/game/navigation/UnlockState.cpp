/*
 * Positions are ordered by world, then sub-world, then level, and compared with the unlocked
 * position in Prefs. LevelState asks SubWorldState first and looks at the level only in the
 * sub-world in progress. SelectUnlockedLevel copies that position into GameStateScript unless a
 * selection exists.
 */
#include "game/navigation/UnlockState.h"

#include "game/board/ConstScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "storage/Prefs.h"

namespace ww::game {

void SelectUnlockedLevel() {
    if (GameStateScript::hasSelection) return;
    GameStateScript::hasSelection = true;
    int world = storage::Prefs::unlockedWorld(), subWorld = storage::Prefs::unlockedSubWorld(),
        level = storage::Prefs::unlockedLevel();
    // A saved world past the table is brought back to the last level. Indices start at 0, hence
    // each -1: with 6 worlds, a saved world 6 becomes 5.
    if (world >= UtilsScript::NUM_WORLD) {
        world = UtilsScript::NUM_WORLD - 1;
        subWorld = ConstScript::NUM_SUBWORLD - 1;
        level = UtilsScript::GetNumLevels(world, subWorld) - 1;
    }
    GameStateScript::currentWorld = world;
    GameStateScript::currentSubWorld = subWorld;
    GameStateScript::currentLevel = level;
}

using storage::Prefs;

UnlockState SubWorldState(int world, int subWorld) {
    const int uw = Prefs::unlockedWorld(), us = Prefs::unlockedSubWorld();
    // With 2/1 unlocked, 1/3 and 2/0 are solved, 2/1 is current and 2/2 is locked.
    if (world < uw || (world == uw && subWorld < us)) return UnlockState::Solved;
    if (world == uw && subWorld == us) return UnlockState::Current;
    return UnlockState::Locked;
}

UnlockState LevelState(int world, int subWorld, int level) {
    UnlockState subWorldState = SubWorldState(world, subWorld);
    if (subWorldState != UnlockState::Current) return subWorldState;
    const int ul = Prefs::unlockedLevel();
    // With level 3 unlocked, levels 0 to 2 are solved and 4 onwards are locked.
    if (level < ul) return UnlockState::Solved;
    return level == ul ? UnlockState::Current : UnlockState::Locked;
}

const char* UnlockStateName(UnlockState state) {
    switch (state) {
        case UnlockState::Solved:
            return "solved";
        case UnlockState::Current:
            return "current";
        case UnlockState::Locked:
            return "locked";
    }
    return "locked";
}

}  // namespace ww::game
