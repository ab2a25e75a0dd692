// Draws the application icon (src/scenes/AppIcon) with the game's own renderer, once per
// size, into a hicolor icon tree:
//   wordwheel-icon OUT_DIR NAME SIZE...   ->   OUT_DIR/<S>x<S>/apps/NAME.png
// The build runs it; no display is needed.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/ImageRenderer.h"
#include "scenes/AppIcon.h"

namespace {

// The number must use up the whole text: "64px" stops at the p and is refused, as is "+64", since
// from_chars takes no plus sign. On false, out may still have changed; "2048" leaves 2048 there.
bool ParseSize(std::string_view text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out >= 8 && out <= 1024;
}

}  // namespace

// Returns 2 for bad arguments and 1 when an icon cannot be drawn or saved. Sizes are checked as
// they are reached, so "64 5" writes the 64 pixel icon before it fails.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUT_DIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    ww::engine::Log::SetLevel(ww::engine::LogLevel::Error);
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    // Built once and rendered anew for each size, so no icon is scaled from another's pixels.
    const ww::engine::DrawList icon =
        ww::scenes::AppIconDrawing(std::make_unique<ww::engine::sdl::FontLibrary>());
    for (int i = 3; i < argc; ++i) {
        int size = 0;
        if (!ParseSize(argv[i], size)) {
            std::fprintf(stderr, "bad icon size '%s' (8 to 1024)\n", argv[i]);
            return 2;
        }
        std::string error;
        auto picture =
            ww::engine::sdl::RenderImage(icon, ww::scenes::AppIconRegion(), size, size, error);
        const auto dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const auto file = dir / (name + ".png");
        // Empty pixels are tested first, so a failed rendering is never saved and its message in
        // error is the one printed.
        if (picture.pixels.empty() || !ww::engine::sdl::SavePng(picture, file.string(), error)) {
            std::fprintf(stderr, "icon %dx%d: %s\n", size, size, error.c_str());
            return 1;
        }
    }
    return 0;
}
