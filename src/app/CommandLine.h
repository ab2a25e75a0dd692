// The command line. Parse() never exits: it reports --help, --version and errors to the
// caller, which prints them (errors exit with status 2).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/sdl/RendererChoice.h"

namespace ww::app {

struct Options {
    std::filesystem::path dataDir;  // resolved: the option, else the XDG default
    std::optional<std::filesystem::path> assetsDir;
    engine::Vec2 window{540, 960};
    bool windowGiven = false;  // --window was on the command line (else a remembered size)
    bool fullscreen = false;
    bool headless = false;
    bool automation = false;
    bool noAds = false;   // no banner, no interstitials; rewarded videos stay; wins over --ads
    bool ads = false;     // banner and interstitials whatever the player's setting says
    bool speech = false;  // turns "Read aloud" on (and it stays on, like the setting)
    std::optional<engine::sdl::RendererChoice> renderer;  // given: chosen and remembered
    std::optional<std::uint64_t> seed;
    std::optional<double> clock;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    // Development aids, known only to a development build.
    std::optional<int> devRuby;
    bool devUnlockAll = false;
    bool devClearPrefs = false;
    // Progress files: the game does not start, the command does its job and ends.
    std::optional<std::filesystem::path> importProgress;
    std::optional<std::filesystem::path> exportProgress;

    bool showHelp = false;
    bool showVersion = false;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: the command line was wrong
};

// Whether this build accepts the development options (a CMake option of the build).
bool DevelopmentBuild();
// `development`: the development options are known, and --clock works without --automation.
ParseResult ParseCommandLine(const std::vector<std::string>& args,
                             bool development = DevelopmentBuild());
std::string HelpText(bool development = DevelopmentBuild());
std::string VersionText();
// $XDG_DATA_HOME/wordwheel, else ~/.local/share/wordwheel, else ./wordwheel-data.
std::filesystem::path DefaultDataDir();

}  // namespace ww::app
