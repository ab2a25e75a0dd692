/*
 * Starts the win dialog on a completed level and checks where it moves the selection and the
 * unlocked position, and which scene its buttons lead to. The dialog does the moving when it
 * starts, before a button is pressed; the buttons then only change the scene. Both positions are
 * static or stored state that outlives a scene, so the helper resets them for each win.
 */
#include "game/navigation/WinDialogScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/navigation/NavigationTestKit.h"

namespace ww::game {
namespace {

using namespace testkit;
using Address = framework::BoardAddress;
// Must differ from the world, level and gameplay indexes: RegisterTargets skips an index in use,
// and a button leading there would reopen the dialog.
constexpr int DIALOG_SCENE = 4;

// Read after a win, this is already the next level and no longer the completed one.
Address Selection() {
    return {GameStateScript::currentWorld, GameStateScript::currentSubWorld,
            GameStateScript::currentLevel};
}
Address Unlocked() {
    return {storage::Prefs::unlockedWorld(), storage::Prefs::unlockedSubWorld(),
            storage::Prefs::unlockedLevel()};
}

class WinDialogScriptTest : public NavigationTest {
  protected:
    // The dialog opened on `completed` with the unlocked position at `unlocked`, started.
    WinDialogScript& Win(Address completed, Address unlocked) {
        // Starting a dialog advances the selection and maybe the unlock, so repeating the same win
        // needs the old position put back first.
        Reset();
        GameStateScript::dailyDay.reset();  // the game's end offers today's puzzle
        Unlock(unlocked.world, unlocked.subWorld, unlocked.level);
        GameStateScript::currentWorld = completed.world;
        GameStateScript::currentSubWorld = completed.subWorld;
        GameStateScript::currentLevel = completed.level;
        // Not at the gameplay index: Next must land on an empty scene, not a second dialog.
        LoadScene([](Scene& s) { s.CreateObject("Win").AddComponent<WinDialogScript>(); },
                  DIALOG_SCENE, "Main");
        RegisterTargets();
        // The reference lasts only as long as this scene. SceneAfter loads another dialog, so
        // tests read the result before calling it.
        return *engine().Find("Win")->GetComponent<WinDialogScript>();
    }
    // Plays the win from the start and presses one button, given as a member pointer so that Next
    // and Menu share the same steps. The frame lets the requested scene change happen.
    int SceneAfter(void (WinDialogScript::*click)(), Address completed, Address unlocked) {
        (Win(completed, unlocked).*click)();
        Frames(1);
        return engine().activeSceneIndex();
    }
};

TEST_F(WinDialogScriptTest, CompletingTheFurthestLevelMovesOnAndUnlocksTheNext) {
    struct Case {
        Address completed, next;
        int nextScene, menuScene;
    };
    // 0/0 has 14 levels and 6/0 has 21, so indexes 13 and 20 are their last ones and the next
    // level opens a new sub-world. Crossing that border leads to the world map from both buttons,
    // while inside a sub-world Next plays on and Menu shows the levels.
    for (const auto& c : std::vector<Case>{{{0, 0, 5}, {0, 0, 6}, GAMEPLAY_SCENE, LEVEL_SCENE},
                                           {{0, 0, 13}, {0, 1, 0}, WORLD_SCENE, WORLD_SCENE},
                                           {{0, 4, 17}, {1, 0, 0}, WORLD_SCENE, WORLD_SCENE},
                                           {{6, 0, 20}, {6, 1, 0}, WORLD_SCENE, WORLD_SCENE},
                                           // The end of the game: today's puzzle, or any
                                           // level again from the map.
                                           {{9, 4, 17}, {10, 0, 0}, GAMEPLAY_SCENE, WORLD_SCENE}}) {
        SCOPED_TRACE(testing::PrintToString(c.completed));
        WinDialogScript& win = Win(c.completed, c.completed);
        EXPECT_TRUE(win.isLastLevel);
        // World 10 does not exist in the table of worlds 0 to 9, so reaching it marks the end of
        // the game.
        EXPECT_EQ(win.finishedGame, c.next.world == 10);
        EXPECT_EQ(win.completed, c.completed);
        EXPECT_EQ(Selection(), c.next);
        EXPECT_EQ(Unlocked(), c.next);
        storage::Prefs::ForgetUnlockedPosition();  // what the store holds, not just the copy
        EXPECT_EQ(Unlocked(), c.next);
        EXPECT_EQ(SceneAfter(&WinDialogScript::NextClick, c.completed, c.completed), c.nextScene);
        EXPECT_EQ(SceneAfter(&WinDialogScript::MenuClick, c.completed, c.completed), c.menuScene);
    }
}

TEST_F(WinDialogScriptTest, ReplayingASolvedLevelMovesTheSelectionButNotTheUnlock) {
    struct Case {
        Address completed, unlocked, next;
        int nextScene;
    };
    // A completion counts as the furthest only if world, sub-world and level all match. In the
    // last case 2 and 4 agree but the worlds are 1 and 0, so the unlock stays where it was.
    for (const auto& c : std::vector<Case>{{{0, 0, 2}, {0, 3, 4}, {0, 0, 3}, GAMEPLAY_SCENE},
                                           {{0, 0, 13}, {2, 0, 0}, {0, 1, 0}, WORLD_SCENE},
                                           // Same level, another sub-world: not the furthest.
                                           {{1, 2, 4}, {0, 2, 4}, {1, 2, 5}, GAMEPLAY_SCENE}}) {
        SCOPED_TRACE(testing::PrintToString(c.completed));
        WinDialogScript& win = Win(c.completed, c.unlocked);
        EXPECT_FALSE(win.isLastLevel);
        EXPECT_EQ(Selection(), c.next);
        EXPECT_EQ(Unlocked(), c.unlocked);
        EXPECT_EQ(SceneAfter(&WinDialogScript::NextClick, c.completed, c.unlocked), c.nextScene);
        // The selection moved when the dialog started, and Next must not move it a second time.
        EXPECT_EQ(Selection(), c.next);
    }
}

TEST_F(WinDialogScriptTest, ShowsTheRecordedCompletionWithoutUnlockingAgain) {
    Reset();
    Unlock(0, 0, 5);
    // Completing here moves the unlock to 0/0/6 before the dialog exists. Comparing level 5 with
    // that position would look like a replay, so the dialog has to rely on the recorded outcome.
    GameStateScript::lastCompletion = LevelCompletion::Complete({0, 0, 5});
    ASSERT_EQ(Unlocked(), (Address{0, 0, 6}));
    GameStateScript::currentWorld = 0;
    GameStateScript::currentSubWorld = 0;
    GameStateScript::currentLevel = 5;
    LoadScene([](Scene& s) { s.CreateObject("Win").AddComponent<WinDialogScript>(); }, DIALOG_SCENE,
              "Main");
    auto& win = *engine().Find("Win")->GetComponent<WinDialogScript>();
    EXPECT_TRUE(win.isLastLevel) << "it was the furthest when it was completed";
    EXPECT_EQ(Unlocked(), (Address{0, 0, 6}));
    EXPECT_EQ(Selection(), (Address{0, 0, 6}));
    EXPECT_FALSE(GameStateScript::lastCompletion) << "an outcome is shown once";
}

TEST_F(WinDialogScriptTest, TheBackKeyGoesWhereMenuGoes) {
    // One level inside a sub-world and one at its end, because Menu leads to different scenes for
    // the two.
    for (Address completed : {Address{0, 0, 5}, Address{0, 0, 13}}) {
        SCOPED_TRACE(testing::PrintToString(completed));
        int menuScene = SceneAfter(&WinDialogScript::MenuClick, completed, completed);
        // The menu click above has left the dialog, so the same win is set up again for the key.
        Win(completed, completed);
        // A queued key is handled in a later frame, and the scene change follows it, hence several
        // frames.
        engine().input().QueueKey({engine::KeyCode::Back, 0});
        Frames(3);
        EXPECT_EQ(engine().activeSceneIndex(), menuScene);
    }
}

TEST_F(WinDialogScriptTest, TheLeaderboardButtonChangesNothing) {
    Win({0, 0, 5}, {0, 0, 5}).LeaderboardClick();
    Frames(2);
    EXPECT_EQ(engine().activeSceneIndex(), DIALOG_SCENE);
    // The step from 5 to 6 comes from opening the dialog, not from the button.
    EXPECT_EQ(Selection(), (Address{0, 0, 6}));
    EXPECT_EQ(Unlocked(), (Address{0, 0, 6}));
}

TEST_F(WinDialogScriptTest, ASelectionOutsideTheTableIsLoggedAndLeftAlone) {
    LogCapture log;
    // With the game finished there is no level to complete, so neither position may move, and Next
    // falls back to the world map.
    Win({10, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(log.Contains("outside the level table"));
    EXPECT_EQ(Selection(), (Address{10, 0, 0}));
    EXPECT_EQ(Unlocked(), (Address{10, 0, 0}));
    EXPECT_EQ(SceneAfter(&WinDialogScript::NextClick, {10, 0, 0}, {10, 0, 0}), WORLD_SCENE);
}

}  // namespace
}  // namespace ww::game
