#include "game/daily/DailyStreak.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/WallClock.h"
#include "game/daily/DailyCalendar.h"
#include "storage/CSecurePrefs.h"

namespace ww::game {

using storage::CSecurePrefs;

int DailyStreak::Reward(int streak) {
    return REWARD_BASE + std::clamp(streak, 0, REWARD_MAX - REWARD_BASE);
}

int DailyStreak::CurrentStreak(const DailyRecord& record, std::int64_t today) {
    if (!record.lastSolvedDay) return 0;
    // Compared, not subtracted: a saved day far from today must not overflow.
    return today - 1 > *record.lastSolvedDay ? 0 : record.streak;
}

bool DailyStreak::IsSettled(const DailyRecord& record, std::int64_t today) {
    return record.lastSolvedDay && today <= *record.lastSolvedDay;
}

DailyOutcome DailyStreak::Solve(DailyRecord& record, std::int64_t day, std::int64_t today) {
    DailyOutcome outcome;
    outcome.day = day;
    if (day > today || (record.lastSolvedDay && day <= *record.lastSolvedDay)) {
        outcome.streak = CurrentStreak(record, today);
        outcome.bestStreak = record.bestStreak;
        return outcome;
    }
    const bool consecutive = record.lastSolvedDay && day - 1 == *record.lastSolvedDay;
    if (!consecutive)
        record.streak = 1;
    else if (record.streak < std::numeric_limits<int>::max())
        ++record.streak;
    record.bestStreak = std::max(record.bestStreak, record.streak);
    record.lastSolvedDay = day;
    outcome.paid = true;
    outcome.reward = Reward(record.streak);
    outcome.streak = record.streak;
    outcome.bestStreak = record.bestStreak;
    return outcome;
}

DailyRecord DailyStreak::Load() {
    DailyRecord record;
    if (CSecurePrefs::HasKey(LAST_SOLVED_DAY)) {
        auto day = CSecurePrefs::TryGetLong(LAST_SOLVED_DAY);
        // A day the clock cannot reach is no day solved (a day number written by hand).
        const std::int64_t latest = DailyCalendar::DayNumber(engine::WallClock::LATEST);
        if (day.ok() && (day.value() < 0 || day.value() > latest))
            engine::Log::Error(std::string("DailyStreak: ") + LAST_SOLVED_DAY + " is " +
                               std::to_string(day.value()) +
                               ", a day no clock reaches; read as no day solved");
        else if (day.ok())
            record.lastSolvedDay = day.value();
        else
            engine::Log::Error(std::string("DailyStreak: ") + LAST_SOLVED_DAY + ": " + day.error() +
                               "; read as no day solved");
    }
    record.streak = std::max(CSecurePrefs::GetInt(STREAK, 0), 0);
    record.bestStreak = std::max(CSecurePrefs::GetInt(BEST_STREAK, 0), record.streak);
    return record;
}

void DailyStreak::Store(const DailyRecord& record) {
    if (record.lastSolvedDay) CSecurePrefs::SetLong(LAST_SOLVED_DAY, *record.lastSolvedDay);
    CSecurePrefs::SetInt(STREAK, record.streak);
    CSecurePrefs::SetInt(BEST_STREAK, record.bestStreak);
}

DailyOutcome DailyStreak::Complete(std::int64_t day, std::int64_t today) {
    DailyRecord record = Load();
    DailyOutcome outcome = Solve(record, day, today);
    if (outcome.paid) Store(record);
    return outcome;
}

}  // namespace ww::game
