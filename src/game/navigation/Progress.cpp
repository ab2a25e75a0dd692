/*
 * Turns the saved unlocked position into counts and level numbers. Unlocked clamps what Prefs
 * holds, and the solved counts and the continue level all start from it. OverallLevelNumber does
 * the counting, and solved totals are differences of its results.
 */
#include "game/navigation/Progress.h"

#include <algorithm>

#include "game/board/ConstScript.h"
#include "game/board/UtilsScript.h"
#include "storage/Prefs.h"

namespace ww::game {

namespace {

// The saved position, clamped into the table (a position past the last level reads as
// everything solved).
BoardAddress Unlocked() {
    BoardAddress at{storage::Prefs::unlockedWorld(), storage::Prefs::unlockedSubWorld(),
                    storage::Prefs::unlockedLevel()};
    if (at.world < 0) return {};
    // World NUM_WORLD with zeros is the one form of "everything solved"; EveryLevelSolved and
    // OverallLevelNumber both test for it.
    if (at.world >= UtilsScript::NUM_WORLD) return {UtilsScript::NUM_WORLD, 0, 0};
    at.subWorld = std::clamp(at.subWorld, 0, ConstScript::NUM_SUBWORLD - 1);
    at.level = std::clamp(at.level, 0, UtilsScript::GetNumLevels(at.world, at.subWorld) - 1);
    return at;
}

}  // namespace

int LevelsIn(int world) {
    if (world < 0 || world >= UtilsScript::NUM_WORLD) return 0;
    int n = 0;
    for (int s = 0; s < ConstScript::NUM_SUBWORLD; ++s)
        n += UtilsScript::GetNumLevels(world, s);
    return n;
}

int TotalLevels() {
    int n = 0;
    for (int w = 0; w < UtilsScript::NUM_WORLD; ++w)
        n += LevelsIn(w);
    return n;
}

int OverallLevelNumber(const BoardAddress& level) {
    int n = 0;
    for (int w = 0; w < std::min(level.world, UtilsScript::NUM_WORLD); ++w)
        n += LevelsIn(w);
    // Past the table n is already the full total, so this gives total + 1 and LevelsSolved comes
    // out as exactly the total.
    if (level.world >= UtilsScript::NUM_WORLD) return n + 1;
    for (int s = 0; s < std::min(level.subWorld, ConstScript::NUM_SUBWORLD); ++s)
        n += UtilsScript::GetNumLevels(level.world, s);
    return n + level.level + 1;
}

int LevelsSolved() {
    return OverallLevelNumber(Unlocked()) - 1;
}

int LevelsSolvedIn(int world) {
    const BoardAddress at = Unlocked();
    if (world < at.world) return LevelsIn(world);
    if (world > at.world) return 0;
    // Both numbers are 1-based, so the ones cancel: with the position at overall number 48 and
    // this world starting at 41, 7 levels are solved.
    return OverallLevelNumber(at) - OverallLevelNumber({world, 0, 0});
}

bool EveryLevelSolved() {
    return Unlocked().world >= UtilsScript::NUM_WORLD;
}

BoardAddress ContinueLevel() {
    return Unlocked();
}

}  // namespace ww::game
