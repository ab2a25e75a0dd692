// Days of the wall clock, which counts local seconds since 1970-01-01 00:00: the day number
// (whole days since then; the day changes at local midnight), its calendar date, and the
// texts the daily puzzle shows. Dates follow the proleptic Gregorian calendar.
#pragma once

#include <cstdint>
#include <string>

namespace ww::game {

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31

    bool operator==(const CivilDate&) const = default;
};

class DailyCalendar {
  public:
    DailyCalendar() = delete;

    static constexpr int SECONDS_PER_DAY = 86400;
    // Puzzles are numbered by the date's place in a leap year, so every date keeps its
    // puzzle whatever the year and 29 February has one of its own.
    static constexpr int DAYS_IN_LEAP_YEAR = 366;

    // The day the wall clock reading falls in (before 1970 counts down from -1).
    static std::int64_t DayNumber(double wallClockSeconds);
    static CivilDate DateOf(std::int64_t dayNumber);
    static std::int64_t DayNumberOf(const CivilDate& date);
    static bool IsLeapYear(int year);
    // 0 for 1 January to 365 for 31 December, with 29 February at 59 in every year.
    static int LeapYearIndex(const CivilDate& date);
    // "24 Dec".
    static std::string DateText(std::int64_t dayNumber);
    // "Thu 24 Dec".
    static std::string ShortText(std::int64_t dayNumber);
};

}  // namespace ww::game
