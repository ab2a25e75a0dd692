/*
 * Pins the whole text a player sends to ask a friend for help. Each case passes a puzzle name, the
 * wheel's letters and the answers with their progress to BuildAskFriendText and compares the
 * complete result, so a change to any wording, spacing or separator shows up here.
 */
#include "game/social/AskFriendText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ww::game {
namespace {

TEST(AskFriendText, AFriendCanSolveFromTheText) {
    struct Case {
        std::string name;
        std::string puzzle;
        std::string letters;
        std::vector<AskFriendLine> lines;
        std::string text;
    };
    // Progress has one character per letter: '1' shows the letter and anything else, or a missing
    // character, gives an underscore. Only a fully shown word counts as found, so "1110" for MARK
    // reads M A R _ and leaves the count at 2 of 3.
    const std::vector<Case> cases{
        {"nothing found",
         "level 1",
         "tac",
         {{"ACT", "000"}, {"CAT", "000"}},
         "Help me with level 1 of wordwheel! Letters: T A C \u2014 0 of 2 words found: "
         "_ _ _ / _ _ _"},
        {"one found, one hinted",
         "level 12",
         "rates",
         {{"ARE", "000"}, {"EAT", "111"}, {"RATE", "1000"}},
         "Help me with level 12 of wordwheel! Letters: R A T E S \u2014 1 of 3 words found: "
         "_ _ _ / E A T / R _ _ _"},
        {"almost finished",
         "level 7",
         " mark ",
         {{"arm", "111"}, {"ram", "111"}, {"mark", "1110"}},
         "Help me with level 7 of wordwheel! Letters: M A R K \u2014 2 of 3 words found: "
         "A R M / R A M / M A R _"},
        {"short or damaged progress counts as hidden",
         "level 3",
         "woh",
         {{"HOW", "1"}, {"WHO", "1x1"}},
         "Help me with level 3 of wordwheel! Letters: W O H \u2014 0 of 2 words found: "
         "H _ _ / W _ O"},
        {"a single line of the daily puzzle",
         "the daily puzzle of 24 December",
         "ab",
         {{"AB", "11"}},
         "Help me with the daily puzzle of 24 December of wordwheel! Letters: A B \u2014 1 of 1 "
         "word found: A B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuildAskFriendText(c.puzzle, c.letters, c.lines), c.text);
    }
}

}  // namespace
}  // namespace ww::game
