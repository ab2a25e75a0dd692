// The file a player carries their progress in: every entry of the preference store with its
// type and its value exactly as stored (encrypted values stay encrypted), the time it was
// made, a format version and a SHA-256 checksum. It is plain JSON, the same on the desktop
// and in the browser, so a file made by either imports on the other:
//   {"format": "wordwheel-progress", "version": 1, "exported": "2027-01-02 14:50",
//    "entries": {"coins": {"type": "string", "value": "..."}, ...}, "checksum": "<hex>"}
// The checksum is over the document without it, as nlohmann::json dumps it compactly (keys
// sorted), so any change to what a file holds shows. A text that is not valid UTF-8 is kept
// as "bytes" (Base64) instead of "value"; a float that is not finite as "nan", "inf" or
// "-inf".
//
// Read() refuses, with a sentence for the player, anything that is not such a file whole:
// too large, not JSON, cut short, another program's, a newer format, a wrong checksum, an
// entry of the wrong shape. It never throws and never touches the store.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/PreferenceStore.h"

namespace ww::storage {

class ProgressFile {
  public:
    static constexpr const char* FORMAT = "wordwheel-progress";
    static constexpr int VERSION = 1;
    // Far above any real save (a few hundred kilobytes after every level), far below what
    // would strain a phone's memory.
    static constexpr std::size_t MAX_BYTES = 8 * 1024 * 1024;

    using Entries = std::vector<std::pair<std::string, engine::PrefValue>>;

    enum class Refusal { TooLarge, NotJson, Truncated, Foreign, Newer, Checksum, Damaged };
    struct Refused {
        Refusal kind;
        std::string message;  // for the player
    };
    struct Contents {
        std::string exported;  // when it was made, as written in the file
        Entries entries;       // ordered by key
    };

    static std::string Write(const Entries& entries, const std::string& exported);
    static std::variant<Contents, Refused> Read(std::string_view text);
    // Read() of a file, refusing one past MAX_BYTES before reading it.
    static std::variant<Contents, Refused> ReadFile(const std::filesystem::path& path);

    // Writes `text` to `path` through a temporary file renamed into place, so a reader (or a
    // kill) sees the old file or the new one; the reason when it failed.
    static std::optional<std::string> WriteFile(const std::filesystem::path& path,
                                                const std::string& text);

    static std::string Message(Refusal kind);
};

}  // namespace ww::storage
