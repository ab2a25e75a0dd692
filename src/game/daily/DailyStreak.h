// The daily puzzle's record and its rules. A day is solved at most once: solving the day
// right after the last solved one grows the streak, any other first solve starts it at 1,
// and a missed day shows a streak of 0 until the next solve. A day at or before the last
// solved one (the same day again, or a clock set backwards) is already settled: it pays
// nothing and leaves the streak as it is; so does a day after today. The reward grows with
// the streak: REWARD_BASE + streak, at most REWARD_MAX.
//
// The record lives in the encrypted store under the keys below; Complete changes it and the
// caller credits the reward in the same frame, so both reach the file in one commit.
#pragma once

#include <cstdint>
#include <optional>

namespace ww::game {

struct DailyRecord {
    std::optional<std::int64_t> lastSolvedDay;
    int streak = 0;  // as of the last solved day
    int bestStreak = 0;

    bool operator==(const DailyRecord&) const = default;
};

struct DailyOutcome {
    std::int64_t day = 0;
    bool paid = false;
    int reward = 0;
    int streak = 0;
    int bestStreak = 0;
};

class DailyStreak {
  public:
    DailyStreak() = delete;

    static constexpr const char* LAST_SOLVED_DAY = "daily_last_solved_day";
    static constexpr const char* STREAK = "daily_streak";
    static constexpr const char* BEST_STREAK = "daily_best_streak";
    static constexpr int REWARD_BASE = 5;
    static constexpr int REWARD_MAX = 15;

    static int Reward(int streak);
    // The streak the player has today: the stored one while it can still grow, else 0.
    static int CurrentStreak(const DailyRecord& record, std::int64_t today);
    // True when today's puzzle can pay no more (solved today, or the clock went back).
    static bool IsSettled(const DailyRecord& record, std::int64_t today);
    // Settles the puzzle of `day` solved on `today`, changing `record` when it pays.
    static DailyOutcome Solve(DailyRecord& record, std::int64_t day, std::int64_t today);

    // The saved record; a damaged entry is logged and reads as absent.
    static DailyRecord Load();
    static void Store(const DailyRecord& record);
    // Load, Solve and Store for the puzzle of `day` solved on `today`.
    static DailyOutcome Complete(std::int64_t day, std::int64_t today);
};

}  // namespace ww::game
