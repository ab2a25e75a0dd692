// Read-only resources shipped with the game (the level catalogue, settings), by path
// relative to the assets folder. The folder is, in this order: the one given with
// SetRoot (--assets or tests), "assets" beside the executable, the source tree's assets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ww::engine {

class Resources {
  public:
    Resources();
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

    // The whole file, or nothing (logged) when it is missing, unreadable or the path tries
    // to leave the assets folder.
    std::optional<std::string> ReadText(std::string_view relativePath) const;

    static std::filesystem::path DefaultRoot();

  private:
    std::filesystem::path root_;
};

}  // namespace ww::engine
