/*
 * Covers the helpers that work without a scene: lists packed into text, random picks, time stamps,
 * the bent middle point and the defaults of small records. The list and point helpers are checked
 * as plain functions of their arguments. For the rest, a test first creates an engine::Services;
 * the CUtils calls take no such argument but draw their random numbers, clock and preferences from
 * it.
 */
#include "framework/CUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"
#include "framework/TweenArgs.h"
#include "framework/TwoValues.h"

namespace ww::framework {
namespace {

using engine::Vec3;
using Strings = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;

// A piece of length zero is dropped wherever it stands, so "a||b|" gives a and b, but spaces
// belong to a text piece and are kept.
TEST(CUtilsList, DecodesPiecesSkippingEmptyOnes) {
    struct Case {
        std::string text;
        Strings expected;
    };
    for (const auto& c : std::vector<Case>{{"", {}},
                                           {"|", {}},
                                           {"a||b|", {"a", "b"}},
                                           {"one", {"one"}},
                                           {" a |b", {" a ", "b"}},
                                           {"|||x", {"x"}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CUtils::BuildListFromString<std::string>(c.text, '|').value(), c.expected);
    }
}

// Unlike text pieces, numbers lose the spaces, tabs and line ends around them: "\t-3\n" reads as
// -3. Both ends of the 32-bit range are accepted.
TEST(CUtilsList, DecodesIntegersWithSignAndSurroundingSpace) {
    struct Case {
        std::string text;
        Ints expected;
    };
    for (const auto& c : std::vector<Case>{{"7", {7}},
                                           {"4|0|3", {4, 0, 3}},
                                           {" 12 |\t-3\n|+5", {12, -3, 5}},
                                           {"2147483647|-2147483648", {INT32_MAX, INT32_MIN}},
                                           {"||1||", {1}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CUtils::BuildListFromString<std::int32_t>(c.text, '|').value(), c.expected);
    }
}

// One bad piece costs the whole list, even when its neighbours are good. 2147483648 is one above
// the largest value, and "2 3" fails because space is allowed around a number but not inside it.
TEST(CUtilsList, PieceThatIsNotAnIntegerFailsTheWholeList) {
    for (std::string text : {"1|x|3", "1|2147483648", "1|-2147483649", "1|2 3", "+-1", "1.5",
                             "0x10", "  |+|2", "1|\xC3\xA9"}) {
        SCOPED_TRACE(text);
        auto list = CUtils::BuildListFromString<std::int32_t>(text, '|');
        EXPECT_FALSE(list.ok());
        EXPECT_NE(list.error().find("is not a 32-bit integer"), std::string::npos);
    }
}

TEST(CUtilsList, EncodesInOrderAndLosesEmptyElementsOnTheWayBack) {
    EXPECT_EQ(CUtils::BuildStringFromCollection(Ints{4, 0, 3}, '|'), "4|0|3");
    EXPECT_EQ(CUtils::BuildStringFromCollection(Ints{}, '|'), "");
    // A std::set iterates in sorted order, which fixes the order of the text.
    EXPECT_EQ(CUtils::BuildStringFromCollection(std::set<int>{-2, 9}, ','), "-2,9");
    // The empty element leaves two separators side by side, and the decoder skips the empty piece
    // between them: three elements go in and two come back.
    const std::string joined = CUtils::BuildStringFromCollection(Strings{"a", "", "b"}, '|');
    EXPECT_EQ(joined, "a||b");
    EXPECT_EQ(CUtils::BuildListFromString<std::string>(joined, '|').value(), (Strings{"a", "b"}));
    // A missing optional is written as nothing, just like an empty text, so its place still shows
    // in "1||3".
    std::vector<std::optional<int>> withMissing{1, std::nullopt, 3};
    EXPECT_EQ(CUtils::BuildStringFromCollection(withMissing, '|'), "1||3");
}

TEST(CUtils, GetRandomDrawsEveryElementFromTheEngineSource) {
    engine::Services services;
    // The fixed seed makes the 200 draws the same on each run, so the test cannot fail by chance.
    services.random.Seed(11);
    const std::array<char, 4> letters{'a', 'b', 'c', 'd'};
    std::set<char> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(CUtils::GetRandom(letters));
    EXPECT_EQ(seen.size(), letters.size());

    services.random.Seed(5);
    std::vector<char> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(CUtils::GetRandom(letters));
    // The same seed must replay the same ten letters, which holds only if GetRandom draws from
    // this source and no other.
    services.random.Seed(5);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(CUtils::GetRandom(letters), first[i]);
}

TEST(CUtils, ActionTimesFollowTheWallClockAndSurviveAsPlainText) {
    engine::Services services;
    // A quarter second has an exact binary form, so the stored text and the value read back can be
    // compared without a tolerance.
    services.clock.Set(1722000000.25);
    EXPECT_EQ(CUtils::GetCurrentTime(), 1722000000.25);
    EXPECT_EQ(CUtils::GetActionTime("out_game"), 0);
    CUtils::SetActionTime("out_game");
    EXPECT_EQ(services.prefs().GetString("out_game_time"), "1722000000.25");
    // The clock moves on but the stamp does not, so the next check tells the stored time from the
    // current one.
    services.clock.Advance(10);
    EXPECT_EQ(CUtils::GetActionTime("out_game"), 1722000000.25);
    // In doubles 0.1 + 0.2 is not quite 0.3; exact equality on reading back shows that the text
    // keeps enough digits.
    CUtils::SetActionTime("out_game", 0.1 + 0.2);
    EXPECT_EQ(CUtils::GetActionTime("out_game"), 0.1 + 0.2);
    services.prefs().SetString("out_game_time", "");
    EXPECT_EQ(CUtils::GetActionTime("out_game"), 0);
}

TEST(CUtils, DamagedTimeStampReadsAsZeroAndIsLogged) {
    engine::Services services;
    engine::LogCapture log;
    services.prefs().SetString("out_game_time", "yesterday");
    EXPECT_EQ(CUtils::GetActionTime("out_game"), 0);
    EXPECT_TRUE(log.Contains("\"out_game_time\""));
    // Reading a damaged stamp does not repair or delete it: the text stays in the store until
    // something sets it again.
    EXPECT_EQ(services.prefs().GetString("out_game_time"), "yesterday");
}

// The result is the midpoint moved sideways by delta in the x-y plane. From (0,0) to (2,0) with
// delta 1 it is (1,1), and the reverse trip gives (1,-1). z is only averaged: two points that
// differ in z alone have no direction in the plane, so they get no shift, and neither do points
// 0.000005 apart.
TEST(CUtils, MiddlePointBendsLeftOfTheDirectionOfTravel) {
    struct Case {
        Vec3 begin, end;
        float delta;
        Vec3 expected;
    };
    for (const auto& c : std::vector<Case>{
             {{0, 0, 0}, {2, 0, 0}, 1, {1, 1, 0}},
             {{0, 0, 0}, {2, 0, 0}, -1, {1, -1, 0}},
             {{2, 0, 0}, {0, 0, 0}, 1, {1, -1, 0}},
             {{0, 0, 4}, {0, 2, 8}, 0.5f, {-0.5f, 1, 6}},
             {{1, 2, 3}, {1, 2, 3}, 5, {1, 2, 3}},
             {{1, 2, 0}, {1, 2, 7}, 5, {1, 2, 3.5f}},
             {{0, 0, 0}, {0.000005f, 0, 0}, 1, {0.0000025f, 0, 0}},
         }) {
        SCOPED_TRACE(testing::Message() << c.end.x << "," << c.end.y << " delta " << c.delta);
        Vec3 p = CUtils::GetMiddlePoint(c.begin, c.end, c.delta);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
        EXPECT_FLOAT_EQ(p.z, c.expected.z);
    }
}

TEST(SmallRecords, HoldTheirDefaults) {
    // The two values differ so that a swapped pair would be noticed.
    TwoValues<int, int> pair(3, 4);
    EXPECT_EQ(pair.Item1, 3);
    EXPECT_EQ(pair.Item2, 4);
    TweenArgs args;
    EXPECT_EQ(args.speed, 0.7f);
    EXPECT_EQ(args.loopType, engine::LoopType::None);
    EXPECT_EQ(args.easeType, engine::EaseType::Linear);
}

}  // namespace
}  // namespace ww::framework
