/*
 * Converts between wall clock seconds, day numbers and civil dates with integer arithmetic, apart
 * from the first division of the seconds. DateOf and DayNumberOf are inverses for valid dates, and
 * the texts are built on DateOf. Nothing here keeps state.
 */
#include "game/daily/DailyCalendar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/WallClock.h"

namespace ww::game {

namespace {

constexpr std::array<int, 12> LEAP_MONTH_DAYS = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<const char*, 7> WEEKDAYS = {"Thu", "Fri", "Sat", "Sun",
                                                 "Mon", "Tue", "Wed"};  // 1970-01-01 was a Thursday
constexpr std::array<const char*, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::int64_t DailyCalendar::DayNumber(double wallClockSeconds) {
    // Within the clock's range (either side of 1970) the quotient fits easily; outside it the
    // cast would be undefined.
    constexpr double LATEST = engine::WallClock::LATEST;
    // NaN is replaced first because std::clamp would hand it back unchanged and the cast below
    // would be undefined.
    double clamped =
        std::isnan(wallClockSeconds) ? 0 : std::clamp(wallClockSeconds, -LATEST, LATEST);
    // Floor, not truncation: one second before 1970 gives day -1, where a plain cast would give 0.
    return static_cast<std::int64_t>(std::floor(clamped / SECONDS_PER_DAY));
}

// Days from civil and back, counted in 400-year eras that start on 1 March so the leap day
// falls at the end of each year (the well-known algorithm of H. Hinnant).
CivilDate DailyCalendar::DateOf(std::int64_t dayNumber) {
    // 719468 is the number of days from 1 March of year 0 to 1970-01-01. Day 0 gives era 4, yoe
    // 369, doy 306 and mp 10, which is 1 January 1970.
    const std::int64_t z = dayNumber + 719468;
    // Division truncates towards zero, so negative values are shifted first: z = -1 must fall in
    // era -1, not 0.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const int year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

std::int64_t DailyCalendar::DayNumberOf(const CivilDate& date) {
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = date.month > 2 ? date.month - 3 : date.month + 9;
    const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool DailyCalendar::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// February counts 29 days in every year, so 1 March is 31 + 29 = 60 even when 59 is skipped.
int DailyCalendar::LeapYearIndex(const CivilDate& date) {
    int index = date.day - 1;
    for (int m = 1; m < date.month; ++m)
        index += LEAP_MONTH_DAYS[size_t(m - 1)];
    return index;
}

std::string DailyCalendar::DateText(std::int64_t dayNumber) {
    CivilDate date = DateOf(dayNumber);
    return std::to_string(date.day) + " " + MONTHS[size_t(date.month - 1)];
}

std::string DailyCalendar::ShortText(std::int64_t dayNumber) {
    // The remainder of a negative day is negative: day -1 gives -1, then 6, a Wednesday.
    std::int64_t weekday = dayNumber % 7;
    if (weekday < 0) weekday += 7;
    return std::string(WEEKDAYS[size_t(weekday)]) + " " + DateText(dayNumber);
}

}  // namespace ww::game
