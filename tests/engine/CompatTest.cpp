#include "engine/Compat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace ww::compat {
namespace {

template <class T>
std::string Text(T value, bool standin) {
    char buffer[64];
    auto [end, ec] = standin ? standin::ToChars(buffer, buffer + sizeof buffer, value)
                             : ToChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(ec, std::errc());
    return std::string(buffer, end);
}

// The value is kept as a double for both types and narrowed just before formatting, because the
// shortest text depends on the type: a third needs 16 digits as a double but only 8 as a float.
struct FormatCase {
    double value;
    bool asFloat;
    const char* text;  // what the desktop's standard library writes
};

// Both the conversion in use and the stand-in, on every platform: the expected texts are
// the standard library's, so the browser build is held to the desktop's output.
TEST(Compat, FloatTextIsTheShortestThatReadsBack) {
    const double inf = std::numeric_limits<double>::infinity();
    // The shorter of plain and exponent form wins, and a tie goes to plain. 0.001 and 1e-03 both
    // take five characters, so "0.001" stays; 0.0001 takes six against five and becomes "1e-04".
    // Likewise 1234567 is shorter than 1.234567e+06, but 1e+07 is shorter than 10000000.
    const std::vector<FormatCase> cases{
        {0.1, true, "0.1"},
        {0.1, false, "0.1"},
        {1.0 / 3, false, "0.3333333333333333"},
        {1.0 / 3, true, "0.33333334"},
        {100, false, "100"},
        {123456, true, "123456"},
        {1234567, true, "1234567"},
        {16777216, true, "16777216"},
        {1e7, true, "1e+07"},
        {1.5e10, true, "1.5e+10"},
        {2e20, true, "2e+20"},
        {1e15, false, "1e+15"},
        {1e16, false, "1e+16"},
        {1e21, false, "1e+21"},
        {1e22, false, "1e+22"},
        // A whole number written in full when that is shorter: its exact value, not the
        // shortest digits padded with zeros.
        {1.2345678901234568e20, false, "123456789012345683968"},
        {12345678901234567.0, false, "12345678901234568"},
        {9007199254740993.0, false, "9007199254740992"},
        {0.0001, false, "1e-04"},
        {0.00001, true, "1e-05"},
        {0.001, false, "0.001"},
        {3.4028234663852886e38, true, "3.4028235e+38"},
        {1.401298464324817e-45, true, "1e-45"},
        {1.1754943508222875e-38, true, "1.1754944e-38"},
        {1.7976931348623157e308, false, "1.7976931348623157e+308"},
        {4.9406564584124654e-324, false, "5e-324"},
        {2.2250738585072014e-308, false, "2.2250738585072014e-308"},
        {-0.0, false, "-0"},
        {0.0, true, "0"},
        {-2.5, true, "-2.5"},
        {inf, false, "inf"},
        {-inf, true, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), false, "nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (bool standin : {false, true}) {
            SCOPED_TRACE(standin ? "stand-in" : "in use");
            EXPECT_EQ(c.asFloat ? Text(float(c.value), standin) : Text(c.value, standin), c.text);
        }
    }
}

// "0.125" needs five characters and the buffer has four. The failure is reported through the error
// code, with the end pointer at the end of the buffer.
TEST(Compat, FloatTextRefusesATooSmallBuffer) {
    char buffer[4];
    for (bool standin : {false, true}) {
        auto [end, ec] = standin ? standin::ToChars(buffer, buffer + sizeof buffer, 0.125)
                                 : ToChars(buffer, buffer + sizeof buffer, 0.125);
        EXPECT_EQ(ec, std::errc::value_too_large);
        EXPECT_EQ(end, buffer + sizeof buffer);
    }
}

struct ParseCase {
    const char* text;
    bool asFloat;
    std::errc error;
    // An out-of-range number is still taken whole, so "1e39" counts 4 with its error, whereas text
    // that is no number counts 0.
    int used;      // characters taken
    double value;  // the result; on an error the target keeps its old value
};

