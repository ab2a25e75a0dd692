/*
 * Checks how argument lists become Options or an error text. ParseCommandLine returns both
 * together, and an empty error is what marks the list as accepted. The last test works on the
 * process environment instead, because DefaultDataDir takes its answer from there.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace ww::app {
namespace {

TEST(CommandLine, ParsesEveryOption) {
    // Mixes the two ways of giving a value: as the next argument (--data-dir saves) and after an
    // equals sign (--window=800x600).
    auto r =
        ParseCommandLine({"--data-dir", "saves", "--window=800x600", "--fullscreen", "--headless",
                          "--automation", "--seed", "42", "--clock", "1700000000.5", "--log-level",
                          "error", "--dev-ruby", "500", "--dev-unlock-all", "--no-ads"});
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
    // Shows that noAds is false by default, so the true above comes from the switch.
    EXPECT_FALSE(ParseCommandLine({}).options.noAds);
}

TEST(CommandLine, RejectsWhatItCannotUse) {
    // Covers unknown names, missing or malformed values, a readable but refused size (10x10),
    // values given to plain switches, empty paths, and export combined with import.
    for (auto args : std::vector<std::vector<std::string>>{
             {"--bogus"},
             {"--window", "huge"},
             {"--window", "10x10"},
             {"--seed"},
             {"--seed", "-1"},
             {"--clock", "soon"},
             {"--log-level", "loud"},
             {"--fullscreen=yes"},
             {"--no-ads=1"},
             {"--data-dir", ""},
             {"--import-progress", ""},
             {"--export-progress", "a.json", "--import-progress", "b.json"}}) {
        // front() needs a non-empty list, so a new row must hold at least one argument.
        SCOPED_TRACE(args.front());
        EXPECT_NE(ParseCommandLine(args).error, "");
    }
}

TEST(CommandLine, HelpListsEveryOptionOnItsOwnLine) {
    std::string help = HelpText();
    // The newline and two spaces tie each name to the start of a help line; a mention inside
    // another option's text does not count.
    for (const char* name : {"--data-dir", "--window", "--fullscreen", "--headless", "--automation",
                             "--seed", "--clock", "--log-level", "--no-ads", "--export-progress",
                             "--import-progress", "--version", "--help"})
        EXPECT_NE(help.find(std::string("\n  ") + name), std::string::npos) << name;
}

TEST(CommandLine, DataDirFollowsXdg) {
    const char* oldHome = std::getenv("HOME");
    // Copied because the later setenv may invalidate the text getenv pointed to. After that,
    // oldHome only tells whether HOME was set at all.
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
