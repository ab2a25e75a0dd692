/*
 * Locates the assets folder and reads files in it as text. Both readers work from the same root,
 * and ReadKeptText stores whatever ReadText gave it, failures included.
 */
#include "engine/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace ww::engine {

namespace fs = std::filesystem;

Resources::Resources() : root_(DefaultRoot()) {}

fs::path Resources::DefaultRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("assets") : FindRoot(exe.parent_path());
}

fs::path Resources::FindRoot(const fs::path& programDir) {
    std::error_code ec;
    fs::path beside = programDir / "assets";
    // The error_code form makes a folder that cannot be examined count as absent instead of
    // throwing.
    if (fs::is_directory(beside, ec)) return beside;
#ifdef WW_INSTALLED_ASSETS
    fs::path installed = (programDir / WW_INSTALLED_ASSETS).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed;
#endif
    return "assets";
}

std::optional<std::string> Resources::ReadText(std::string_view relativePath) const {
    fs::path rel(relativePath);
    // Compared part by part: "a/../b" is refused although it stays inside, while a name such as
    // "a..b" passes.
    for (const auto& part : rel)
        if (part == "..") {
            Log::Error("Resources: refusing a path outside the assets folder: " +
                       std::string(relativePath));
            return std::nullopt;
        }
    // Joining an absolute path to root_ would discard root_ altogether.
    if (rel.is_absolute() || relativePath.empty()) {
        Log::Error("Resources: not a relative path: " + std::string(relativePath));
        return std::nullopt;
    }
    std::ifstream in(root_ / rel, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot read " + (root_ / rel).string());
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

const std::optional<std::string>& Resources::ReadKeptText(std::string_view relativePath) const {
    // A failed read is kept as an empty optional, so it is logged once and not retried until
    // SetRoot clears the map, which also ends the life of returned references.
    auto it = kept_.find(relativePath);
    if (it == kept_.end())
        it = kept_.emplace(std::string(relativePath), ReadText(relativePath)).first;
    return it->second;
}

}  // namespace ww::engine
