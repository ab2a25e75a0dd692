// The back key on every screen, with and without a dialog in front, and the selection
// screens following the player: after a launch, after a finished sub-world and at the very
// end of the game.
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/DialogController.h"
#include "game/board/GameStateScript.h"
#include "game/board/MainControllerScript.h"
#include "game/navigation/SelectLevelControllerScript.h"
#include "game/navigation/WorldControllerScript.h"
#include "scenes/Scenes.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;
using framework::DialogController;
using framework::DialogShow;
using framework::DialogType;
using game::GameStateScript;

// The scenes run inside the test process: a case writes saved prefs and the static selection,
// enters a scene, lets time pass with Step, and then reads the result from the engine and the
// controllers' instances. A value must be set before the Enter that is meant to use it.
class NavigationBackAndFollowTest : public test::SceneTest {
  protected:
    std::string Current() { return CurrentDialogType(); }
    // Writes just the saved progress. The selection in GameStateScript is separate, so a test that
    // needs both sets both.
    void Unlock(int world, int subWorld, int level) {
        storage::Prefs::unlockedWorld(world);
        storage::Prefs::unlockedSubWorld(subWorld);
        storage::Prefs::unlockedLevel(level);
    }
    // Goes through the controller's instance without a check, so call it only once LEVEL_SCENE is
    // known to be active.
    std::string LevelTitle() {
        return game::SelectLevelControllerScript::instance->levelNameText->text;
    }
    size_t LevelButtons() { return engine().FindAll("LevelButton").size(); }
};

TEST_F(NavigationBackAndFollowTest, TheBackKeyLeavesEachScreenUnlessADialogTakesIt) {
    struct Case {
        int scene;
        bool dialog;        // a shop is in front when the key goes down
        int sceneAfter;     // a second later
        const char* front;  // the dialog in front then
    };
    // Each screen appears twice. With a shop in front, the key closes the shop and the scene
    // stays. Without one, home asks to quit, the worlds lead home, the levels lead to the worlds,
    // and gameplay opens Pause.
    for (const auto& c : std::vector<Case>{{HOME_SCENE, false, HOME_SCENE, "QuitGame"},
                                           {HOME_SCENE, true, HOME_SCENE, ""},
                                           {WORLD_SCENE, false, HOME_SCENE, ""},
                                           {WORLD_SCENE, true, WORLD_SCENE, ""},
                                           {LEVEL_SCENE, false, WORLD_SCENE, ""},
                                           {LEVEL_SCENE, true, LEVEL_SCENE, ""},
                                           {GAMEPLAY_SCENE, false, GAMEPLAY_SCENE, "Pause"},
                                           {GAMEPLAY_SCENE, true, GAMEPLAY_SCENE, ""}}) {
        SCOPED_TRACE(std::to_string(c.scene) + (c.dialog ? " with a dialog" : ""));
        // The selection is static and outlives a scene, so each row starts from a reset to keep
        // the row before it from leaking in.
        ResetGameState();
        GameStateScript::currentLevel = 3;  // no how-to-play dialog on the way in
        GameStateScript::hasSelection = true;
        Enter(c.scene);
        // Long enough to pass the half second after which how-to-play would open, so a dialog
        // nobody asked for would be up before the key goes down.
        Step(0.6f);
        if (c.dialog) {
            DialogController::instance->ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
            Step(0.3f);
        }
        Back();
        Step(1.0f);
        EXPECT_EQ(engine().activeSceneIndex(), c.sceneAfter);
        EXPECT_EQ(Current(), c.front);
    }
}

TEST_F(NavigationBackAndFollowTest, TheQuitDialogClosesOnTheBackKeyAndNoStays) {
    Enter(HOME_SCENE);
    Back();
    Step(0.3f);
    ASSERT_EQ(Current(), "QuitGame");
    // The same key that raised the dialog must dismiss it, not confirm it, hence the check on
    // quitRequested below.
    Back();
    Step(0.3f);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(services().quitRequested());
    EXPECT_EQ(engine().activeSceneIndex(), HOME_SCENE);
}

TEST_F(NavigationBackAndFollowTest, WorldSelectionOpensWhereThePlayerStandsAfterALaunch) {
    struct Case {
        int world, subWorld, level;
        int page;
    };
    // The page follows the unlocked world, whatever the sub-world and level. After the last level
    // the unlocked world is 10, one past the last page, and the selection stays on page 9.
    for (const auto& c :
         std::vector<Case>{{0, 0, 0, 0}, {3, 2, 5, 3}, {9, 4, 17, 9}, {10, 0, 0, 9}}) {
        SCOPED_TRACE(c.world);
        ResetGameState();
        Unlock(c.world, c.subWorld, c.level);
        Enter(HOME_SCENE);  // a launch
        Enter(WORLD_SCENE);
        Step(0.5f);
        EXPECT_EQ(game::WorldControllerScript::instance->snapScroll->currentPage(), c.page);
    }
}

// Three addresses are kept apart: what is unlocked, what is being played, and what is selected
// when Pause opens. The grid must follow the second. In the middle row the selection has moved on
// to 0/1/0 while 0/0/13 is on the board, so the title is still DEWDROP with its 14 buttons.
TEST_F(NavigationBackAndFollowTest, PauseLevelsShowsTheSubWorldBeingPlayed) {
    struct Case {
        const char* name;
        int unlocked[3];
        int played[3];
        int selectionAfterWin[3];  // what the win dialog left selected
        const char* title;
        size_t buttons;
    };
    for (const auto& c : std::vector<Case>{
             {"a new player's first level", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, "DEWDROP", 14},
             {"a closed win dialog at the end of a sub-world",
              {0, 1, 0},
              {0, 0, 13},
              {0, 1, 0},
              "DEWDROP",
              14},
             {"the last level of the game",
              {10, 0, 0},
              {9, 4, 17},
              {10, 0, 0},
              "CONSTELLATION",
              18}}) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        Unlock(c.unlocked[0], c.unlocked[1], c.unlocked[2]);
        Enter(HOME_SCENE);
        // Set before gameplay is entered, so that this is the level it loads.
        GameStateScript::currentWorld = c.played[0];
        GameStateScript::currentSubWorld = c.played[1];
        GameStateScript::currentLevel = c.played[2];
        Enter(GAMEPLAY_SCENE);
        // Overwritten once gameplay has its level, as a win dialog would do. A grid built from the
        // selection alone would show the next sub-world, or in the last row a world 10 that has no
        // page.
        GameStateScript::currentWorld = c.selectionAfterWin[0];
        GameStateScript::currentSubWorld = c.selectionAfterWin[1];
        GameStateScript::currentLevel = c.selectionAfterWin[2];
        DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
        Step(0.3f);
        // Checked for null before the dereference below, since a renamed panel or button would
        // otherwise crash the run instead of failing the test.
        GameObject* levels = engine().Find("Pause/Panel/ButtonMenu");
        ASSERT_NE(levels, nullptr);
        Tap(engine().ScreenRect(*levels).Center());
        Step(1.0f);
        ASSERT_EQ(engine().activeSceneIndex(), LEVEL_SCENE);
        EXPECT_EQ(LevelTitle(), c.title);
        EXPECT_EQ(LevelButtons(), c.buttons);
    }
}

}  // namespace
}  // namespace ww::scenes
