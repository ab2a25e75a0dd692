/*
 * Exercises five small engine services on their own: the link filter, the JSON field reader, the
 * input queue, the asset reader and the random generator. Tests that check messages put a
 * LogCapture in place before the call that should log, since the count or text of the captured
 * lines is part of the result. Tests that need files on disk build a folder under the system's
 * temporary directory and remove it as their last step. Several tests depend on the order of their
 * steps, because a later call must see what an earlier one left queued, kept or created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Links.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace ww::engine {
namespace {

TEST(Links, OpensOnlyPlainHttpAndHttpsUrlsWithAHost) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The prefix is 20 characters, so the whole string is MAX_LENGTH + 20 long. Cut to MAX_LENGTH
    // it is still a good link, which pins the limit as inclusive; uncut, its length is the only
    // reason to refuse it.
    const std::string longPath = "https://example.org/" + std::string(Links::MAX_LENGTH, 'a');
    for (const auto& c : std::vector<Case>{{"https://example.org/page?x=1#top", true},
                                           {"HTTP://example.org", true},
                                           {"https://example.org:8443/p", true},
                                           {"https://xn--bcher-kva.example/", true},  // punycode
                                           {"http://192.168.0.1/", true},
                                           {"https://[2001:db8::1]:443/", true},
                                           {"https://example.org./", true},
                                           {"file:///etc/passwd", false},
                                           {"javascript:alert(1)", false},
                                           {"market://details?id=x", false},
                                           {"https://", false},
                                           {"https:///path", false},
                                           {"https://?x", false},
                                           {"https://#", false},
                                           {"https://:80", false},
                                           {"https://\\evil.example", false},
                                           {"https://example.org\\@evil.example", false},
                                           {"https://user:pw@example.org/", false},
                                           {"https://example.org@evil.example/", false},
                                           {"https://example.org:0/", false},
                                           {"https://example.org:99999/", false},
                                           {"https://example.org:http/", false},
                                           {"https://-bad-.example/", false},
                                           {"https://exa..mple.org/", false},
                                           {"https://b\xc3\xbc"
                                            "cher.example/",
                                            false},  // raw UTF-8
                                           {"https://example.org/caf\xc3\xa9", false},
                                           {"https://exa mple.org", false},
                                           {"https://example.org/\n--flag", false},
                                           {"https://example.org/\x7f", false},
                                           {"https://example.org/\t", false},
                                           {longPath.substr(0, Links::MAX_LENGTH), true},
                                           {longPath, false},
                                           {"", false}}) {
        // The trace goes through ShortForLog because two of the cases are MAX_LENGTH characters or
        // longer and others hold control characters, which would swamp a failure message.
        SCOPED_TRACE(Links::ShortForLog(c.url));
        EXPECT_EQ(Links::IsAllowed(c.url), c.allowed);
    }
}

TEST(Links, ARefusedLinkIsLoggedOnceShortenedAndNeverOpened) {
    LogCapture log;
    Links links;
    int opened = 0;
    // The comma expression counts the call and then reports success, so a count of zero below
    // proves that the refusal came before the opener was reached.
    links.SetOpener([&](const std::string&) { return ++opened, true; });
    // 20 characters of prefix, 5000 of filler and the line break make the 5021 that the log line
    // must name. The line break is what makes the link bad whatever its length, and it must not
    // split the log entry in two.
    std::string huge = "https://example.org/" + std::string(5000, 'x') + "\n";
    EXPECT_FALSE(links.Open(huge));
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_LT(log.lines()[0].text.size(), 200u);
    EXPECT_TRUE(log.Contains("5021 characters"));
}

TEST(Links, OpensAllowedLinksThroughTheBackend) {
    LogCapture log;
    Links links;
    int opened = 0;
    links.SetOpener([&](const std::string&) { return ++opened, true; });
    // The refused link goes first, so the single call counted and the single entry in TakeOpened
    // below both have to come from the second link.
    EXPECT_FALSE(links.Open("ftp://example.org"));
    EXPECT_TRUE(links.Open("https://example.org"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(links.TakeOpened(), std::vector<std::string>{"https://example.org"});
    EXPECT_TRUE(log.Contains("refused"));
}

TEST(Json, FillsFieldsByNameAndReportsWrongTypes) {
    struct Record {
        int size = 7;
        std::string name = "x";
        bool flag = false;
        float ratio = 0;
    } r;
    // One value of each outcome: "name" holds a number where a string is wanted, "ratio" a whole
    // number that a float accepts, and "unknown" has no field asking for it, which is not an
    // error.
    auto v = ParseJson(R"({"size": 12, "name": 5, "flag": true, "ratio": 2, "unknown": 1})");
    ASSERT_TRUE(v);
    JsonFields f(*v);
    // "flag" and "ratio" come after the bad "name" in the chain, so their checks below also show
    // that one wrong type does not stop the fields behind it.
    f.Field("size", r.size).Field("name", r.name).Field("flag", r.flag).Field("ratio", r.ratio);
    EXPECT_EQ(r.size, 12);
    EXPECT_EQ(r.name, "x");  // wrong type: left as it was, and reported
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.ratio, 2);
    ASSERT_EQ(f.errors().size(), 1u);
    EXPECT_NE(f.errors()[0].find("name"), std::string::npos);

    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647. The field must
    // keep the 12 from the first read instead of taking a wrapped number, and the reader must
    // report it.
    auto big = ParseJson(R"({"size": 99999999999})");
    JsonFields g(*big);
    g.Field("size", r.size);
    EXPECT_EQ(r.size, 12);
    EXPECT_FALSE(g.ok());
    std::string error;
    EXPECT_FALSE(ParseJson("{oops", &error));
    EXPECT_FALSE(error.empty());
}

TEST(Input, SplitsAPressAndReleaseOfOneFrameOverTwo) {
    Input input;
    // All four events are queued before the first BeginFrame. That call takes the press and the
    // move and stops at the release, so a tap shorter than a frame is still seen as held for one
    // frame.
    input.QueuePointerDown({10, 10});
    input.QueuePointerMove({20, 20});
    input.QueuePointerUp({30, 30});
    input.QueueKey({KeyCode::Back, 0});
    input.BeginFrame();
    EXPECT_TRUE(input.pointer().pressedThisFrame);
    EXPECT_TRUE(input.pointer().held);
    EXPECT_FALSE(input.pointer().releasedThisFrame);
    // The move to 20 has been applied, but the release at 30 has not: its position must not show
    // before its frame.
    EXPECT_EQ(input.pointer().position, (Vec2{20, 20}));
    EXPECT_FALSE(input.backKeyDown());  // queued behind the release
    input.BeginFrame();
    EXPECT_TRUE(input.pointer().releasedThisFrame);
    EXPECT_FALSE(input.pointer().held);
    EXPECT_EQ(input.pointer().position, (Vec2{30, 30}));
    EXPECT_TRUE(input.backKeyDown());
    // With nothing left in the queue, this frame only clears the flags that last a single frame.
    input.BeginFrame();
    EXPECT_FALSE(input.pointer().releasedThisFrame);
    EXPECT_FALSE(input.backKeyDown());
}

TEST(Resources, RefusesPathsOutsideTheAssetsFolder) {
    LogCapture log;
    Resources resources(WW_TEST_ASSETS_DIR);
    // A path that climbs out, an absolute path and a name that does not exist all give no text,
    // and each logs one error, hence the count of 3.
    EXPECT_FALSE(resources.ReadText("../CMakeLists.txt"));
    EXPECT_FALSE(resources.ReadText("/etc/hostname"));
    EXPECT_FALSE(resources.ReadText("missing.json"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(Resources, FindsTheAssetsBesideTheProgramThenInTheInstalledDataFolder) {
    namespace fs = std::filesystem;
    // The random suffix keeps test runs on one machine from sharing a folder, where one run's
    // files would change another's result.
    const fs::path prefix =
        fs::temp_directory_path() / ("wordwheel-prefix-" + std::to_string(std::random_device{}()));
    const fs::path bin = prefix / "bin";
    fs::create_directories(bin);
    // The folders are added from the lowest priority to the highest, with FindRoot asked after
    // each step. Made in the opposite order, bin/assets would win at once and the other two
    // answers would go untested.
    EXPECT_EQ(Resources::FindRoot(bin), fs::path("assets"))
        << "nothing installed: the working folder";
    fs::create_directories(prefix / "share" / "wordwheel");
    EXPECT_EQ(Resources::FindRoot(bin), prefix / "share" / "wordwheel");
    // share/wordwheel still exists here, so this answer shows that the folder beside the program
    // wins over the installed one.
    fs::create_directories(bin / "assets");
    EXPECT_EQ(Resources::FindRoot(bin), bin / "assets") << "a build folder or unpacked archive";
    fs::remove_all(prefix);
}

TEST(Resources, AKeptFileIsReadOnceUntilTheFolderChanges) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("wordwheel-kept-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next read. Opening it also empties the file, so "second" replaces "first".
    auto write = [&](const char* text) { std::ofstream(dir / "settings.json") << text; };
    write("first");
    Resources resources(dir);
    EXPECT_EQ(resources.ReadKeptText("settings.json"), "first");
    write("second");
    EXPECT_EQ(resources.ReadKeptText("settings.json"), "first") << "no second read";
    EXPECT_EQ(resources.ReadText("settings.json"), "second");
    // Setting the same folder again is enough: the kept text is given up although the path has not
    // changed.
    resources.SetRoot(dir);
    EXPECT_EQ(resources.ReadKeptText("settings.json"), "second");
    LogCapture log;
    EXPECT_FALSE(resources.ReadKeptText("missing.json"));
    // The failure is kept as well, so the second request answers without logging another error.
    EXPECT_FALSE(resources.ReadKeptText("missing.json"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a missing file is reported once";
    fs::remove_all(dir);
}

TEST(Random, StaysInItsRangeAndRepeatsForASeed) {
    Random a(7), b(7);
    bool sawLow = false, sawHigh = false;
    // 2000 draws over 20 possible values give each about 100 chances, enough to meet both ends,
    // and the fixed seed makes every run draw the same numbers. The upper bound is excluded, so 9
    // is the highest value.
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(-10, 10);
        // Each pass draws once from both generators. An extra draw from only one of them would put
        // the sequences out of step.
        EXPECT_EQ(v, b.Range(-10, 10));
        ASSERT_GE(v, -10);
        ASSERT_LT(v, 10);
        sawLow = sawLow || v == -10;
        sawHigh = sawHigh || v == 9;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace ww::engine
