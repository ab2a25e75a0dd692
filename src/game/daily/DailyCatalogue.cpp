/*
 * Turns the catalogue text into puzzle records and keeps one shared copy for the current resources
 * folder. Shared reads the file through FromText, and Find looks records up by a key made from the
 * leap-year index. A failed read is kept as well, as a catalogue with its error set, so it is not
 * tried again until the folder changes.
 */
#include "game/daily/DailyCatalogue.h"

#include <filesystem>
#include <optional>

#include "engine/Log.h"
#include "engine/Services.h"

namespace ww::game {

DailyCatalogue DailyCatalogue::FromText(std::string_view text) {
    DailyCatalogue catalogue;
    catalogue.records_ = LevelCatalogue::FromText(text);
    // The reader's own error comes first, as it says more than the empty result it may leave.
    if (!catalogue.records_.error().empty())
        catalogue.error_ = catalogue.records_.error();
    else if (catalogue.records_.size() == 0)
        catalogue.error_ = "the catalogue has no usable puzzle";
    return catalogue;
}

DailyCatalogue& DailyCatalogue::Shared() {
    static std::optional<DailyCatalogue> shared;
    static std::filesystem::path readFrom;
    const auto& resources = engine::Services::Get().resources;
    if (!shared || readFrom != resources.root()) {
        readFrom = resources.root();
        // A missing file is the one expected failure: said once, here, not by the reader too.
        std::error_code ec;
        auto text = std::filesystem::exists(resources.root() / RESOURCE, ec)
                        ? resources.ReadText(RESOURCE)
                        : std::nullopt;
        if (text) {
            // Replaces the whole object, including the set of indexes already logged, so a new
            // folder reports its damaged records afresh.
            shared = FromText(*text);
        } else {
            shared = DailyCatalogue();
            shared->error_ = std::string("the catalogue cannot be read");
        }
        if (!shared->error_.empty())
            engine::Log::Error(std::string("DailyCatalogue: ") + RESOURCE + ": " + shared->error_ +
                               "; the daily puzzle is unavailable");
    }
    return *shared;
}

std::string DailyCatalogue::KeyOf(int leapYearIndex) {
    return "Daily_" + std::to_string(leapYearIndex);
}

std::shared_ptr<const GameLevelScript> DailyCatalogue::Find(int leapYearIndex) {
    if (!available()) return nullptr;
    auto found = records_.Find(KeyOf(leapYearIndex));
    // The insert succeeds the first time an index fails, so repeated lookups of index 59 log one
    // line.
    if (!found.record && logged_.insert(leapYearIndex).second)
        engine::Log::Error("DailyCatalogue: " + KeyOf(leapYearIndex) + ": " + found.error);
    return found.record;
}

}  // namespace ww::game
