// Shared pieces of the daily puzzle's tests: wall-clock readings for a date and time, and a
// resources folder holding a small daily catalogue (or none), removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "engine/Services.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyCatalogue.h"

namespace ww::game::testkit {

// Local seconds of `date` at hh:mm:ss, as the wall clock reads them.
inline double At(CivilDate date, int hours = 12, int minutes = 0, int seconds = 0) {
    return double(DailyCalendar::DayNumberOf(date)) * DailyCalendar::SECONDS_PER_DAY +
           hours * 3600 + minutes * 60 + seconds;
}

// Four puzzles: 1 January (index 0), 29 February (59), 24 and 25 December (358, 359),
// each a three-letter wheel with two answers.
inline std::string SmallDailyCatalogue() {
    return R"({"Daily_0": {"word": "tca", "answers": "act|cat", "validWords": "ta"},
               "Daily_59": {"word": "odg", "answers": "dog|god", "validWords": "do|go"},
               "Daily_358": {"word": "rat", "answers": "art|rat", "validWords": "tar"},
               "Daily_359": {"word": "unr", "answers": "run|urn", "validWords": ""}})";
}

class DailyFolder {
  public:
    explicit DailyFolder(engine::Services& services, const std::optional<std::string>& text) {
        std::random_device entropy;
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("ww_daily_" + std::to_string(entropy()) + std::to_string(entropy()));
        std::filesystem::create_directories(dir_);
        if (text) std::ofstream(dir_ / DailyCatalogue::RESOURCE, std::ios::binary) << *text;
        services.resources.SetRoot(dir_);
    }
    ~DailyFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    DailyFolder(const DailyFolder&) = delete;
    DailyFolder& operator=(const DailyFolder&) = delete;

  private:
    std::filesystem::path dir_;
};

}  // namespace ww::game::testkit
