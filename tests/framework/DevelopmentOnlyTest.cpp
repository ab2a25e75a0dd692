/*
 * Checks the DevelopmentOnly component, which can wipe saved data, set a balance and unlock levels
 * when a scene loads, and the clamping of level positions to a table. Tests seed the saved data,
 * set switches through Run, then read the store and the recorded balance.
 */
#include "framework/DevelopmentOnly.h"

#include <gtest/gtest.h>

#include "FrameworkTestKit.h"
#include "engine/Log.h"

namespace ww::framework {
namespace {

using namespace testkit;

// Ten worlds of five sub-worlds; the last sub-world of world 5 has 16 levels.
LevelTable Table() {
    // Positions count from 0, so the last level is 15 in sub-world 4 of world 5 and 13 elsewhere.
    return {10, 5, [](int world, int subWorld) { return world == 5 && subWorld == 4 ? 16 : 14; }};
}

TEST(DevelopmentOnlyClamp, KeepsEveryPositionInsideTheLevelTable) {
    struct Case {
        BoardAddress in;
        BoardAddress out;
    };
    // A coordinate out of range also decides the finer ones. World 12 is past the end, so the
    // result is the table's last position, 9,4,13; sub-world -1 gives the first level of world 3,
    // and its level 4 is dropped.
    for (const auto& c : std::vector<Case>{{{5, 5, 18}, {5, 4, 15}},
                                           {{5, 4, 18}, {5, 4, 15}},
                                           {{5, 3, 18}, {5, 3, 13}},
                                           {{2, 1, 7}, {2, 1, 7}},
                                           {{12, 0, 0}, {9, 4, 13}},
                                           {{3, -1, 4}, {3, 0, 0}},
                                           {{-1, 2, 2}, {0, 0, 0}},
                                           {{4, 2, -3}, {4, 2, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.in.world << "," << c.in.subWorld << "," << c.in.level);
        EXPECT_EQ(DevelopmentOnly::ClampToTable(c.in, Table()), c.out);
    }
    EXPECT_FALSE(DevelopmentOnly::ClampToTable({5, 5, 18}, LevelTable{}));
}

class DevelopmentOnlyTest : public FrameworkFixture {
  protected:
    // Calls configure last, so a test can replace the table or callback set here.
    void Run(std::function<void(DevelopmentOnly&)> configure) {
        LoadScene([&](Scene& s) {
            auto& dev = s.CreateObject("DevelopmentOnly").AddComponent<DevelopmentOnly>();
            dev.setBalance = [this](int value) { balance = value; };
            dev.levels = Table();
            configure(dev);
        });
    }
    // Stays -1 unless setBalance is called.
    int balance = -1;
};

TEST_F(DevelopmentOnlyTest, WipesFirstThenSetsTheBalanceAndUnlocks) {
    // Seeds data the wipe must remove. Were the wipe to run after the unlock, the unlocked
    // position checked below would be lost too.
    storage::CSecurePrefs::SetInt("numof_enter_scene_Home", 4);
    storage::Prefs::unlockedLevel(2);
    Run([](DevelopmentOnly& dev) {
        dev.clearAllPrefs = true;
        dev.setRuby = true;
        dev.ruby = 500;
        dev.unlockAllLevels = true;
    });
    EXPECT_FALSE(services().prefs().HasKey("numof_enter_scene_Home"));
    EXPECT_EQ(balance, 500);
    EXPECT_EQ(storage::Prefs::unlockedWorld(), 5);
    EXPECT_EQ(storage::Prefs::unlockedSubWorld(), 4);
    EXPECT_EQ(storage::Prefs::unlockedLevel(), 15);
    storage::Prefs::ForgetUnlockedPosition();
    EXPECT_EQ(storage::Prefs::unlockedLevel(), 15);  // in the store, not only the cache
}

TEST_F(DevelopmentOnlyTest, DoesNothingUnlessAsked) {
    storage::CSecurePrefs::SetInt("numof_enter_scene_Home", 4);
    Run([](DevelopmentOnly&) {});
    EXPECT_EQ(storage::CSecurePrefs::GetInt("numof_enter_scene_Home"), 4);
    EXPECT_EQ(balance, -1);
    EXPECT_EQ(storage::Prefs::unlockedWorld(), 0);
}

TEST_F(DevelopmentOnlyTest, WithoutALevelTableNothingIsUnlocked) {
    LogCapture log;
    Run([](DevelopmentOnly& dev) {
        dev.unlockAllLevels = true;
        dev.levels = {};
    });
    // The key's absence proves that nothing was written, which a position reading as 0 would not.
    EXPECT_TRUE(log.Contains("no level table"));
    EXPECT_FALSE(services().prefs().HasKey("unlocked_world"));
}

}  // namespace
}  // namespace ww::framework
