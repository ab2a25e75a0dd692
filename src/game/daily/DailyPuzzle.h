// Today's puzzle as the gameplay scene plays it. The day being played is pinned when the
// puzzle opens (GameStateScript::dailyDay) and keyed apart from the main game: the board's
// progress sits under its own keys with the day it belongs to (a day's progress never shows
// on another day's board), and the per-puzzle entries that the wheel, the bonus words and the
// hints keep by level address use the address (WORLD, 0, day number), outside the level table.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/BoardAddress.h"
#include "game/board/GameLevelScript.h"

namespace ww::game {

using framework::BoardAddress;

class DailyPuzzle {
  public:
    DailyPuzzle() = delete;

    static constexpr int WORLD = 100;
    static constexpr const char* PROGRESS = "daily_progress";
    static constexpr const char* PROGRESS_DAY = "daily_progress_day";

    // The day the wall clock shows now.
    static std::int64_t Today();
    // The day's place in a leap year (0-365): its catalogue key and its wheel's first seed.
    static int IndexOf(std::int64_t day);
    // The day's puzzle, or null (the reason is logged once).
    static std::shared_ptr<const GameLevelScript> Load(std::int64_t day);
    // Where the board in play keeps its per-level entries: the daily address while the
    // daily puzzle is played, else the selected level.
    static BoardAddress CurrentBoard();

    // The saved answer-line progress of `day`; empty when none was saved for that day.
    static std::vector<std::string> GetProgress(std::int64_t day);
    static void SaveProgress(std::int64_t day, std::span<const std::string> progress);
    static void ClearProgress();
};

}  // namespace ww::game
