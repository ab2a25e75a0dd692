// How a file passes between the game and the player: one the game hands out (an export) and
// one the player brings in (an import). The services hold one: by default a FolderFileExchange
// on the data folder, where the player finds what the game wrote and puts what it should read;
// the browser build offers a download and opens the browser's file picker instead.
// Main thread only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace ww::engine {

class FileExchange {
  public:
    virtual ~FileExchange() = default;

    // Where an offered file went: the folder it was written into (empty: it was handed to
    // the player as a download), or why it could not be.
    struct Offered {
        std::filesystem::path folder;
        std::string error;
    };
    virtual Offered Offer(const std::string& name, const std::string& text) = 0;

    // The file to bring: a name that starts with `prefix` and ends with `extension`. A file
    // larger than `maxBytes` arrives cut after maxBytes + 1 bytes, so it shows as too large
    // without being read whole.
    struct Wanted {
        std::string prefix;
        std::string extension;
        std::size_t maxBytes = 0;
    };
    // A file brought: its name and its bytes, or why it could not be read.
    struct Picked {
        std::string name;
        std::string text;
        std::string error;
    };
    using PickedHandler = std::function<void(Picked)>;
    // False when there is nothing to choose from (no such file in the folder). Otherwise
    // `picked` runs once a file is chosen: at once (a folder), or later and between frames
    // (a picker); never when the player cancels. A later Pick replaces an unanswered one.
    virtual bool Pick(const Wanted& wanted, PickedHandler picked) = 0;
};

}  // namespace ww::engine
