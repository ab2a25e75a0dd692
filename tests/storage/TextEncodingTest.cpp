/*
 * Checks the conversions of storage/TextEncoding.h in both directions: bytes to Base64 text, and
 * UTF-8 to UTF-16 units or little-endian bytes. The Base64 tests pin known vectors, strict refusal
 * of other spellings and a large round trip. The UTF-16 tests treat bad text differently: it is
 * replaced rather than refused, and Utf16Length must agree with what Utf8ToUtf16 produces.
 */
#include "storage/TextEncoding.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace ww::storage {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        std::string plain, encoded;
    };
    // The lengths cover each padding form. "f" is 0x66, bits 011001 10, so the second group is
    // filled up to 100000: values 25 and 32 give "Zg" plus "==". The last row yields values 63,
    // 63, 56 and 63, which pins '/' as the last letter of the alphabet.
    for (const auto& c : std::vector<Case>{{"", ""},
                                           {"f", "Zg=="},
                                           {"fo", "Zm8="},
                                           {"foo", "Zm9v"},
                                           {"foob", "Zm9vYg=="},
                                           {"foobar", "Zm9vYmFy"},
                                           {"\xff\xfe\x3f", "//4/"}}) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(ToBase64(Bytes(c.plain)), c.encoded);
        auto decoded = FromBase64(c.encoded);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, Bytes(c.plain));
    }
}

TEST(Base64, RejectsAnythingButCanonicalText) {
    // Several entries have a length divisible by four, so a length check alone cannot refuse them:
    // "Zg==Zg==" pads in the middle, "Zm9-" and "Zm9_" use the URL-safe letters, and the last is
    // four non-ASCII bytes.
    for (std::string text : {"Zg=", "Zg", "Zg==Zg==", "Z===", "====", "Zm9v\n", "Zm 9v", " Zm9v",
                             "Zm9-", "Zm9_", "Zm9v====", "Zm=v", "\xC3\xA9\xC3\xA9"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(FromBase64(text));
    }
}

TEST(Base64, RoundTripsLargeBuffers) {
    std::mt19937 random(3);
    // 200,001 is 3 × 66,667, so the text ends without padding.
    std::vector<std::uint8_t> bytes(200'001);
    for (auto& b : bytes)
        b = std::uint8_t(random());
    std::string text = ToBase64(bytes);
    // The encoder must not wrap its output, as FromBase64 refuses newlines.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(FromBase64(text), bytes);
}

TEST(Utf16, ConvertsEveryPlaneBothWays) {
    const std::string text =
        "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF";  // A é € 😀 U+10FFFF
    const std::u16string units = u"A\u00E9\u20AC\U0001F600\U0010FFFF";
    EXPECT_EQ(Utf8ToUtf16(text), units);
    EXPECT_EQ(Utf16ToUtf8(units), text);
    EXPECT_EQ(Utf16Length(text), units.size());
    // U+1F600 becomes the pair D83D DE00, each unit stored low byte first.
    EXPECT_EQ(ToUtf16LeBytes(u"A\U0001F600"),
              (std::vector<std::uint8_t>{0x41, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(FromUtf16LeBytes(ToUtf16LeBytes(units)), units);
    // Three bytes cannot be split into two-byte units.
    EXPECT_FALSE(FromUtf16LeBytes(std::vector<std::uint8_t>{0x41, 0x00, 0x42}));
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string expected;
    };
    // Each undecodable byte gives its own U+FFFD, even in a truncated sequence: E2 82 yields two.
    // F4 90 80 80 would be U+110000, just past the last code point. The "\xFF" literal is split
    // from "b" because b would be read as another hex digit.
    for (const auto& c : std::vector<Case>{{"\x80", u"\uFFFD"},
                                           {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
                                           {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // surrogate
                                           {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                           {"a\xE2\x82", u"a\uFFFD\uFFFD"},  // cut short
                                           {"\xFF"
                                            "b",
                                            u"\uFFFDb"}}) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.expected);
        EXPECT_EQ(Utf16Length(c.utf8), c.expected.size());
    }
    // A high and a low surrogate separated by 'x' do not pair, so each becomes EF BF BD.
    EXPECT_EQ(Utf16ToUtf8(u"\xD83D"
                          u"x\xDE00"),
              "\xEF\xBF\xBDx\xEF\xBF\xBD");
    EXPECT_TRUE(IsWellFormedUtf16(u"a\U0001F600"));
    EXPECT_FALSE(IsWellFormedUtf16(u"\xD83D"));
    // Both halves are present, but the low one comes first.
    EXPECT_FALSE(IsWellFormedUtf16(u"\xDE00\xD83D"));
}

}  // namespace
}  // namespace ww::storage
