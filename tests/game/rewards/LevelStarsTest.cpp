#include "game/rewards/LevelStars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/navigation/NavigationTestKit.h"

namespace ww::game {
namespace {

using namespace testkit;

TEST(LevelStars, HintsCostStars) {
    struct Case {
        int hints, stars;
    };
    for (const auto& c : std::vector<Case>{{0, 3}, {1, 2}, {2, 2}, {3, 1}, {40, 1}, {-1, 3}}) {
        SCOPED_TRACE(c.hints);
        EXPECT_EQ(LevelStars::ForHints(c.hints), c.stars);
    }
}

class LevelStarsTest : public NavigationTest {};

TEST_F(LevelStarsTest, TheBestIsKeptAndOldSolvedLevelsCountAsThree) {
    Unlock(0, 0, 4);  // levels 0-3 were solved before stars were kept
    EXPECT_EQ(LevelStars::Best(0, 0, 2), 3);
    EXPECT_EQ(LevelStars::Best(0, 0, 4), 0) << "the current level has earned nothing yet";
    EXPECT_EQ(LevelStars::Best(0, 0, 9), 0);

    // A replay of an old level with hints does not lower its three stars.
    EXPECT_EQ(LevelStars::Record(0, 0, 2, 1, true), 3);
    EXPECT_EQ(LevelStars::Best(0, 0, 2), 3);

    // The first finish of a level keeps what it earned; only a better play raises it.
    struct Step {
        int stars, best;
    };
    for (const auto& s : std::vector<Step>{{2, 2}, {1, 2}, {3, 3}, {1, 3}}) {
        SCOPED_TRACE(s.stars);
        EXPECT_EQ(LevelStars::Record(0, 0, 4, s.stars, false), s.best);
        Unlock(0, 0, 5);
        EXPECT_EQ(LevelStars::Best(0, 0, 4), s.best);
    }
}

TEST_F(LevelStarsTest, ADamagedEntryReadsWithinOneToThree) {
    Unlock(0, 0, 4);
    auto& store = services().prefs();
    store.SetInt(storage::Prefs::LevelKey("best_stars_", 0, 0, 1), 99);
    store.SetInt(storage::Prefs::LevelKey("best_stars_", 0, 0, 2), -5);
    EXPECT_EQ(LevelStars::Best(0, 0, 1), 3);
    EXPECT_EQ(LevelStars::Best(0, 0, 2), 1);
}

}  // namespace
}  // namespace ww::game
