/*
 * Rates a level by the hints used and keeps its best rating in the preference store. Best only
 * reads, while Record also writes; both let a saved key outrank what the level's solved state
 * implies.
 */
#include "game/rewards/LevelStars.h"

#include <algorithm>

#include "engine/Services.h"
#include "game/navigation/UnlockState.h"
#include "storage/Prefs.h"

namespace ww::game {

namespace {

constexpr const char* STARS_PREFIX = "best_stars_";

engine::PreferenceStore& Store() {
    return engine::Services::Get().prefs();
}

}  // namespace

int LevelStars::ForHints(int hints) {
    if (hints <= 0) return 3;
    return hints <= 2 ? 2 : 1;
}

int LevelStars::Best(int world, int subWorld, int level) {
    auto key = storage::Prefs::LevelKey(STARS_PREFIX, world, subWorld, level);
    // A stored value is forced into 1 to 3, so a 0 reads as 1 and a 9 as 3.
    if (Store().HasKey(key)) return std::clamp(int(Store().GetInt(key, MAX)), 1, MAX);
    return LevelState(world, subWorld, level) == UnlockState::Solved ? MAX : 0;
}

int LevelStars::Record(int world, int subWorld, int level, int stars, bool solvedBefore) {
    auto key = storage::Prefs::LevelKey(STARS_PREFIX, world, subWorld, level);
    int best = 0;
    if (Store().HasKey(key))
        best = std::clamp(int(Store().GetInt(key, MAX)), 1, MAX);
    else if (solvedBefore)
        best = MAX;
    stars = std::clamp(stars, 1, MAX);
    // A missing key is written even without a better result: solved before and now 1 star saves
    // max(3, 1) = 3.
    if (stars > best || !Store().HasKey(key)) Store().SetInt(key, std::max(best, stars));
    return std::max(best, stars);
}

}  // namespace ww::game
