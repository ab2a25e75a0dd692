/*
 * Applies the rules of the daily streak to a record and keeps that record in the encrypted
 * preferences. Complete is the path of a solve: Load builds the record, Solve applies the rules to
 * it, and Store writes it back when the solve paid. The rule methods take `today` as an argument
 * and do not read the clock, so they depend on the record and their arguments alone. StateOf and
 * CurrentStreak leave the record as it is, and Solve relies on both, so a change to either also
 * changes what pays.
 */
#include "game/daily/DailyStreak.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/WallClock.h"
#include "game/daily/DailyCalendar.h"
#include "storage/CSecurePrefs.h"
#include "storage/ListCodec.h"
#include "storage/NumberText.h"

namespace ww::game {

using storage::CSecurePrefs;

// The streak is limited before it is added, so a huge one cannot overflow: 1 pays 6, while 10 and
// 400 both pay 15.
int DailyStreak::Reward(int streak) {
    return REWARD_BASE + std::clamp(streak, 0, REWARD_MAX - REWARD_BASE);
}

namespace {

constexpr char SOLVED_MARK = 's';
constexpr char FROZEN_MARK = 'f';

// False on the last solved day itself, and false when no day was solved.
bool ClockBehind(const DailyRecord& record, std::int64_t today) {
    return record.lastSolvedDay && today < *record.lastSolvedDay;
}

// Days older than the calendar shows can neither pay nor be seen.
void Prune(DailyRecord& record, std::int64_t today) {
    const std::int64_t latest =
        record.lastSolvedDay ? std::max(today, *record.lastSolvedDay) : today;
    // The oldest day is itself kept: with latest 100, lower_bound(38) erases up to day 37 and day
    // 38 stays.
    const std::int64_t oldest = latest - DailyStreak::KEPT_DAYS;
    for (auto* days : {&record.solvedDays, &record.frozenDays})
        days->erase(days->begin(), days->lower_bound(oldest));
}

}  // namespace

std::int64_t DailyStreak::WeekOf(std::int64_t day) {
    // 1970-01-05 (day 4) was a Monday; weeks before it count down.
    const std::int64_t shifted = day + 3;
    // C++ division rounds towards zero, which would put days -9 to 3 into one week. Negative
    // values are therefore rounded down by hand: day -4 gives shifted -1 and week -1, day -11
    // gives -8 and week -2.
    return shifted >= 0 ? shifted / 7 : -((-shifted + 6) / 7);
}

// Callers ask about the missed day, not the day of the solve: a Sunday bridged on Monday uses the
// freeze of the week that just ended.
bool DailyStreak::FreezeUnused(const DailyRecord& record, std::int64_t day) {
    const std::int64_t week = WeekOf(day);
    return std::none_of(record.frozenDays.begin(), record.frozenDays.end(),
                        [week](std::int64_t frozen) { return WeekOf(frozen) == week; });
}

DayState DailyStreak::StateOf(const DailyRecord& record, std::int64_t day, std::int64_t today) {
    if (day > today) return DayState::Future;
    // IsSettled also holds while the clock stands before the last solved day, so today reads as
    // TodaySolved then too.
    if (day == today)
        return IsSettled(record, today) || record.solvedDays.count(day) ? DayState::TodaySolved
                                                                        : DayState::Today;
    // Solved is tested before Frozen because a frozen day played later sits in both sets. It stays
    // in frozenDays so that its week's freeze remains spent.
    if (record.solvedDays.count(day)) return DayState::Solved;
    if (record.frozenDays.count(day)) return DayState::Frozen;
    // The limit is inclusive: with today 100, day 70 is Playable and day 69 is Missed.
    if (ClockBehind(record, today) || day < today - PAST_DAYS) return DayState::Missed;
    return DayState::Playable;
}

int DailyStreak::CurrentStreak(const DailyRecord& record, std::int64_t today) {
    if (!record.lastSolvedDay) return 0;
    // Compared, not subtracted: a saved day far from today must not overflow.
    if (today - 1 <= *record.lastSolvedDay) return record.streak;
    // With day 10 solved last, today 11 keeps the streak, today 12 keeps it if the week of day 11
    // has its freeze, and today 13 gives 0.
    if (today - 2 == *record.lastSolvedDay && FreezeUnused(record, today - 1)) return record.streak;
    return 0;
}

bool DailyStreak::IsSettled(const DailyRecord& record, std::int64_t today) {
    return record.lastSolvedDay && today <= *record.lastSolvedDay;
}

DailyOutcome DailyStreak::Solve(DailyRecord& record, std::int64_t day, std::int64_t today) {
    DailyOutcome outcome;
    outcome.day = day;
    // Reads the record when called, so a refusal reports the streak as it stood and a paid solve
    // reports the new one.
    auto settled = [&] {
        outcome.streak = CurrentStreak(record, today);
        outcome.bestStreak = record.bestStreak;
        return outcome;
    };
    if (day > today || ClockBehind(record, today)) return settled();
    if (day < today) {
        // A frozen day was missed all the same: it can still be played.
        const DayState state = StateOf(record, day, today);
        // StateOf returns Frozen before it looks at the day's age, so the PAST_DAYS limit has to
        // be tested again here.
        const bool open =
            state == DayState::Playable || (state == DayState::Frozen && day >= today - PAST_DAYS);
        // The last solved day may be absent from solvedDays when Load left out a damaged piece;
        // StateOf could then call it Playable, and this test keeps it from paying twice.
        if (!open || (record.lastSolvedDay && day == *record.lastSolvedDay)) return settled();
        record.solvedDays.insert(day);
        Prune(record, today);
        outcome.paid = true;
        outcome.past = true;
        outcome.reward = PAST_REWARD;
        return settled();
    }
    // Here `day` equals `today` and the clock is not behind, so this stops a second solve of
    // today's puzzle.
    if (record.lastSolvedDay && day <= *record.lastSolvedDay) return settled();
    const bool consecutive = record.lastSolvedDay && day - 1 == *record.lastSolvedDay;
    const bool bridged =
        record.lastSolvedDay && day - 2 == *record.lastSolvedDay && FreezeUnused(record, day - 1);
    if (bridged) {
        // Marking the missed day is what spends the freeze; `bridged` had to be worked out before
        // this.
        record.frozenDays.insert(day - 1);
        outcome.froze = true;
    }
    // A bridge adds one step, not two: with day 10 solved last and a streak of 4, solving day 12
    // gives 5. At the largest int the streak stays put.
    if (!consecutive && !bridged)
        record.streak = 1;
    else if (record.streak < std::numeric_limits<int>::max())
        ++record.streak;
    record.bestStreak = std::max(record.bestStreak, record.streak);
    record.lastSolvedDay = day;
    record.solvedDays.insert(day);
    Prune(record, today);
    outcome.paid = true;
    outcome.reward = Reward(record.streak);
    return settled();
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
    // A best streak that is missing or too small is raised to the streak, so best >= streak holds
    // after loading.
    record.bestStreak = std::max(CSecurePrefs::GetInt(BEST_STREAK, 0), record.streak);

    // Stays false when the entry is absent or unreadable. The solved days are then rebuilt at the
    // end: last solved day 100 with a streak of 3 gives days 98 to 100. An entry that reads but
    // loses some pieces is not rebuilt.
    bool haveDays = false;
    if (CSecurePrefs::HasKey(DAYS)) {
        auto text = CSecurePrefs::TryGetString(DAYS);
        if (text.ok()) {
            haveDays = true;
            // Text pieces always decode; a piece that is no day is left out below.
            const std::vector<std::string> pieces =
                storage::DecodeList<std::string>(text.value(), '|').value_or({});
            for (const std::string& piece : pieces) {
                auto number = storage::ParseInt64(std::string_view(piece).substr(1));
                const std::int64_t latest = DailyCalendar::DayNumber(engine::WallClock::LATEST);
                if (!number || *number < 0 || *number > latest ||
                    (piece[0] != SOLVED_MARK && piece[0] != FROZEN_MARK)) {
                    engine::Log::Error(std::string("DailyStreak: ") + DAYS + " holds \"" +
                                       piece.substr(0, 24) + "\", no day; left out");
                    continue;
                }
                (piece[0] == SOLVED_MARK ? record.solvedDays : record.frozenDays).insert(*number);
            }
        } else {
            engine::Log::Error(std::string("DailyStreak: ") + DAYS + ": " + text.error() +
                               "; the days of the streak stand for them");
        }
    }
    // Saved before days were kept: the streak's own days are the solved ones.
    if (!haveDays && record.lastSolvedDay)
        for (std::int64_t i = 0; i < std::min(record.streak, KEPT_DAYS); ++i)
            record.solvedDays.insert(*record.lastSolvedDay - i);
    return record;
}

void DailyStreak::Store(const DailyRecord& record) {
    // A past day can pay before today's puzzle was ever solved, so the record may have no last
    // solved day to write.
    if (record.lastSolvedDay) CSecurePrefs::SetLong(LAST_SOLVED_DAY, *record.lastSolvedDay);
    CSecurePrefs::SetInt(STREAK, record.streak);
    CSecurePrefs::SetInt(BEST_STREAK, record.bestStreak);
    // Each piece is the mark followed by the day number, such as "s20000" or "f20001", which is
    // the form Load takes apart.
    std::vector<std::string> pieces;
    for (std::int64_t day : record.solvedDays)
        pieces.push_back(SOLVED_MARK + storage::FormatInt(day));
    for (std::int64_t day : record.frozenDays)
        pieces.push_back(FROZEN_MARK + storage::FormatInt(day));
    CSecurePrefs::SetString(DAYS, storage::EncodeList(pieces, '|'));
}

DailyOutcome DailyStreak::Complete(std::int64_t day, std::int64_t today) {
    DailyRecord record = Load();
    DailyOutcome outcome = Solve(record, day, today);
    // Solve leaves the record unchanged when it refuses, so there is nothing to write.
    if (outcome.paid) Store(record);
    return outcome;
}

}  // namespace ww::game
