// The daily puzzle's record and its rules. A day is solved at most once. Today's puzzle:
// solving the day right after the last solved one grows the streak, any other first solve
// starts it at 1, and a missed day shows a streak of 0 until the next solve. One missed day
// a week is forgiven: when exactly one day lies between the last solve and today's, and the
// week of that missed day (Monday to Sunday) has used no freeze yet, the streak goes on and
// that day is marked frozen. A past day (one of the PAST_DAYS before today, never solved)
// pays PAST_REWARD and leaves the streak alone.
//
// While the clock stands before the last solved day (set backwards), nothing pays and the
// streak stays as it was; so does a day after today, or an older day. The reward of today's
// puzzle grows with the streak: REWARD_BASE + streak, at most REWARD_MAX.
//
// The record lives in the encrypted store under the keys below; Complete changes it and the
// caller credits the reward in the same frame, so both reach the file in one commit. The
// solved and frozen days are kept for the last KEPT_DAYS only (older ones cannot pay or be
// shown), so the entry stays small.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

namespace ww::game {

struct DailyRecord {
    std::optional<std::int64_t> lastSolvedDay;
    int streak = 0;  // as of the last solved day
    int bestStreak = 0;
    std::set<std::int64_t> solvedDays;  // today's and past puzzles solved, recent ones
    std::set<std::int64_t> frozenDays;  // missed days the weekly freeze bridged

    bool operator==(const DailyRecord&) const = default;
};

// How a day of the calendar stands on `today`.
enum class DayState { Solved, Frozen, Missed, Playable, Today, TodaySolved, Future };

struct DailyOutcome {
    std::int64_t day = 0;
    bool paid = false;
    bool past = false;   // a past day's puzzle: its reward leaves the streak alone
    bool froze = false;  // this solve used the week's freeze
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
    static constexpr const char* DAYS = "daily_days";
    static constexpr int PAST_REWARD = 2;
    static constexpr int PAST_DAYS = 30;
    static constexpr int KEPT_DAYS = 62;  // two months of calendar

    // The week a day falls in, counted from a Monday: the ISO week, without its year.
    static std::int64_t WeekOf(std::int64_t day);
    // Whether the week of `day` still has its freeze.
    static bool FreezeUnused(const DailyRecord& record, std::int64_t day);
    static DayState StateOf(const DailyRecord& record, std::int64_t day, std::int64_t today);

    static int Reward(int streak);
    // The streak the player has today: the stored one while it can still grow (yesterday
    // solved, or only yesterday missed with its week's freeze unused), else 0.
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
