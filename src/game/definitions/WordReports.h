// Reports of words the player thinks wrong: a found word that should not count, or a refused
// one that should. Each report is one line appended to FILE_NAME in the data folder, the
// fields separated by tabs: the word, the board ("World_0/SubWorld_1/Level_5" or
// "Daily/<day>"), the kind ("answer", "extra" or "refused") and the local date (2027-01-02).
// The file is opened for appending only and never through a link (a link, a folder or a
// device in its place is refused), and each line goes in one write, so reports never
// overwrite or interleave. A report that cannot be written (no data folder, a read-only one)
// gives the reason and changes nothing else; the player is told by the caller.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ww::game {

struct WordReport {
    std::string word;
    std::string where;
    std::string kind;
    std::int64_t day = 0;  // DailyCalendar's day number
};

class WordReports {
  public:
    WordReports() = delete;

    static constexpr const char* FILE_NAME = "word-reports.txt";
    static constexpr const char* REFUSED = "refused";

    // The report's line, its newline included; tabs and line breaks in a field become spaces.
    static std::string Line(const WordReport& report);
    // Appends the report to FILE_NAME in `folder`; the reason when it could not.
    static std::optional<std::string> Append(const std::filesystem::path& folder,
                                             const WordReport& report);
    // A report of `word` of `kind` made today, from `where` (the board in play when empty),
    // into the data folder of the engine's services; logged either way. True when saved.
    static bool Report(const std::string& word, const std::string& kind,
                       const std::string& where = {});
};

}  // namespace ww::game
