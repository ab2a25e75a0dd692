/*
 * Resets the selection, the recorded outcomes and the flags together, then has storage::Prefs
 * forget its copy of the unlocked position.
 */
#include "game/board/GameStateScript.h"

#include "storage/Prefs.h"

namespace ww::game {

void GameStateScript::ForgetRunState() {
    currentWorld = 0;
    currentSubWorld = 0;
    currentLevel = 0;
    currentSubWorldName.clear();
    lastCompletion.reset();
    dailyDay.reset();
    lastDaily.reset();
    hasSelection = false;
    betweenLevels = false;
    storage::Prefs::ForgetUnlockedPosition();
}

}  // namespace ww::game
