// Progress a player can carry, back up and reset: the game's side of storage::ProgressFile.
// Settings exports and imports through the services' file exchange (the data folder on the
// desktop, a download and the file picker in a browser), the command line from any file, so
// every platform reads and writes the same files.
//
// Guarantees:
// - A file is checked whole and summed up (levels solved, rubies) before anything changes;
//   a refused file changes nothing, in the store or on the disk.
// - Replace and StartOver first write the current progress aside, as a progress file of its
//   own in the data folder ("wordwheel-backup-<date>-<time>.json", importable like an
//   export), and change nothing when that fails. Their changes to the store are one commit:
//   the engine's end-of-frame commit in the game, the caller's Save() elsewhere, so a kill
//   leaves the old progress or the new one whole.
// - StartOver keeps the player's settings (sound, music, the access options, the window).
// Main thread only; the store is the current engine services'.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "engine/FileExchange.h"
#include "storage/ProgressFile.h"

namespace ww::game {

struct ProgressSummary {
    int levelsSolved = 0;
    int rubies = 0;
};

class ProgressTransfer {
  public:
    ProgressTransfer() = delete;

    static constexpr const char* EXPORT_PREFIX = "wordwheel-progress-";
    static constexpr const char* BACKUP_PREFIX = "wordwheel-backup-";

    // A checked file, not applied yet.
    struct Candidate {
        storage::ProgressFile::Contents contents;
        ProgressSummary summary;
    };
    using Checked = std::variant<Candidate, storage::ProgressFile::Refused>;
    // A file written: its path, or the reason it could not be.
    struct Written {
        std::filesystem::path path;
        std::string error;
    };

    // The current progress as a progress file's text, stamped with the wall clock.
    static std::string ExportToString();
    // "wordwheel-progress-<date>.json" for the wall clock's day.
    static std::string ExportFileName();
    static Written ExportTo(const std::filesystem::path& file);
    // The day's export handed to the player through the services' file exchange.
    struct Exported {
        std::string name;
        std::filesystem::path folder;  // where it was written; empty for a download
        std::string error;
    };
    static Exported Export();

    static Checked CheckString(std::string_view text);
    static Checked CheckFile(const std::filesystem::path& file);
    // What an import asks the file exchange for: an export, at most ProgressFile::MAX_BYTES
    // read.
    static engine::FileExchange::Wanted Importable();

    static ProgressSummary Summarise(const storage::ProgressFile::Entries& entries);
    static ProgressSummary Current();
    // "12 levels solved, 340 rubies".
    static std::string Describe(const ProgressSummary& summary);

    // The path of the copy written aside, or the reason nothing changed.
    static Written Replace(const Candidate& candidate);
    static Written StartOver();
    // Keys StartOver keeps.
    static bool IsSetting(std::string_view key);

  private:
    static Written WriteAside();
};

}  // namespace ww::game
