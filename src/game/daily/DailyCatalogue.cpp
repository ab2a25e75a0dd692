/*
 * Wraps a LevelCatalogue whose records are keyed by the date's place in a leap year. A load
 * problem is kept as text in `error_`, which ReadProblem turns into a message. Shared hands out
 * one catalogue for the whole program.
 */
#include "game/daily/DailyCatalogue.h"

#include <filesystem>
#include <optional>

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/SharedAsset.h"

namespace ww::game {

DailyCatalogue DailyCatalogue::FromText(std::string_view text) {
    DailyCatalogue catalogue;
    catalogue.records_ = LevelCatalogue::FromText(text);
    // A parse error takes precedence; text that parses but yields no record is also treated as an
    // error.
    if (!catalogue.records_.error().empty())
        catalogue.error_ = catalogue.records_.error();
    else if (catalogue.records_.size() == 0)
        catalogue.error_ = "the catalogue has no usable puzzle";
    return catalogue;
}

DailyCatalogue DailyCatalogue::Unreadable() {
    DailyCatalogue catalogue;
    catalogue.error_ = "cannot be read";
    return catalogue;
}

std::string DailyCatalogue::ReadProblem() const {
    return error_.empty() ? std::string() : error_ + "; the daily puzzle is unavailable";
}

DailyCatalogue& DailyCatalogue::Shared() {
    static engine::SharedAsset<DailyCatalogue> shared("DailyCatalogue", RESOURCE);
    return shared.Get();
}

std::string DailyCatalogue::KeyOf(int leapYearIndex) {
    return "Daily_" + std::to_string(leapYearIndex);
}

std::shared_ptr<const GameLevelScript> DailyCatalogue::Find(int leapYearIndex) {
    if (!available()) return nullptr;
    auto found = records_.Find(KeyOf(leapYearIndex));
    // The insert succeeds once per index, so repeated lookups of the same bad puzzle log a single
    // line.
    if (!found.record && logged_.insert(leapYearIndex).second)
        engine::Log::Error("DailyCatalogue: " + KeyOf(leapYearIndex) + ": " + found.error);
    return found.record;
}

}  // namespace ww::game
