// Which level is selected, for the whole run of the process (never saved). World and level
// selection write it, the win dialog advances it, the gameplay scene reads it and records
// the outcome of a completed level. Plain static fields, and one operation that returns them
// to a fresh run's; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/daily/DailyStreak.h"
#include "game/navigation/LevelCompletion.h"

namespace ww::game {

struct GameStateScript {
    static inline int currentWorld = 0;
    static inline int currentSubWorld = 0;
    static inline int currentLevel = 0;
    // The label of the world-selection entry the player touched.
    static inline std::string currentSubWorldName;
    // The outcome of the level completed last in this run, for its win dialog to show.
    static inline std::optional<LevelCompletion> lastCompletion;
    // Set while the gameplay scene plays the daily puzzle of that day instead of the selected
    // level (the home screen's daily button sets it; leaving that scene clears it).
    static inline std::optional<std::int64_t> dailyDay;
    // The outcome of the daily puzzle solved last in this run, for its win dialog to show.
    static inline std::optional<DailyOutcome> lastDaily;
    // False until the selection means something in this run; until then the selection
    // screens start from the furthest unlocked level (game::SelectUnlockedLevel).
    static inline bool hasSelection = false;
    // Set by the win dialog's Next: the scene it loads is a break between two levels, the one
    // place a house advert may come (AdsWithMediation takes it as that scene starts).
    static inline bool betweenLevels = false;
    // The unlocked position is read through storage::Prefs, which keeps the one copy.

    // Back to what a fresh start of the game has: nothing selected or outstanding, and the
    // unlocked position read again from the store (after the store was replaced).
    static void ForgetRunState();
};

}  // namespace ww::game
