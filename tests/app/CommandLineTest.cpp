#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace ww::app {
namespace {

TEST(CommandLine, ParsesEveryOption) {
    auto r = ParseCommandLine(
        {"--data-dir", "saves", "--window=800x600", "--fullscreen", "--headless", "--automation",
         "--seed", "42", "--clock", "1700000000.5", "--log-level", "error", "--dev-ruby", "500",
         "--dev-unlock-all", "--no-ads", "--renderer", "software"},
        /*development=*/true);
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_EQ(o.dataDir, "saves");
    EXPECT_EQ(o.window, (engine::Vec2{800, 600}));
    EXPECT_TRUE(o.fullscreen && o.headless && o.automation && o.devUnlockAll);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.clock, 1700000000.5);
    EXPECT_EQ(o.logLevel, engine::LogLevel::Error);
    EXPECT_EQ(o.devRuby, 500);
    EXPECT_FALSE(o.devClearPrefs);
    EXPECT_TRUE(o.noAds);
    EXPECT_FALSE(ParseCommandLine({}).options.noAds);
    EXPECT_EQ(o.renderer, engine::sdl::RendererChoice::Software);
    EXPECT_FALSE(ParseCommandLine({}).options.renderer) << "not given: the saved choice holds";
}

TEST(CommandLine, RejectsWhatItCannotUse) {
    for (auto args : std::vector<std::vector<std::string>>{
             {"--bogus"},
             {"--window", "huge"},
             {"--window", "10x10"},
             {"--seed"},
             {"--seed", "-1"},
             {"--clock", "soon"},
             {"--clock", "nan"},
             {"--clock", "inf"},
             {"--clock", "8e23"},
             {"--clock", "-1"},
             {"--log-level", "loud"},
             {"--fullscreen=yes"},
             {"--no-ads=1"},
             {"--renderer", "vulkan"},
             {"--renderer"},
             {"--data-dir", ""},
             {"--import-progress", ""},
             {"--export-progress", "a.json", "--import-progress", "b.json"}}) {
        SCOPED_TRACE(args.front());
        EXPECT_NE(ParseCommandLine(args).error, "");
    }
}

// A player's build knows no development aid and follows the system clock in a window.
TEST(CommandLine, APlayersBuildRefusesTheDevelopmentAids) {
    struct Case {
        std::vector<std::string> args;
        bool inDevelopment, inRelease;
    };
    for (const auto& c : std::vector<Case>{
             {{"--dev-ruby", "500"}, true, false},
             {{"--dev-unlock-all"}, true, false},
             {{"--dev-clear-prefs"}, true, false},
             {{"--clock", "1700000000"}, true, false},
             {{"--clock", "1700000000", "--headless"}, true, false},
             {{"--clock", "1700000000", "--automation"}, true, true},
             {{"--headless", "--automation"}, true, true},
         }) {
        SCOPED_TRACE(c.args.front() + " " + std::to_string(c.args.size()));
        EXPECT_EQ(ParseCommandLine(c.args, true).error.empty(), c.inDevelopment);
        EXPECT_EQ(ParseCommandLine(c.args, false).error.empty(), c.inRelease);
    }
    EXPECT_EQ(HelpText(false).find("--dev-"), std::string::npos);
    EXPECT_NE(HelpText(true).find("--dev-ruby"), std::string::npos);
}

TEST(CommandLine, HelpListsEveryOptionOnItsOwnLine) {
    std::string help = HelpText();
    for (const char* name : {"--data-dir", "--window", "--fullscreen", "--headless", "--automation",
                             "--seed", "--clock", "--log-level", "--renderer", "--no-ads",
                             "--export-progress", "--import-progress", "--version", "--help"})
        EXPECT_NE(help.find(std::string("\n  ") + name), std::string::npos) << name;
}

TEST(CommandLine, DataDirFollowsXdg) {
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(DefaultDataDir(), "/tmp/xdg-test/wordwheel");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/tmp/home-test", 1);
    EXPECT_EQ(DefaultDataDir(), "/tmp/home-test/.local/share/wordwheel");
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace ww::app
