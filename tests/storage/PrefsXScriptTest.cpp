/*
 * Checks the stored text forms behind PrefsXScript's arrays, vectors, longs and bools, and what
 * its getters return for absent, short or damaged entries. Tests either write through the static
 * setters and inspect the raw entry, or plant a raw entry and read it through the getters. Those
 * functions are handed no store, so both sides meet in the preferences of the fixture's Services
 * object. Rejected reads show up as log lines, which the fixture's LogCapture holds for checking.
 */
#include "storage/PrefsXScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"

namespace ww::storage {
namespace {

using engine::Color;
using engine::LogCapture;
using engine::PrefValue;
using engine::Quaternion;
using engine::Vec2;
using engine::Vec3;
using Strings = std::vector<std::string>;

class PrefsXScriptTest : public ::testing::Test {
  protected:
    std::string Stored(std::string_view key) { return services.prefs().GetString(key); }
    void Store(std::string_view key, std::string text) { services.prefs().SetString(key, text); }

    // Must be alive before a PrefsXScript call, since the static functions find their store
    // without being given one. GoogleTest builds a new fixture per test.
    engine::Services services;
    LogCapture log;
};

// Exact strings are compared because a round trip would still pass if writer and reader changed
// together, leaving earlier saves unreadable. In a string array the texts after the bar run
// together, so "10" and "0110" become 100110 and only the lengths before the bar can split them
// again.
TEST_F(PrefsXScriptTest, StoresTheDocumentedLayouts) {
    const std::vector<float> one{1.0f};
    const std::vector<std::int32_t> ints{-1, 258};
    EXPECT_TRUE(PrefsXScript::SetStringArray("s", Strings{"10", "0110"}));
    EXPECT_EQ(Stored("s"), "AwIE|100110");
    PrefsXScript::SetStringArray("s", Strings{"1", "0", "1"});
    EXPECT_EQ(Stored("s"), "AwEBAQ==|101");
    EXPECT_TRUE(PrefsXScript::SetFloatArray("f", one));
    EXPECT_EQ(Stored("f"), "AAAAgD8=");
    EXPECT_TRUE(PrefsXScript::SetIntArray("i", ints));
    EXPECT_EQ(Stored("i"), "Af////8CAQAA");
    EXPECT_TRUE(PrefsXScript::SetBoolArray("b", {true, false, true}));
    EXPECT_EQ(Stored("b"), "AgMAAAAF");
    PrefsXScript::SetVector3("v", {1, 0, 0});
    EXPECT_EQ(Stored("v"), "AAAAgD8AAAAAAAAAAA==");  // a float array, not tag Vector3
}

TEST_F(PrefsXScriptTest, EmptyArraysAreStoredAndReadBackEmpty) {
    EXPECT_TRUE(PrefsXScript::SetStringArray("s", Strings{}));
    EXPECT_EQ(Stored("s"), "Aw==|");
    // The default "x" and size 3 must stay unused: the key exists, and an empty array is a real
    // value.
    EXPECT_TRUE(PrefsXScript::GetStringArray("s", "x", 3).empty());
    EXPECT_TRUE(PrefsXScript::SetFloatArray("f", std::vector<float>{}));
    EXPECT_EQ(Stored("f"), "AA==");
    EXPECT_TRUE(PrefsXScript::GetFloatArray("f").empty());
    EXPECT_TRUE(PrefsXScript::SetBoolArray("b", {}));
    EXPECT_TRUE(PrefsXScript::GetBoolArray("b", true, 2).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PrefsXScriptTest, EveryTypeRoundTrips) {
    const std::vector<float> floats{0.f, -1.5f, 3.4028235e38f, NAN};
    const std::vector<std::int32_t> ints{INT32_MIN, 0, INT32_MAX};
    const std::vector<Vec2> v2{{1, 2}, {-3, 4}};
    const std::vector<Vec3> v3{{1, 2, 3}};
    const std::vector<Quaternion> q{{0.5f, 0.5f, 0.5f, 0.5f}, {}};
    const std::vector<Color> colors{{1, 0.5f, 0.25f, 0}, Color::Hex(0x336699)};
    PrefsXScript::SetFloatArray("f", floats);
    PrefsXScript::SetIntArray("i", ints);
    PrefsXScript::SetVector2Array("v2", v2);
    PrefsXScript::SetVector3Array("v3", v3);
    PrefsXScript::SetQuaternionArray("q", q);
    PrefsXScript::SetColorArray("c", colors);
    auto f = PrefsXScript::GetFloatArray("f");
    // The size is asserted so that f[3] is in range; NAN is unequal to itself and needs isnan
    // instead of the vector comparison.
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(std::vector<float>(f.begin(), f.begin() + 3),
              std::vector<float>(floats.begin(), floats.begin() + 3));
    EXPECT_TRUE(std::isnan(f[3]));
    EXPECT_EQ(PrefsXScript::GetIntArray("i"), ints);
    EXPECT_EQ(PrefsXScript::GetVector2Array("v2"), v2);
    EXPECT_EQ(PrefsXScript::GetVector3Array("v3"), v3);
    EXPECT_EQ(PrefsXScript::GetQuaternionArray("q"), q);
    EXPECT_EQ(PrefsXScript::GetColorArray("c"), colors);

    // Flags are packed eight to a byte, so the sizes sit around byte edges: 8 flags fill one byte,
    // 9 need two, 17 need three.
    for (std::size_t n : {1u, 7u, 8u, 9u, 17u, 64u}) {
        SCOPED_TRACE(n);
        std::vector<bool> bits(n);
        // True at indexes 0, 3, 6 and so on, a pattern that is no mirror image within a full byte,
        // so a reversed bit order would show.
        for (std::size_t i = 0; i < n; ++i)
            bits[i] = (i * 7) % 3 == 0;
        PrefsXScript::SetBoolArray("b", bits);
        EXPECT_EQ(PrefsXScript::GetBoolArray("b"), bits);
    }

    // Bars inside a text must not pass for the separator, so the split belongs at the first bar.
    // An empty text keeps its place through a length of 0.
    const Strings texts{"", "a|b|", "h\xC3\xA9llo", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "|"};
    PrefsXScript::SetStringArray("s", texts);
    EXPECT_EQ(PrefsXScript::GetStringArray("s"), texts);

    PrefsXScript::SetVector2("one", {1, 2});
    EXPECT_EQ(PrefsXScript::GetVector2("one"), (Vec2{1, 2}));
    PrefsXScript::SetQuaternion("one", {1, 2, 3, 4});
    EXPECT_EQ(PrefsXScript::GetQuaternion("one"), (Quaternion{1, 2, 3, 4}));
    PrefsXScript::SetColor("one", {1, 0, 1, 0.5f});
    EXPECT_EQ(PrefsXScript::GetColor("one"), (Color{1, 0, 1, 0.5f}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PrefsXScriptTest, TextLengthsCountUtf16Units) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    std::string max255;
    // 127 emoji of two units each plus one letter make 255 units, exactly the limit, although the
    // UTF-8 text has 509 bytes. A limit counted in bytes would refuse it.
    for (int i = 0; i < 127; ++i)
        max255 += emoji;
    max255 += "x";
    EXPECT_TRUE(PrefsXScript::SetStringArray("s", Strings{std::string(255, 'a'), max255}));
    EXPECT_EQ(PrefsXScript::GetStringArray("s"), (Strings{std::string(255, 'a'), max255}));
    const std::string before = Stored("s");

    // Both texts have 256 units. One such text refuses the whole array, so "ok" is not stored
    // either and the earlier entry stands.
    for (const std::string& tooLong : {std::string(256, 'a'), max255 + "y"}) {
        log.Clear();
        EXPECT_FALSE(PrefsXScript::SetStringArray("s", Strings{"ok", tooLong}));
        EXPECT_TRUE(log.Contains("Strings cannot be longer than 255 characters when setting s"));
        EXPECT_EQ(Stored("s"), before);
    }
}

TEST_F(PrefsXScriptTest, SingleValuesNeedEnoughStoredFloats) {
    // Enough for a Vec2, too few for a Vec3, quaternion or colour. A short entry gives a fixed
    // fallback, {0, 0, 0, 1} for the quaternion and zeros for the others, and ignores the caller's
    // default.
    const std::vector<float> two{1, 2};
    PrefsXScript::SetFloatArray("k", two);
    EXPECT_EQ(PrefsXScript::GetVector3("k"), Vec3(0, 0, 0));
    EXPECT_EQ(PrefsXScript::GetVector3("k", {7, 7, 7}), Vec3(0, 0, 0));
    EXPECT_EQ(PrefsXScript::GetQuaternion("k"), (Quaternion{0, 0, 0, 1}));
    EXPECT_EQ(PrefsXScript::GetColor("k"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(PrefsXScript::GetVector2("k"), (Vec2{1, 2}));
    EXPECT_EQ(PrefsXScript::GetVector3("absent"), Vec3(0, 0, 0));
    EXPECT_EQ(PrefsXScript::GetVector3("absent", {7, 7, 7}), Vec3(7, 7, 7));
    EXPECT_EQ(PrefsXScript::GetColor("absent", Color::Hex(0xff0000)), Color::Hex(0xff0000));
}

TEST_F(PrefsXScriptTest, DefaultsFillOnlyAbsentKeys) {
    // The fill value comes before the length, so 4, 3 means three fours. A negative length, as
    // below, gives an empty array.
    EXPECT_EQ(PrefsXScript::GetIntArray("absent", 4, 3), (std::vector<std::int32_t>{4, 4, 4}));
    EXPECT_EQ(PrefsXScript::GetStringArray("absent", "-", 2), (Strings{"-", "-"}));
    EXPECT_EQ(PrefsXScript::GetBoolArray("absent", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(PrefsXScript::GetVector2Array("absent", {1, 1}, 1), (std::vector<Vec2>{{1, 1}}));
    EXPECT_TRUE(PrefsXScript::GetFloatArray("absent", 1, -4).empty());
    // An unreadable entry still counts as present, so it reads as empty and not as three fours.
    Store("damaged", "%%%%");
    EXPECT_TRUE(PrefsXScript::GetIntArray("damaged", 4, 3).empty());
}

// Each damaged or mistyped entry: the exact message with the key, an empty result, and the
// entry left as it was.
TEST_F(PrefsXScriptTest, RejectedEntriesAreLoggedAndReadAsEmpty) {
    struct Case {
        std::string stored;
        std::function<bool()> readIsEmpty;
        std::string message;
    };
    auto floats = [] { return PrefsXScript::GetFloatArray("k").empty(); };
    auto vectors = [] { return PrefsXScript::GetVector3Array("k").empty(); };
    auto bools = [] { return PrefsXScript::GetBoolArray("k").empty(); };
    auto strings = [] { return PrefsXScript::GetStringArray("k").empty(); };
    const std::string corrupt = "Corrupt preference file for k";
    // A wrong type is reported by name; a right type whose contents do not add up is reported as
    // corrupt. For example, 100 flags need 13 bytes but one is there, and the header AwIE, used
    // above for lengths 2 and 4, needs six characters where 1001 has four.
    for (const auto& c : std::vector<Case>{
             {"Af////8CAQAA", floats, "k is not a Float array"},
             {"AAAAgD8A", floats, corrupt},           // tag and 5 bytes
             {"", floats, corrupt},                   // no bytes at all
             {"AAAAgD8AAABAAA==", vectors, corrupt},  // two floats, not one Vector3
             {"%%%%", floats, corrupt},               // not Base64
             {"AgMA", bools, corrupt},                // shorter than the count
             {"AQMAAAAF", bools, "k is not a boolean array"},
             {"AmQAAAAF", bools, corrupt},      // 100 values in one byte
             {"Av////8F", bools, corrupt},      // a negative count
             {"Av///38F", bools, corrupt},      // a huge count
             {"AgEAAAABAQ==", bools, corrupt},  // one value, two bytes
             {"AwIE100110", strings, corrupt},  // no bar
             {"Aw|x", strings, corrupt},        // bar before the fourth character
             {"AQEB|x", strings, "k is not a string array"},
             {"AwIE|1001", strings, corrupt},              // lengths run past the end
             {"A*IE|100110", strings, corrupt},            // header not Base64
             {"AwE=|\xF0\x9F\x98\x80", strings, corrupt},  // a length that splits a character
         }) {
        SCOPED_TRACE(c.stored);
        Store("k", c.stored);
        // Cleared per case so the count covers one read. That count is an ASSERT because
        // lines()[0] is used right after it.
        log.Clear();
        EXPECT_TRUE(c.readIsEmpty());
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.lines()[0].text.starts_with(c.message)) << log.lines()[0].text;
        EXPECT_EQ(Stored("k"), c.stored);
    }
}

TEST_F(PrefsXScriptTest, EntryOfAnotherTypeIsRejected) {
    services.prefs().SetInt("k", 5);
    EXPECT_TRUE(PrefsXScript::GetIntArray("k").empty());
    EXPECT_TRUE(PrefsXScript::GetStringArray("k").empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(services.prefs().Get("k"), PrefValue::Int(5));
}

TEST_F(PrefsXScriptTest, LongsAreTwoPlainHalves) {
    PrefsXScript::SetLong("k", -1);
    EXPECT_EQ(services.prefs().Get("k_lowBits"), PrefValue::Int(-1));
    EXPECT_EQ(services.prefs().Get("k_highBits"), PrefValue::Int(-1));
    // 0xFFFFFFFF has the low half -1 and the high half 0 as ints, so a reader that sign-extended
    // the low half would return -1 for it.
    for (std::int64_t v : {std::int64_t(-1), std::int64_t(0), INT64_MIN, INT64_MAX,
                           std::int64_t(0x123456789), std::int64_t(0xFFFFFFFF)}) {
        SCOPED_TRACE(v);
        PrefsXScript::SetLong("k", v);
        EXPECT_EQ(PrefsXScript::GetLong("k"), v);
    }
    EXPECT_EQ(PrefsXScript::GetLong("absent"), 0);
    EXPECT_EQ(PrefsXScript::GetLong("absent", -0x7654321012345678), -0x7654321012345678);
}

TEST_F(PrefsXScriptTest, BoolsArePlainIntegers) {
    EXPECT_TRUE(PrefsXScript::SetBool("b", true));
    EXPECT_EQ(services.prefs().Get("b"), PrefValue::Int(1));
    EXPECT_TRUE(PrefsXScript::GetBool("b"));
    // Only 1 is expected to read as true; a stored 2 gives false even with a true default, because
    // the key is present.
    services.prefs().SetInt("b", 2);
    EXPECT_FALSE(PrefsXScript::GetBool("b", true));
    EXPECT_FALSE(PrefsXScript::GetBool("absent"));
    EXPECT_TRUE(PrefsXScript::GetBool("absent", true));
}

TEST_F(PrefsXScriptTest, ShowArrayTypeNamesTheTag) {
    const std::vector<std::int32_t> ints{1};
    PrefsXScript::SetIntArray("i", ints);
    PrefsXScript::SetBoolArray("b", {true});
    PrefsXScript::ShowArrayType("i");
    PrefsXScript::ShowArrayType("b");
    PrefsXScript::ShowArrayType("absent");
    // A tag without a name is shown as its number. The absent key logs nothing, hence three lines
    // from four calls.
    Store("odd", "CQ==");
    PrefsXScript::ShowArrayType("odd");
    EXPECT_TRUE(log.Contains("i is a Int32 array", engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("b is a Bool array", engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("odd is a 9 array", engine::LogLevel::Info));
    EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
}  // namespace ww::storage