TEST(Compat, FloatParsingMatchesTheStandardIncludingOutOfRange) {
    const double inf = std::numeric_limits<double>::infinity();
    // Neither zero nor positive, so a parser that clears its target or stores infinity or zero on
    // an error is caught.
    constexpr double OLD = -7;
    const auto ok = std::errc();
    const auto range = std::errc::result_out_of_range;
    const auto invalid = std::errc::invalid_argument;
    // The edge rows sit on either side of a rounding midpoint. Half the smallest double lies
    // between 2.4703282292062327e-324 and 2.4703282292062328e-324, so the second rounds up to
    // 5e-324 and the first rounds to zero, which is a range error. For floats, 7e-46 is just under
    // half of 1.4e-45 and fails the same way.
    const std::vector<ParseCase> cases{
        {"1.5", true, ok, 3, 1.5},
        {"-.5", true, ok, 3, -0.5},
        {".5", false, ok, 2, 0.5},
        {"1.", false, ok, 2, 1},
        {"00012", true, ok, 5, 12},
        {"1.5e3x", true, ok, 5, 1500},
        {"2E-2", false, ok, 4, 0.02},
        // An exponent without digits is not part of the number.
        {"1e", true, ok, 1, 1},
        {"1e+", false, ok, 1, 1},
        // No hex in the general format, no "+" and no leading space.
        {"0x10", true, ok, 1, 0},
        {"+1", true, invalid, 0, OLD},
        {"  1", false, invalid, 0, OLD},
        {"", false, invalid, 0, OLD},
        {"-", false, invalid, 0, OLD},
        {".", true, invalid, 0, OLD},
        {"e5", true, invalid, 0, OLD},
        {"inf", true, ok, 3, inf},
        {"-INF", false, ok, 4, -inf},
        {"infinity", true, ok, 8, inf},
        {"Infinit", false, ok, 3, inf},
        {"0e-999", true, ok, 6, 0},
        {"-0", false, ok, 2, -0.0},
        // The largest values, and just past them: rounding up to the largest is in range.
        {"3.4028235e38", true, ok, 12, 3.4028234663852886e38},
        {"3.40282357e38", true, range, 13, OLD},
        {"1e39", true, range, 4, OLD},
        {"-1e39", true, range, 5, OLD},
        {"1.7976931348623158e308", false, ok, 22, 1.7976931348623157e308},
        {"1.797693134862316e308", false, range, 21, OLD},
        {"1e309", false, range, 5, OLD},
        // Subnormals are in range; what rounds to zero is not.
        {"1e-45", true, ok, 5, 1.401298464324817e-45},
        {"1.17549435e-38", true, ok, 14, 1.1754943508222875e-38},
        {"7e-46", true, range, 5, OLD},
        {"-1e-50", true, range, 6, OLD},
        {"1e-310", false, ok, 6, 1e-310},
        {"5e-324", false, ok, 6, 4.9406564584124654e-324},
        {"2.4703282292062328e-324", false, ok, 23, 4.9406564584124654e-324},
        {"2.4703282292062327e-324", false, range, 23, OLD},
        {"1e-400", false, range, 6, OLD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const char* last = c.text + std::strlen(c.text);
        for (bool standin : {false, true}) {
            SCOPED_TRACE(standin ? "stand-in" : "in use");
            if (c.asFloat) {
                float value = float(OLD);
                auto [end, ec] = standin ? standin::FromChars(c.text, last, value)
                                         : FromChars(c.text, last, value);
                EXPECT_EQ(ec, c.error);
                EXPECT_EQ(end - c.text, c.used);
                EXPECT_EQ(value, float(c.value));
                // -0.0 == 0.0 holds, so the comparison above would let a lost minus sign through.
                EXPECT_EQ(std::signbit(value), std::signbit(c.value));
            } else {
                double value = OLD;
                auto [end, ec] = standin ? standin::FromChars(c.text, last, value)
                                         : FromChars(c.text, last, value);
                EXPECT_EQ(ec, c.error);
                EXPECT_EQ(end - c.text, c.used);
                EXPECT_EQ(value, c.value);
                EXPECT_EQ(std::signbit(value), std::signbit(c.value));
            }
        }
    }
}

// NaN equals nothing, itself included, so the value is checked with isnan and signbit. A bracketed
// payload counts as taken only when it is closed: "nan(123)" takes 8 characters, while "nan(12"
// takes 3 and leaves the rest.
TEST(Compat, NotANumberKeepsItsSignAndTakesItsPayload) {
    struct Case {
        const char* text;
        int used;
        bool negative;
    };
    for (const auto& c : std::vector<Case>{{"nan", 3, false},
                                           {"NaN", 3, false},
                                           {"-nan", 4, true},
                                           {"nan(123)", 8, false},
                                           {"nan(12", 3, false},
                                           {"nan()", 5, false}}) {
        SCOPED_TRACE(c.text);
        for (bool standin : {false, true}) {
            double value = 0;
            const char* last = c.text + std::strlen(c.text);
            auto [end, ec] =
                standin ? standin::FromChars(c.text, last, value) : FromChars(c.text, last, value);
            EXPECT_EQ(ec, std::errc());
            EXPECT_EQ(end - c.text, c.used);
            EXPECT_TRUE(std::isnan(value));
            EXPECT_EQ(std::signbit(value), c.negative);
        }
    }
}

#if defined(__cpp_lib_to_chars)
// Where the standard library has the conversions, the stand-in must agree with them on
// values of every magnitude, not only on the edges above.
template <class T, class Bits>
void ExpectAgreementOnRandomValues(std::uint64_t seed) {
    // The seed is fixed by the caller, so a failure comes back with the same values on the next
    // run.
    std::mt19937_64 random(seed);
    for (int i = 0; i < 20000; ++i) {
        // Random bits rather than random numbers spread the values over all exponents, subnormals
        // included. For float, the cast to Bits keeps the low 32 of the 64 bits drawn.
        const T value = BitCast<T>(Bits(random()));
        // A NaN would fail the equality check below even when read correctly.
        if (std::isnan(value)) continue;
        char mine[64], theirs[64];
        auto a = standin::ToChars(mine, mine + sizeof mine, value);
        auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
        const std::string text(theirs, b.ptr);
        ASSERT_EQ(std::string(mine, a.ptr), text);
        T back = 0;
        auto r = standin::FromChars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(r.ec, std::errc()) << text;
        ASSERT_EQ(back, value) << text;
    }
}

// A failed ASSERT leaves only the helper it is in, so the double run still happens after a float
// mismatch.
TEST(Compat, StandInAgreesWithTheStandardLibrary) {
    ExpectAgreementOnRandomValues<float, std::uint32_t>(1);
    ExpectAgreementOnRandomValues<double, std::uint64_t>(2);
}
#endif

TEST(Compat, BitCastKeepsTheBits) {
    EXPECT_EQ(BitCast<std::uint32_t>(1.0f), 0x3f800000u);
    EXPECT_EQ(BitCast<float>(0xc0490fdbu), -3.14159274101257324f);
    // Only the sign bit is set; comparing values could not tell this from 0.0.
    EXPECT_EQ(BitCast<std::uint64_t>(-0.0), 0x8000000000000000ull);
}

}  // namespace
}  // namespace ww::compat
