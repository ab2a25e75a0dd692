// Level addresses: the levels table, catalogue paths, loading records with every fault
// logged, and the leaderboard score.
#include "game/board/UtilsScript.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CatalogueFolder.h"
#include "engine/Log.h"
#include "framework/CUtils.h"
#include "storage/Prefs.h"

namespace ww::game {
namespace {

// Ten worlds of five sub-worlds at 18 levels each would make 900. The table takes 4 off for 0/0
// and 4 for 0/1 (14 each) and adds 3 for 6/0 (21), which gives 895, so the sum also notices a
// changed entry among those not listed here.
TEST(UtilsScript, LevelsTableHoldsTheExceptionsTo18AndSumsTo895) {
    struct Case {
        int world, subWorld, levels;
    };
    for (const Case& c : std::vector<Case>{
             {0, 0, 14}, {0, 1, 14}, {0, 2, 18}, {5, 4, 18}, {6, 0, 21}, {6, 1, 18}, {9, 4, 18}}) {
        SCOPED_TRACE(testing::Message() << c.world << "/" << c.subWorld);
        EXPECT_EQ(UtilsScript::GetNumLevels(c.world, c.subWorld), c.levels);
    }
    int total = 0;
    for (int world = 0; world < UtilsScript::NUM_WORLD; ++world)
        for (int subWorld = 0; subWorld < ConstScript::NUM_SUBWORLD; ++subWorld)
            total += UtilsScript::GetNumLevels(world, subWorld);
    EXPECT_EQ(total, 895);
}

// Each pair lies one step outside a single bound: worlds run 0-9 and sub-worlds 0-4. The message
// must name the world even when the sub-world is the one out of range, as in 0/5.
TEST(UtilsScript, GetNumLevelsOutsideTheTableThrows) {
    struct Case {
        int world, subWorld;
    };
    for (const Case& c : std::vector<Case>{{-1, 0}, {10, 0}, {0, -1}, {0, 5}, {9, 5}}) {
        SCOPED_TRACE(testing::Message() << c.world << "/" << c.subWorld);
        try {
            UtilsScript::GetNumLevels(c.world, c.subWorld);
            // Reached only if the call returned. The failure is not fatal, so the remaining pairs
            // still run.
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("world " + std::to_string(c.world)),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(UtilsScript, LevelPathIsPlainDecimal) {
    EXPECT_EQ(UtilsScript::LevelPath(0, 2, 15), "World_0/SubWorld_2/Level_15");
    EXPECT_EQ(UtilsScript::LevelPath(9, 4, 17), "World_9/SubWorld_4/Level_17");
    EXPECT_EQ(UtilsScript::LevelPath(0, 0, 0), "World_0/SubWorld_0/Level_0");
}

// The score is 12 for the first sub-world, 18 for each later one passed, plus the level: 1/0/3
// gives 12 + 18 * 4 + 3 = 87. The real table sizes do not enter, so 0/1 counts as 18 although it
// holds 14 levels.
TEST(UtilsScript, LeaderboardScoreCountsTheFirstSubWorldAsTwelveLevels) {
    struct Case {
        int world, subWorld, level, score;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0},
                                           {0, 0, 5, 5},
                                           {0, 0, 13, 13},
                                           {0, 1, 0, 12},
                                           {1, 0, 3, 87},
                                           {6, 0, 20, 12 + 18 * 29 + 20},
                                           {9, 4, 17, 12 + 18 * 48 + 17}}) {
        SCOPED_TRACE(testing::Message() << c.world << "/" << c.subWorld << "/" << c.level);
        EXPECT_EQ(UtilsScript::GetLeaderboardScore(c.world, c.subWorld, c.level), c.score);
    }
}

TEST(UtilsScript, LeaderboardScoreReadsTheStoredUnlockedPosition) {
    engine::Services services;
    // With no stored position the score is that of 0/0/0. The position is forgotten again at the
    // end, so 1/0/3 does not stay behind.
    storage::Prefs::ForgetUnlockedPosition();
    EXPECT_EQ(UtilsScript::GetLeaderboardScore(), 0);
    storage::Prefs::unlockedWorld(1);
    storage::Prefs::unlockedSubWorld(0);
    storage::Prefs::unlockedLevel(3);
    EXPECT_EQ(UtilsScript::GetLeaderboardScore(), 87);
    storage::Prefs::ForgetUnlockedPosition();
}

// Level_1 has trailing spaces in its word and a filled validWords list. Level_2 wants "dog", which
// the letters of "tac" cannot make, so loading it must fail. There is no Level_3, which one
// failure case relies on.
const char* THREE_LEVEL_CATALOGUE = R"({
  "World_0/SubWorld_0/Level_0": {"word": "tac", "answers": "act|cat", "validWords": ""},
  "World_0/SubWorld_0/Level_1": {"word": "tsar  ", "answers": "art|rat|star", "validWords": "arts|rats|tar|tsar"},
  "World_0/SubWorld_0/Level_2": {"word": "tac", "answers": "act|dog", "validWords": ""}
})";

TEST(UtilsScript, LoadGivesTheRecordAsShipped) {
    test::CatalogueFolder folder(std::string{THREE_LEVEL_CATALOGUE});
    auto record = UtilsScript::Load(0, 0, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->word, "tsar  ");
    EXPECT_EQ(record->Letters().size(), 4u);
    EXPECT_EQ(record->answers, "art|rat|star");
    // A failed split would turn into an empty list here and so fail the comparison.
    auto valid = framework::CUtils::BuildListFromString<std::string>(record->validWords, '|');
    EXPECT_EQ(valid.value_or({}), (std::vector<std::string>{"arts", "rats", "tar", "tsar"}));

    auto first = UtilsScript::Load(0, 0, 0);
    ASSERT_NE(first, nullptr);
    // An empty field must split successfully into no entries, not into one empty string.
    auto none = framework::CUtils::BuildListFromString<std::string>(first->validWords, '|');
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value().empty());
}

TEST(UtilsScript, LoadLogsThePathAndTheReasonAndGivesNoRecord) {
    struct Case {
        std::optional<std::string> catalogue;
        int world, subWorld, level;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {std::nullopt, 0, 0, 0, "cannot be read"},
        {std::string("{\"World_0\": "), 0, 0, 0, "not readable JSON"},
        {std::string(THREE_LEVEL_CATALOGUE), 0, 0, 3, "no such level"},
        {std::string(THREE_LEVEL_CATALOGUE), 0, 2, 18, "no such level"},
        {std::string(THREE_LEVEL_CATALOGUE), 0, 0, 2, "\"dog\" cannot be formed"},
    };
    for (const Case& c : cases) {
        std::string path = UtilsScript::LevelPath(c.world, c.subWorld, c.level);
        SCOPED_TRACE(path + " " + c.reason);
        test::CatalogueFolder folder(c.catalogue);
        // A new capture for each case, started just before the call, so the lines searched below
        // come from this Load alone.
        engine::LogCapture log;
        EXPECT_EQ(UtilsScript::Load(c.world, c.subWorld, c.level), nullptr);
        bool logged = false;
        // Path and reason must stand in the same Error line; two lines holding one each would not
        // pass.
        for (const auto& line : log.lines())
            logged |= line.level == engine::LogLevel::Error &&
                      line.text.find(path) != std::string::npos &&
                      line.text.find(c.reason) != std::string::npos;
        EXPECT_TRUE(logged) << "no error line with the path and the reason";
    }
}

}  // namespace
}  // namespace ww::game
