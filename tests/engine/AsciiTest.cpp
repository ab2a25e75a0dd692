/*
 * Checks upper-casing, lower-casing and case-blind comparison on plain ASCII text. The tables lean
 * on the characters just outside the letter ranges, where a careless fold goes wrong, and on empty
 * strings.
 */
#include "engine/Ascii.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ww::engine {
namespace {

TEST(Ascii, FoldsOnlyTheTwentySixLetters) {
    struct Case {
        std::string text, upper, lower;
    };
    // The neighbours of each range ('@' '[' '`' '{'), digits and the bytes of a non-ASCII
    // letter ("é") stay as they are.
    for (const auto& c : std::vector<Case>{{"act", "ACT", "act"},
                                           {"CaT", "CAT", "cat"},
                                           {"@[`{", "@[`{", "@[`{"},
                                           {"az AZ 09", "AZ AZ 09", "az az 09"},
                                           {"caf\xc3\xa9", "CAF\xc3\xa9", "caf\xc3\xa9"},
                                           {"", "", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ascii::Upper(c.text), c.upper);
        EXPECT_EQ(ascii::Lower(c.text), c.lower);
    }
}

TEST(Ascii, ComparesIgnoringCase) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // '@' (0x40) and '`' (0x60) differ only in the bit 0x20, just as 'A' and 'a' do, and so do '['
    // and '{'. A comparison that merely ignored that bit would call them equal. "cat" against
    // "cats" shows that a matching prefix is not enough.
    for (const auto& c : std::vector<Case>{{"HTTPS://", "https://", true},
                                           {"Cat", "cAT", true},
                                           {"cat", "cats", false},
                                           {"@", "`", false},
                                           {"[", "{", false},
                                           {"", "", true}}) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(ascii::EqualIgnoringCase(c.a, c.b), c.equal);
    }
}

}  // namespace
}  // namespace ww::engine
