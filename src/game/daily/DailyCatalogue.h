// The daily puzzles (resource "daily.json"): one record per date, in the level catalogue's
// record format, keyed by the date's place in a leap year. Read once, on first use, through
// the current engine services (again when the resources folder changes, as in tests).
// A missing or unreadable file, or one without a usable record, makes the daily puzzle
// unavailable, logged in one line; a damaged record costs only its own date. Main thread only.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "game/board/GameLevelScript.h"
#include "game/board/LevelCatalogue.h"

namespace ww::game {

class DailyCatalogue {
  public:
    static constexpr const char* RESOURCE = "daily.json";

    static DailyCatalogue FromText(std::string_view text);
    static DailyCatalogue& Shared();
    // What Shared() serves when the file is missing or unreadable, and what it logs.
    static DailyCatalogue Unreadable();
    std::string ReadProblem() const;

    // The key of the puzzle at `leapYearIndex` (0-365) in the file.
    static std::string KeyOf(int leapYearIndex);

    bool available() const { return error_.empty(); }
    // Why the daily puzzle is unavailable; empty when it is.
    const std::string& error() const { return error_; }
    // The puzzle at the index, or null (a damaged record is logged once).
    std::shared_ptr<const GameLevelScript> Find(int leapYearIndex);

  private:
    LevelCatalogue records_;
    std::string error_;
    std::set<int> logged_;
};

}  // namespace ww::game
