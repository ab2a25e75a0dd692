/*
 * Checks the daily puzzle's payments and streak, from plain calendar arithmetic up to the saved
 * record. The table rows set the wall clock to a reading built with At, solve a puzzle through
 * DailyStreak::Complete, compare the outcome, and then load the record again to see that storage
 * agrees. The record in CSecurePrefs carries the state from one solve to the next, so cases that
 * must start as a new player clear it first. One test instead passes its own day numbers to
 * DailyStreak::Solve on a record in memory.
 */
#include "game/daily/DailyStreak.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "DailyTestKit.h"
#include "engine/WallClock.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyPuzzle.h"
#include "storage/CSecurePrefs.h"
#include "support/EngineFixture.h"

namespace ww::game {
namespace {

using testkit::At;

// Both helpers move the clock and leave it there. A call with an earlier reading turns the clock
// back, which some cases do on purpose.
class DailyStreakTest : public test::EngineFixture {
  protected:
    // Solves "today's" puzzle at the wall-clock reading `now`, the way the gameplay scene
    // does: the day pinned when it opened is the day the clock shows.
    DailyOutcome SolveAt(double now) {
        // The clock has to be set before DailyPuzzle::Today() is asked, or both arguments would
        // still be the day of the previous call.
        services().clock.Set(now);
        return DailyStreak::Complete(DailyPuzzle::Today(), DailyPuzzle::Today());
    }
    // Loads the record anew on each call, so it reports what was stored rather than what Complete
    // returned. It also works for a day without a solve, where the streak may already have run
    // out.
    int StreakAt(double now) {
        services().clock.Set(now);
        return DailyStreak::CurrentStreak(DailyStreak::Load(), DailyPuzzle::Today());
    }
};

TEST(DailyCalendar, DatesDayNumbersAndPuzzleIndexes) {
    struct Case {
        CivilDate date;
        std::int64_t dayNumber;
        // Position in a year that has 29 February, counted from 0. In 2027 the index jumps from 58
        // on 28 February to 60 on 1 March, so 1 March has 60 in common and leap years alike and 31
        // December has 365.
        int leapIndex;
        const char* text;
    };
    // Day numbers count from 1 January 1970 as 0 and go negative before it. Each row is checked
    // from date to number and back, and the rows sit where a count can slip by one: year ends, the
    // end of February and the century years.
    for (const auto& c : std::vector<Case>{
             {{1970, 1, 1}, 0, 0, "Thu 1 Jan"},
             {{1969, 12, 31}, -1, 365, "Wed 31 Dec"},
             {{2026, 12, 24}, 20811, 358, "Thu 24 Dec"},
             {{2026, 12, 31}, 20818, 365, "Thu 31 Dec"},
             {{2027, 1, 1}, 20819, 0, "Fri 1 Jan"},
             {{2027, 2, 28}, 20877, 58, "Sun 28 Feb"},
             {{2027, 3, 1}, 20878, 60, "Mon 1 Mar"},  // no 29 February: its puzzle waits a year
             {{2028, 2, 29}, 21243, 59, "Tue 29 Feb"},
             {{2028, 3, 1}, 21244, 60, "Wed 1 Mar"},
             {{2100, 3, 1}, 47541, 60, "Mon 1 Mar"},  // 2100 is no leap year
             {{2000, 2, 29}, 11016, 59, "Tue 29 Feb"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DailyCalendar::DayNumberOf(c.date), c.dayNumber);
        EXPECT_EQ(DailyCalendar::DateOf(c.dayNumber), c.date);
        EXPECT_EQ(DailyCalendar::LeapYearIndex(c.date), c.leapIndex);
        EXPECT_EQ(DailyCalendar::ShortText(c.dayNumber), c.text);
    }
    // A century year is a leap year if 400 divides it: 2000 is one, 2100 is not.
    EXPECT_FALSE(DailyCalendar::IsLeapYear(2100));
    EXPECT_TRUE(DailyCalendar::IsLeapYear(2000));
    // The day changes at local midnight, also before 1970.
    const double midnight = At({2027, 1, 1}, 0);
    EXPECT_EQ(DailyCalendar::DayNumber(midnight - 1), 20818);
    EXPECT_EQ(DailyCalendar::DayNumber(midnight), 20819);
    // Needs rounding down, not towards zero: -1 / 86400 cut off would give day 0, though one
    // second before 1970 belongs to day -1.
    EXPECT_EQ(DailyCalendar::DayNumber(-1), -1);
}

TEST_F(DailyStreakTest, TheStreakFollowsTheWallClock) {
    struct Solve {
        double now;
        bool paid;
        int reward;
        int streak;  // after the solve
        int best;
    };
    struct Case {
        const char* name;
        std::vector<Solve> solves;
        double later;  // when the streak is looked at afterwards
        int streakThen;
    };
    const CivilDate d{2026, 12, 24};
    // Adds whole days of seconds to the date's reading: day(d, 1, 0, 0) is 00:00 on 25 December
    // and day(d, -1) is noon on the 23rd.
    const auto day = [](CivilDate date, int offset, int hours = 12, int minutes = 0) {
        return At(date, hours, minutes) + offset * 86400.0;
    };
    // A paid solve of the current day earns 5 plus the new streak, so streaks 1, 2 and 3 pay 6, 7
    // and 8. In the reset case the 24th and 25th are solved, the 26th and 27th missed; one weekly
    // freeze cannot cover both, so the 28th starts again at 1 while the best stays 2. From 28
    // February to 1 March 2027 the streak goes on because the day numbers are adjacent (20877,
    // 20878), even though the puzzle indexes skip 59.
    for (const auto& c : std::vector<Case>{
             {"first day", {{day(d, 0), true, 6, 1, 1}}, day(d, 0, 23, 59), 1},
             {"the next day, a minute apart across midnight",
              {{day(d, 0, 23, 59), true, 6, 1, 1}, {day(d, 1, 0, 0), true, 7, 2, 2}},
              day(d, 2, 23, 59),
              2},
             {"two missed days reset",
              {{day(d, 0), true, 6, 1, 1}, {day(d, 1), true, 7, 2, 2}, {day(d, 4), true, 6, 1, 2}},
              day(d, 4),
              1},
             {"two missed days show 0 before the next solve",
              {{day(d, 0), true, 6, 1, 1}},
              day(d, 3),
              0},
             {"one missed day keeps the streak while the week's freeze waits",
              {{day(d, 0), true, 6, 1, 1}},
              day(d, 2),
              1},
             {"the same day twice pays once",
              {{day(d, 0, 8), true, 6, 1, 1}, {day(d, 0, 20), false, 0, 1, 1}},
              day(d, 1),
              1},
             {"the clock back a day pays nothing and keeps the streak",
              {{day(d, 0), true, 6, 1, 1},
               {day(d, -1), false, 0, 1, 1},
               {day(d, 0), false, 0, 1, 1},
               {day(d, 1), true, 7, 2, 2}},
              day(d, 1),
              2},
             {"a year boundary",
              {{At({2026, 12, 31}), true, 6, 1, 1}, {At({2027, 1, 1}), true, 7, 2, 2}},
              At({2027, 1, 2}),
              2},
             {"29 February in a leap year",
              {{At({2028, 2, 28}), true, 6, 1, 1},
               {At({2028, 2, 29}), true, 7, 2, 2},
               {At({2028, 3, 1}), true, 8, 3, 3}},
              At({2028, 3, 1}),
              3},
             {"28 February to 1 March in a common year",
              {{At({2027, 2, 28}), true, 6, 1, 1}, {At({2027, 3, 1}), true, 7, 2, 2}},
              At({2027, 3, 1}),
              2},
         }) {
        SCOPED_TRACE(c.name);
        // Without this the last solved day of the case before would still count, and a case on the
        // same or an earlier date would not be paid.
        storage::CSecurePrefs::DeleteAll();
        for (size_t i = 0; i < c.solves.size(); ++i) {
            SCOPED_TRACE("solve " + std::to_string(i + 1));
            const Solve& s = c.solves[i];
            DailyOutcome outcome = SolveAt(s.now);
            EXPECT_EQ(outcome.paid, s.paid);
            EXPECT_EQ(outcome.reward, s.reward);
            EXPECT_EQ(outcome.streak, s.streak);
            EXPECT_EQ(outcome.bestStreak, s.best);
            // The same instant read back from storage must give the streak the outcome announced,
            // also after a solve that paid nothing.
            EXPECT_EQ(StreakAt(s.now), s.streak);
        }
        EXPECT_EQ(StreakAt(c.later), c.streakThen);
    }
}

TEST_F(DailyStreakTest, TheRewardGrowsWithTheStreakUpToItsCap) {
    for (int streak = 1; streak <= 12; ++streak) {
        SCOPED_TRACE(streak);
        DailyOutcome outcome = SolveAt(At({2026, 12, 1}) + (streak - 1) * 86400.0);
        EXPECT_EQ(outcome.streak, streak);
        // Streak 10 reaches the cap with 5 + 10 = 15; 11 and 12 would give 16 and 17 and still pay
        // 15.
        EXPECT_EQ(outcome.reward, std::min(5 + streak, 15));
    }
    EXPECT_EQ(DailyStreak::Reward(0), 5);
    EXPECT_EQ(DailyStreak::Reward(100), 15);
}

TEST_F(DailyStreakTest, NoPuzzlePaysBeforeItsDayOrAfterALaterDayWasSolved) {
    // Solve takes the puzzle's day first and today second, and changes the record it is given.
    // Small day numbers are enough here, as neither the clock nor the store is set up.
    DailyRecord record;
    // Tomorrow's puzzle solved today: nothing.
    EXPECT_FALSE(DailyStreak::Solve(record, 11, 10).paid);
    // A refused solve must leave the record as it was, or tomorrow's puzzle could no longer pay
    // when its day comes.
    EXPECT_EQ(record, DailyRecord{});
    EXPECT_TRUE(DailyStreak::Solve(record, 10, 10).paid);
    // The clock went forward, a later day was solved, then it came back.
    EXPECT_TRUE(DailyStreak::Solve(record, 15, 15).paid);
    // Day 12 was not solved, but it counts as settled because day 15 was. Otherwise turning the
    // clock back would open days that pay the growing reward again.
    EXPECT_TRUE(DailyStreak::IsSettled(record, 12));
    EXPECT_FALSE(DailyStreak::Solve(record, 12, 12).paid);
    EXPECT_EQ(record.lastSolvedDay, 15);
    // Days 11 to 14 were missed, so the solve of day 15 had started the streak at 1; the refused
    // solve of day 12 leaves it there.
    EXPECT_EQ(record.streak, 1);
}

// Numbers a player can write into the save by hand, and clocks no day is on.
TEST_F(DailyStreakTest, SavedNumbersAtTheirLimitsAndWildClocksStayInRange) {
    const std::int64_t latestDay = DailyCalendar::DayNumber(engine::WallClock::LATEST);
    // 8e23 seconds are about 9.26e18 days, more than the 9.22e18 an int64 can hold, and neither
    // infinity nor NaN converts to an integer. DayNumber must therefore bound the reading before
    // it converts.
    for (double clock : {8e23, -8e23, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(clock);
        std::int64_t day = DailyCalendar::DayNumber(clock);
        // The extra day allows for rounding down on the negative side: 10.5 days is day 10, but
        // -10.5 days is day -11.
        EXPECT_LE(std::abs(day), latestDay + 1);
    }
    struct Case {
        const char* name;
        std::int64_t lastDay;
        int streak;
        int expectedStreak;
    };
    const std::int64_t today = DailyCalendar::DayNumber(At({2026, 12, 24}));
    // The largest int must stay put instead of overflowing when a day is added to the streak. The
    // two int64 limits would overflow if today were simply subtracted from them. The latest day
    // must also not count as a later day already solved, since that would block payment for good;
    // it pays and starts at 1.
    for (const auto& c : std::vector<Case>{
             {"longest streak, yesterday", today - 1, std::numeric_limits<int>::max(),
              std::numeric_limits<int>::max()},
             {"earliest day", std::numeric_limits<std::int64_t>::min(), 3, 1},
             {"latest day", std::numeric_limits<std::int64_t>::max(), 3, 1},
             {"before 1970", -5, 3, 1},
         }) {
        SCOPED_TRACE(c.name);
        // Written through CSecurePrefs so that the entries decrypt properly and the numbers
        // themselves reach the streak's code.
        storage::CSecurePrefs::SetLong(DailyStreak::LAST_SOLVED_DAY, c.lastDay);
        storage::CSecurePrefs::SetInt(DailyStreak::STREAK, c.streak);
        storage::CSecurePrefs::SetInt(DailyStreak::BEST_STREAK, c.streak);
        engine::LogCapture log;
        DailyOutcome outcome = SolveAt(At({2026, 12, 24}));
        EXPECT_TRUE(outcome.paid);
        EXPECT_EQ(outcome.streak, c.expectedStreak);
        // Summed in 64 bits, because 5 plus the largest int would overflow in the expectation
        // itself.
        EXPECT_EQ(outcome.reward, std::min<std::int64_t>(5 + std::int64_t(c.expectedStreak), 15));
        // One day after the solve nothing has been missed yet, so the stored streak must come back
        // unchanged, the largest int included.
        EXPECT_EQ(StreakAt(At({2026, 12, 25})), c.expectedStreak);
    }
}

TEST_F(DailyStreakTest, TheRecordIsEncryptedAndADamagedDayReadsAsNoneSolved) {
    SolveAt(At({2026, 12, 24}));
    auto& store = services().prefs();
    for (const char* key : {DailyStreak::LAST_SOLVED_DAY, DailyStreak::STREAK,
                            DailyStreak::BEST_STREAK, DailyStreak::DAYS}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(store.HasKey(key));
        // 24 December 2026 is day 20811; a last solved day stored as plain text would show these
        // digits.
        EXPECT_EQ(store.GetString(key, "").find("20811"), std::string::npos);
    }
    // Goes to the plain store, past the encryption. The space and the exclamation mark do not
    // occur in base64, so the entry cannot be decoded.
    store.SetString(DailyStreak::LAST_SOLVED_DAY, "not base64!");
    engine::LogCapture log;
    DailyRecord record = DailyStreak::Load();
    EXPECT_FALSE(record.lastSolvedDay);
    // Each number has its own entry, so the damage to the day leaves the streak of 1 readable.
    EXPECT_EQ(record.streak, 1);
    EXPECT_TRUE(log.Contains(DailyStreak::LAST_SOLVED_DAY));
}

TEST_F(DailyStreakTest, DamagedOrMissingDaysFallBackToTheStreaksOwnDays) {
    const std::int64_t today = DailyCalendar::DayNumber(At({2026, 12, 24}));
    struct Case {
        const char* name;
        const char* days;  // encrypted as stored; null: no entry (a save from before)
        std::set<std::int64_t> solved;
    };
    // Today is 20811. With no days entry, last day 20810 and streak 2 give 20809 and 20810 as
    // solved. If the entry exists, its good pieces count and the streak fills nothing in: s20810
    // is kept, while an unknown letter, a letter without a number and a number far outside the
    // calendar are dropped.
    for (const auto& c : std::vector<Case>{
             {"no entry", nullptr, {today - 2, today - 1}},
             {"a piece that is no day", "s20810|x12|s|f20799999999999999", {today - 1}},
         }) {
        SCOPED_TRACE(c.name);
        storage::CSecurePrefs::DeleteAll();
        storage::CSecurePrefs::SetLong(DailyStreak::LAST_SOLVED_DAY, today - 1);
        storage::CSecurePrefs::SetInt(DailyStreak::STREAK, 2);
        if (c.days) storage::CSecurePrefs::SetString(DailyStreak::DAYS, c.days);
        engine::LogCapture log;
        DailyRecord record = DailyStreak::Load();
        EXPECT_EQ(record.solvedDays, c.solved);
        EXPECT_TRUE(record.frozenDays.empty());
        // 20809 lies two days back, so it can still be played unless the rebuilt days list it as
        // solved.
        EXPECT_EQ(DailyStreak::StateOf(record, today - 2, today),
                  c.solved.count(today - 2) ? DayState::Solved : DayState::Playable);
    }
}

// Past puzzles and the weekly freeze as a player moving through days (and the clock) meets
// them. 24 December 2026 is a Thursday; its week runs from Monday 21 to Sunday 27.
TEST_F(DailyStreakTest, PastDaysAndTheWeeklyFreezeOverTheClock) {
    struct Play {
        CivilDate clock;  // what the wall clock shows, at noon
        CivilDate day;    // the puzzle played
        bool paid;
        int reward;
        int streak;  // as the player sees it afterwards
    };
    // The plays of a case share one record, so each row depends on the rows above it.
    struct Case {
        const char* name;
        std::vector<Play> plays;
    };
    const auto dec = [](int d) { return CivilDate{2026, 12, d}; };
    const auto jan = [](int d) { return CivilDate{2027, 1, d}; };
    // In the third case the freeze of the week from the 21st goes to Tuesday the 22nd, so missing
    // Sunday the 27th resets the streak on the 28th. The new week's freeze then covers the 29th,
    // and the 30th makes it 2. Over the year's end, the 29th is frozen and Friday 1 January is
    // missed in the same week, so 2 January starts at 1; the freeze for Monday 4 January belongs
    // to the next week. From 24 January, 25 December is 30 days back and open, 24 December is 31
    // back and closed.
    for (const auto& c : std::vector<Case>{
             {"one missed day with the freeze",
              {{dec(24), dec(24), true, 6, 1}, {dec(26), dec(26), true, 7, 2}}},
             {"the freeze once a week: the second missed day resets",
              {{dec(21), dec(21), true, 6, 1},
               {dec(23), dec(23), true, 7, 2},
               {dec(25), dec(25), true, 6, 1}}},
             {"a missed Sunday is in the week of the Tuesday before; Monday's week has its own",
              {{dec(21), dec(21), true, 6, 1},
               {dec(23), dec(23), true, 7, 2},
               {dec(24), dec(24), true, 8, 3},
               {dec(25), dec(25), true, 9, 4},
               {dec(26), dec(26), true, 10, 5},
               {dec(28), dec(28), true, 6, 1},
               {dec(30), dec(30), true, 7, 2}}},
             {"two missed days", {{dec(24), dec(24), true, 6, 1}, {dec(27), dec(27), true, 6, 1}}},
             {"a past day pays 2 once and leaves the streak to the freeze",
              {{dec(24), dec(24), true, 6, 1},
               {dec(26), dec(25), true, 2, 1},
               {dec(26), dec(25), false, 0, 1},
               {dec(26), dec(26), true, 7, 2},
               {dec(26), dec(24), false, 0, 2}}},
             {"a month back: 30 days are open, the 31st is not",
              {{jan(24), dec(25), true, 2, 0}, {jan(24), dec(24), false, 0, 0}}},
             {"a year boundary inside one week",
              {{dec(28), dec(28), true, 6, 1},
               {dec(30), dec(30), true, 7, 2},
               {dec(31), dec(31), true, 8, 3},
               {jan(2), jan(2), true, 6, 1},
               {jan(3), jan(3), true, 7, 2},
               {jan(5), jan(5), true, 8, 3}}},
             {"the clock moved back pays nothing and keeps the streak",
              {{dec(24), dec(24), true, 6, 1},
               {dec(25), dec(25), true, 7, 2},
               {dec(20), dec(20), false, 0, 2},
               {dec(20), dec(19), false, 0, 2},
               {dec(26), dec(26), true, 8, 3},
               {dec(26), dec(20), true, 2, 3},
               {dec(22), dec(20), false, 0, 3},
               {dec(26), dec(20), false, 0, 3}}},
             {"tomorrow's puzzle", {{dec(24), dec(25), false, 0, 0}}},
         }) {
        SCOPED_TRACE(c.name);
        storage::CSecurePrefs::DeleteAll();
        for (size_t i = 0; i < c.plays.size(); ++i) {
            const Play& p = c.plays[i];
            SCOPED_TRACE("play " + std::to_string(i + 1));
            services().clock.Set(At(p.clock));
            // The puzzle's day and the clock's day are passed separately. A past day pays a flat 2
            // and does not join the streak: after the 24th, solving the 25th late and then the
            // 26th gives 2, not 3. While the clock is behind the last solved day, past days pay
            // nothing either.
            DailyOutcome outcome =
                DailyStreak::Complete(DailyCalendar::DayNumberOf(p.day), DailyPuzzle::Today());
            EXPECT_EQ(outcome.paid, p.paid);
            EXPECT_EQ(outcome.reward, p.reward);
            EXPECT_EQ(outcome.streak, p.streak);
            EXPECT_EQ(StreakAt(At(p.clock)), p.streak);
        }
    }
}

TEST_F(DailyStreakTest, TheCalendarTellsEachDaysState) {
    const auto day = [](int d) { return DailyCalendar::DayNumberOf({2026, 12, d}); };
    services().clock.Set(At({2026, 12, 21}));
    (void)DailyStreak::Complete(day(21), day(21));
    services().clock.Set(At({2026, 12, 23}));
    (void)DailyStreak::Complete(day(23), day(23));  // 22 frozen
    // One loaded record serves all the checks below. StateOf and FreezeUnused take the day as an
    // argument, so the clock can stay on the 23rd.
    const DailyRecord record = DailyStreak::Load();
    // Freezing the 22nd uses up the week to Sunday the 27th; Monday the 28th begins a week with a
    // new freeze.
    EXPECT_FALSE(DailyStreak::FreezeUnused(record, day(27)));
    EXPECT_TRUE(DailyStreak::FreezeUnused(record, day(28)));
    struct Case {
        int date;
        DayState state;
    };
    // Seen from the 25th. The 1st is 24 days back and still open, and the 24th was missed but can
    // be played late.
    for (const auto& c : std::vector<Case>{{1, DayState::Playable},
                                           {20, DayState::Playable},
                                           {21, DayState::Solved},
                                           {22, DayState::Frozen},
                                           {24, DayState::Playable},
                                           {25, DayState::Today},
                                           {26, DayState::Future}}) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(DailyStreak::StateOf(record, day(c.date), day(25)), c.state);
    }
    EXPECT_EQ(DailyStreak::StateOf(record, day(23), day(23)), DayState::TodaySolved);
    // Future is judged against the day passed in, even when that day is before the last solved
    // one, as after the clock was turned back.
    EXPECT_EQ(DailyStreak::StateOf(record, day(24), day(22)), DayState::Future);
    // One day beyond PAST_DAYS an unsolved day changes from Playable to Missed.
    EXPECT_EQ(DailyStreak::StateOf(record, day(24), day(24) + DailyStreak::PAST_DAYS + 1),
              DayState::Missed);
}

}  // namespace
}  // namespace ww::game
