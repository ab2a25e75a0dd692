/*
 * Each test puts an unlocked position and saved progress into the preferences, loads a scene that
 * carries the repair component, and then reads the preferences back. State lives in two places:
 * the key store, and the position that Prefs holds in static memory. That is why the fixture and
 * some tests forget the held position before trusting what they read. The repair leaves flags in
 * the store, so a case that needs it to run again has to clear the store first.
 */
#include "game/board/FixIssues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Services.h"
#include "storage/Prefs.h"
#include "support/EngineFixture.h"

namespace ww::game {
namespace {

using storage::Prefs;

class FixIssuesTest : public test::EngineFixture {
  protected:
    // The held position is static and outlives a test, so it is dropped before the first read as
    // well as after the last one.
    FixIssuesTest() { Prefs::ForgetUnlockedPosition(); }
    ~FixIssuesTest() override {
        // Forgetting comes after the engine reset, so no position held up to then reaches the next
        // test.
        ResetEngine();
        Prefs::ForgetUnlockedPosition();
    }
    void Unlock(int world, int subWorld, int level) {
        Prefs::unlockedWorld(world);
        Prefs::unlockedSubWorld(subWorld);
        Prefs::unlockedLevel(level);
    }
    void SaveProgress() { ASSERT_TRUE(Prefs::levelProgress(std::vector<std::string>{"10"})); }
    bool HasProgress() { return services().prefs().HasKey(Prefs::LEVEL_PROGRESS); }
    // The fallback of -1 sets a flag that was never written apart from the 1 the repair writes.
    int Flag(const char* key = FixIssues::ISSUE_011_FIXED) {
        return services().prefs().GetInt(key, -1);
    }
    // The repair as the game runs it: before the first frame of a scene that carries it.
    void RunScene() {
        LoadScene([](engine::Scene& s) { s.CreateObject("Fix").AddComponent<FixIssues>(); });
    }
};

TEST_F(FixIssuesTest, OnlyTheTwoAffectedPositionsLoseTheirProgress) {
    struct Case {
        int world, subWorld, level;
        bool dropped;
    };
    for (const auto& c : std::vector<Case>{{0, 2, 9, true},
                                           {0, 2, 15, true},
                                           {0, 2, 10, false},
                                           {1, 2, 9, false},
                                           {0, 0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.subWorld) + "/" +
                     std::to_string(c.level));
        // This also removes the flag left by the previous row. Without it the repair would run for
        // the first row only, and 0/2/15 would keep its progress.
        services().prefs().DeleteAll();
        Unlock(c.world, c.subWorld, c.level);
        SaveProgress();
        RunScene();
        EXPECT_EQ(HasProgress(), !c.dropped);
        EXPECT_EQ(Flag(), 1);
    }
}

TEST_F(FixIssuesTest, AnUnlockedPositionOutsideTheTableIsClampedAtEveryStart) {
    struct Case {
        int world, subWorld, level;
        int toWorld, toSubWorld, toLevel;
    };
    // One bad part moves the whole position: below zero it goes to the start, so 2/-1/4 becomes
    // 0/0/0, and past the end of a range it goes to the end, so 3/5/0 becomes 10/0/0.
    for (const auto& c : std::vector<Case>{{-3, 0, 0, 0, 0, 0},
                                           {0, 0, -5, 0, 0, 0},
                                           {2, -1, 4, 0, 0, 0},
                                           {11, 0, 0, 10, 0, 0},
                                           {3, 5, 0, 10, 0, 0},
                                           {0, 0, 99, 10, 0, 0},
                                           {10, 0, 0, 10, 0, 0},  // the end stays the end
                                           {4, 2, 7, 4, 2, 7}}) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.subWorld) + "/" +
                     std::to_string(c.level));
        // The store is not cleared between these rows, so from the second row on the clamp has to
        // work although the repair has already run.
        Unlock(c.world, c.subWorld, c.level);
        RunScene();
        Prefs::ForgetUnlockedPosition();  // what the store holds
        EXPECT_EQ(Prefs::unlockedWorld(), c.toWorld);
        EXPECT_EQ(Prefs::unlockedSubWorld(), c.toSubWorld);
        EXPECT_EQ(Prefs::unlockedLevel(), c.toLevel);
    }
}

TEST_F(FixIssuesTest, TheRepairRunsOncePerInstallation) {
    Unlock(0, 2, 9);
    SaveProgress();
    RunScene();
    EXPECT_FALSE(HasProgress());

    Unlock(0, 2, 15);
    SaveProgress();
    RunScene();
    // The direct call checks that the flag is honoured by the repair function itself and not just
    // by the component.
    FixIssues::FixIssue011();
    EXPECT_TRUE(HasProgress());
    EXPECT_EQ(Flag(), 1);
}

// The catalogue update changed the answers of these levels but kept their count and lengths,
// so old progress would fit the new board; any other level's progress is either still right
// (answers unchanged) or dropped by the board as misfit.
TEST_F(FixIssuesTest, TheCatalogueUpdateDropsProgressOnlyWhereItWouldStillFit) {
    struct Case {
        int world, subWorld, level;
        bool dropped;
    };
    for (const auto& c : std::vector<Case>{{0, 0, 1, true},
                                           {0, 0, 12, true},
                                           {9, 4, 17, true},
                                           {0, 0, 0, false},  // unchanged
                                           {0, 0, 5, false},  // changed shape: the board's job
                                           {9, 4, 16, false}}) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.subWorld) + "/" +
                     std::to_string(c.level));
        // Both repair flags go with the rest of the store, so each row meets the update as a first
        // start.
        services().prefs().DeleteAll();
        Unlock(c.world, c.subWorld, c.level);
        SaveProgress();
        RunScene();
        EXPECT_EQ(HasProgress(), !c.dropped);
        EXPECT_EQ(Prefs::unlockedLevel(), c.level) << "the unlocked position stays";
        EXPECT_EQ(Flag(FixIssues::CATALOGUE_UPDATE_FIXED), 1);
    }
    // Once per installation: progress saved on the new catalogue is never touched.
    Unlock(0, 0, 1);
    // The same position lost its progress in the first row. Here the flag from the last row is
    // still set, so the progress has to stay.
    SaveProgress();
    RunScene();
    FixIssues::FixCatalogueUpdate();
    EXPECT_TRUE(HasProgress());
}

}  // namespace
}  // namespace ww::game
