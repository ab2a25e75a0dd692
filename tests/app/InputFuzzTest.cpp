// Seeded random-mutation runs of every reader of outside input (the build has no libFuzzer;
// tests/fuzz/InputFuzzer.cpp is the coverage-guided entry point). Bounded and reproducible.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "InputFuzzTargets.h"
#include "engine/Log.h"
#include "support/Mutator.h"

namespace ww::test {
namespace {

// The seeds run unchanged first, then `inputs` mutated ones. The generator starts from a fixed
// number, so a failing run can be repeated.
template <class Step>
void FuzzRun(const std::vector<std::string>& seeds, int inputs, unsigned seed, Step step) {
    engine::LogCapture log;  // expected error lines stay off the console
    std::mt19937 random(seed);
    for (const auto& s : seeds)
        step(s);
    // HasFailure also sees expectations that failed inside `step`, so the first bad input ends the
    // loop instead of being followed by thousands more.
    for (int i = 0; i < inputs && !::testing::Test::HasFailure(); ++i) {
        // Both bounds of the distribution are inclusive, hence size() - 1. There must be at least
        // one seed, as an empty list would wrap that bound to the largest size_t.
        const auto& from =
            seeds[std::uniform_int_distribution<std::size_t>(0, seeds.size() - 1)(random)];
        step(Mutate(from, seeds, random));
        log.Clear();
    }
}

// The step asserts nothing itself: the test passes if no text makes the reader throw or crash.
TEST(InputFuzz, TheCatalogueReaderTakesAnyText) {
    engine::Services services;
    FuzzRun(
        {R"({"World_0/SubWorld_0/Level_0": {"word": "tac", "answers": "act|cat", "validWords": ""}})",
         R"({"World_0/SubWorld_0/Level_0": {"word": " ecolmkh", "answers": "hoe|ohm|coke", "validWords": "elk|heck"}, "x": 3})",
         R"({"a": [1, {"b": null}], "World_0/SubWorld_0/Level_0": "tac"})", "{}", "[]"},
        4000, 11, [](const std::string& s) { FuzzCatalogue(s); });
}

TEST(InputFuzz, TheConfigurationReaderTakesAnyText) {
    engine::Services services;
    // The seeds include 18446744073709551615, which is 2^64 - 1 and too large for a signed 64-bit
    // integer, a double near its lower limit, and an array where another seed has an object.
    FuzzRun(
        {R"({"adPeriod": 60, "fontSizeInDiskMainScene": 90, "isWordRightToLeft": false, "admob": {"iosBanner": "a", "androidBanner": "b"}, "facebookPageID": "https://x.org"})",
         R"({"adPeriod": 18446744073709551615, "admob": [], "links": {"store": "https://a.b/c?id=1"}})",
         "null", "{\"adPeriod\": -1e308}"},
        4000, 12, [](const std::string& s) { FuzzConfig(s); });
}

TEST(InputFuzz, TheLinkCheckLetsOnlyPlainWebLinksThrough) {
    engine::Services services;
    FuzzRun({"https://example.org/game?id=1", "http://a.b", "https://?x", "https://#",
             "https://:80", "https://\\evil.example", "https://wordwheel.example.org@evil.example/",
             "javascript:alert(1)", "file:///etc/passwd", "https://xn--bcher-kva.example/",
             "https://a.b/\xE2\x80\xAEgpj.exe"},
            6000, 13, [](const std::string& s) { EXPECT_TRUE(FuzzLink(s)) << s; });
}

TEST(InputFuzz, TheAutomationParserAnswersEveryLine) {
    // One game takes all the lines, so its state carries over and an answer may depend on the
    // lines before it.
    AutomationTarget game;
    FuzzRun(
        {R"({"cmd":"step","frames":2})", R"({"cmd":"click","name":"ButtonPlay"})",
         R"({"cmd":"find","name":"ButtonPlay"})",
         R"({"cmd":"pointer","action":"down","x":270,"y":480})",
         R"({"cmd":"drag","points":[[100,700],[300,800]],"frames_per_point":1})",
         R"({"cmd":"key","key":"back"})", R"({"cmd":"clock","advance":3600})", R"({"cmd":"prefs"})",
         R"({"cmd":"scene","index":3})", R"({"cmd":"sounds"})", R"({"cmd":"links"})"},
        1500, 14, [&](std::string line) {
            // Long runs of frames only slow the test down; the parser is what is fuzzed.
            auto parsed = nlohmann::json::parse(line, nullptr, false);
            // is_object comes first because value() throws on anything but an object.
            if (parsed.is_object() &&
                (parsed.contains("frames") || parsed.contains("points") ||
                 parsed.contains("frames_per_point") || parsed.value("cmd", "") == "quit" ||
                 parsed.value("cmd", "") == "screenshot"))
                return;
            auto answer = game.Run(line);
            // A failed ASSERT leaves only this lambda; the HasFailure check in FuzzRun then keeps
            // further mutated lines from running.
            ASSERT_TRUE(answer.is_object()) << line;
            EXPECT_TRUE(answer.contains("ok") && answer.contains("frame") &&
                        answer.contains("scene"))
                << line;
        });
}

}  // namespace
}  // namespace ww::test
