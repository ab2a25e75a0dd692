// The player's own records, counted as they play and kept in the encrypted store under the
// keys below: main levels completed (a replay counts again), answers found by spelling them,
// extra words found (each new one), hints bought. The daily streaks and the leaderboard score
// come from their own records. Count() is called in the frame of the event, so the counter
// reaches the file with what that event changed. Main thread only.
#pragma once

#include <cstdint>

namespace ww::game {

class Statistics {
  public:
    Statistics() = delete;

    enum class Counter { LevelsSolved, WordsFound, ExtraWordsFound, HintsUsed };

    static constexpr const char* LEVELS_SOLVED = "stats_levels_solved";
    static constexpr const char* WORDS_FOUND = "stats_words_found";
    static constexpr const char* EXTRA_WORDS_FOUND = "stats_extra_words_found";
    static constexpr const char* HINTS_USED = "stats_hints_used";

    static const char* KeyOf(Counter counter);
    // Absent or damaged (logged) reads as 0.
    static int Get(Counter counter);
    // One more, saturating at the largest int.
    static void Count(Counter counter);
};

}  // namespace ww::game
