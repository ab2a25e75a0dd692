// Read-only resources shipped with the game (the level catalogue, settings), by path
// relative to the assets folder. The folder is, in this order: the one given with
// SetRoot (--assets or tests), "assets" beside the executable (the build folder links it to
// the source tree's), the installed data folder found from the executable's own place
// (bin/../share/wordwheel, so an installed tree can move, and DESTDIR stagings work), and
// last "assets" in the working folder. No absolute path is compiled in.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ww::engine {

class Resources {
  public:
    Resources();
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    void SetRoot(std::filesystem::path root) {
        root_ = std::move(root);
        kept_.clear();
    }

    // The whole file, or nothing (logged) when it is missing, unreadable or the path tries
    // to leave the assets folder.
    std::optional<std::string> ReadText(std::string_view relativePath) const;
    // The same for a small file read again and again (the settings, at every scene load):
    // the shipped files do not change while the game runs, so the first read's text is kept.
    const std::optional<std::string>& ReadKeptText(std::string_view relativePath) const;

    static std::filesystem::path DefaultRoot();
    // The default folder for a program that lives in `programDir`.
    static std::filesystem::path FindRoot(const std::filesystem::path& programDir);

  private:
    std::filesystem::path root_;
    mutable std::map<std::string, std::optional<std::string>, std::less<>> kept_;
};

}  // namespace ww::engine
