// The catalogue inspection routines visit worlds 0-5 in address order and skip what is
// missing.
#include "game/board/TestScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueFolder.h"
#include "engine/Log.h"

namespace ww::game {
namespace {

// Worlds 0, 2 and 5 hold a record each, world 6 too (beyond the routines' reach).
const char* SPREAD_CATALOGUE = R"({
  "World_0/SubWorld_0/Level_0": {"word": "mad", "answers": "am|mad", "validWords": ""},
  "World_0/SubWorld_0/Level_1": {"word": "dam", "answers": "mad|am", "validWords": ""},
  "World_2/SubWorld_3/Level_17": {"word": "tab", "answers": "at|bat", "validWords": ""},
  "World_5/SubWorld_4/Level_17": {"word": "mat", "answers": "am|mat", "validWords": ""},
  "World_6/SubWorld_0/Level_20": {"word": "ham", "answers": "am|ham", "validWords": ""}
})";

TEST(TestScript, Test1JoinsTheWheelsOfWorldsZeroToFive) {
    test::CatalogueFolder folder(std::string{SPREAD_CATALOGUE});
    engine::LogCapture log;
    TestScript script;
    std::string text = script.Test_1();
    EXPECT_EQ(text, "mad\ndam\ntab\nmat\n");
    EXPECT_TRUE(log.Contains("mad\ndam\ntab\nmat\n", engine::LogLevel::Info));
}

TEST(TestScript, Test2ListsWheelsWithAAndMWhoseFirstAnswerHasTwoLetters) {
    test::CatalogueFolder folder(std::string{SPREAD_CATALOGUE});
    engine::LogCapture log;
    TestScript script;
    EXPECT_EQ(script.Test_2(), (std::vector<std::string>{"0|0|0", "5|4|17"}));
    EXPECT_TRUE(log.Contains("5|4|17", engine::LogLevel::Info));
}

}  // namespace
}  // namespace ww::game
