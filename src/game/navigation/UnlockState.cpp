#include "game/navigation/UnlockState.h"

#include "storage/Prefs.h"

namespace ww::game {

using storage::Prefs;

UnlockState SubWorldState(int world, int subWorld) {
    const int uw = Prefs::unlockedWorld(), us = Prefs::unlockedSubWorld();
    if (world < uw || (world == uw && subWorld < us)) return UnlockState::Solved;
    if (world == uw && subWorld == us) return UnlockState::Current;
    return UnlockState::Locked;
}

UnlockState LevelState(int world, int subWorld, int level) {
    UnlockState subWorldState = SubWorldState(world, subWorld);
    if (subWorldState != UnlockState::Current) return subWorldState;
    const int ul = Prefs::unlockedLevel();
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
