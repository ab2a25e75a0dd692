// The gameplay scene's controller as the real scene builds it: level start, the title, the
// how-to-play dialog, the back key, completing a level once, and a level that cannot load.
#include "scenes/GameplayScene.h"

#include <gtest/gtest.h>

#include "SceneTest.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "framework/DialogController.h"
#include "game/board/GameStateScript.h"
#include "game/board/MainControllerScript.h"
#include "game/board/WordRegionScript.h"
#include "game/rewards/CurrencyController.h"
#include "game/stats/Statistics.h"
#include "game/wheel/PanScript.h"
#include "scenes/Scenes.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;
using framework::DialogController;
using game::GameStateScript;
using game::MainControllerScript;

// Builds the real gameplay scene in process for a chosen level, then moves time on with Step or
// Frames and reads the outcome from the controllers' static instances, the stored prefs and the
// name of the dialog in front. Whatever a test needs to differ from the defaults, such as the
// unlocked position or the resource root, is set before Play. Since the waits are counted in
// stepped time, a delay can be checked on both sides of its due moment.
class GameplaySceneTest : public test::SceneTest {
  protected:
    MainControllerScript& Play(int world, int subWorld, int level) {
        // The qualified call is needed because this Play hides the base one; without it the method
        // would call itself without end.
        SceneTest::Play(world, subWorld, level);
        return *MainControllerScript::instance;
    }
    std::string Current() { return CurrentDialogName(); }
};

TEST_F(GameplaySceneTest, StartsTheSelectedLevelAndTitlesIt) {
    struct Case {
        int world, subWorld, level;
        const char* title;
        bool howToPlay;
    };
    // Level indexes start at 0 and titles at 1, so index 17 reads "Level 18", and neither world
    // nor sub-world enters the title. Just the very first level of the game expects the
    // how-to-play dialog.
    for (const auto& c : std::vector<Case>{{0, 0, 0, "Level 1", true},
                                           {0, 2, 17, "Level 18", false},
                                           {6, 0, 20, "Level 21", false}}) {
        SCOPED_TRACE(c.title);
        auto& controller = Play(c.world, c.subWorld, c.level);
        ASSERT_TRUE(controller.gameLevel);
        EXPECT_EQ(controller.levelNameText->text, c.title);
        // The wheel got the record first, the board too.
        EXPECT_EQ(game::PanScript::instance->gameLevel, controller.gameLevel);
        EXPECT_EQ(game::WordRegionScript::instance->gameLevel, controller.gameLevel);
        EXPECT_FALSE(game::WordRegionScript::instance->lines.empty());
        // The two steps bracket the half-second delay: nothing may show at 0.45 s, and at 0.55 s
        // the dialog must be there. For the other rows the second check proves that none comes
        // late.
        Step(0.45f);
        EXPECT_EQ(Current(), "");
        Step(0.1f);
        EXPECT_EQ(Current(), c.howToPlay ? "HowtoPlay" : "");
    }
}

TEST_F(GameplaySceneTest, CompletesOnceAndShowsTheWinDialogASecondLater) {
    // The unlocked position is set to the level about to be played, so completing it has to move
    // the unlock on, from 3 to 4.
    storage::Prefs::unlockedWorld(0);
    storage::Prefs::unlockedSubWorld(1);
    storage::Prefs::unlockedLevel(3);
    auto& controller = Play(0, 1, 3);
    int before = game::CurrencyController::GetBalance();
    controller.OnComplete();
    // The reward and the unlock belong to the frame of the last answer.
    EXPECT_EQ(game::CurrencyController::GetBalance(), before + 2);
    EXPECT_EQ(storage::Prefs::unlockedLevel(), 4);
    Step(0.5f);
    // A repeated completion halfway through the wait must not restart it. The dialog is still due
    // one second after the first call: absent at 0.95 s, present at 1.05 s. A restarted wait would
    // end at 1.5 s and fail the later check.
    controller.OnComplete();
    Step(0.45f);
    EXPECT_EQ(Current(), "");
    Step(0.1f);
    EXPECT_EQ(Current(), "Win");
    controller.OnComplete();
    // Longer than the one-second wait, so anything the third call had scheduled would have
    // happened before the counts are read.
    Step(1.5f);
    // The dialog shows the outcome; it neither pays nor unlocks again.
    EXPECT_EQ(game::CurrencyController::GetBalance(), before + 2);
    EXPECT_EQ(game::Statistics::Get(game::Statistics::Counter::LevelsSolved), 1);
    EXPECT_EQ(storage::Prefs::unlockedLevel(), 4);
    // The selected level has already moved on while the win dialog still shows the finished one.
    EXPECT_EQ(game::GameStateScript::currentLevel, 4);
}

TEST_F(GameplaySceneTest, TheBackKeyOpensThePauseMenuOnlyWhenNoDialogShows) {
    Play(0, 1, 3);
    // The key is only queued here; the frames that follow let the scene handle it.
    engine().input().QueueKey({KeyCode::Back, 0});
    Frames(2);
    EXPECT_EQ(Current(), "Pause");
    // The shop takes the pause menu's place instead of stacking on it, so an empty name after the
    // next press also shows that no menu was waiting beneath.
    DialogController::instance->ShowDialog(framework::DialogType::Shop,
                                           framework::DialogShow::REPLACE_CURRENT);
    Frames(20);
    engine().input().QueueKey({KeyCode::Back, 0});
    Frames(2);
    EXPECT_EQ(Current(), "") << "the press closed the shop and opened nothing";
}

TEST_F(GameplaySceneTest, ThePauseMenuLeadsOnOrBack) {
    struct Case {
        const char* button;
        int scene;           // where the player ends up
        const char* dialog;  // what is in front afterwards
    };
    for (const auto& c : std::vector<Case>{{"ButtonContinue", GAMEPLAY_SCENE, ""},
                                           {"ButtonMenu", LEVEL_SCENE, ""},
                                           {"ButtonHome", HOME_SCENE, ""},
                                           {"ButtonHowToPlay", GAMEPLAY_SCENE, "HowtoPlay"},
                                           {"ButtonStatistics", GAMEPLAY_SCENE, "Statistics"}}) {
        SCOPED_TRACE(c.button);
        // Each row starts the level afresh, because the row before may have ended in another scene
        // or with a dialog open.
        Play(0, 1, 3);
        DialogController::instance->ShowDialog(framework::DialogType::Pause,
                                               framework::DialogShow::REPLACE_CURRENT);
        Step(0.3f);
        GameObject* button = engine().Find(std::string("Pause/Panel/") + c.button);
        ASSERT_NE(button, nullptr);
        Tap(engine().ScreenRect(*button).Center());
        Step(1.0f);
        EXPECT_EQ(engine().activeSceneIndex(), c.scene);
        // The dialog column counts only for rows that stay in the gameplay scene; for the others
        // it is not read.
        if (c.scene == GAMEPLAY_SCENE) {
            EXPECT_EQ(Current(), c.dialog);
        }
    }
}

TEST_F(GameplaySceneTest, ALevelThatCannotLoadGoesBackToLevelSelection) {
    LogCapture log;
    // The root has to change before Play, since the level record is looked up while the scene
    // starts.
    services().resources.SetRoot(WW_TEST_SOURCE_DIR "/tests/scenes");  // no catalogue here
    auto& controller = Play(0, 0, 4);
    EXPECT_FALSE(controller.gameLevel);
    EXPECT_TRUE(game::WordRegionScript::instance->lines.empty());
    EXPECT_TRUE(log.Contains("World_0/SubWorld_0/Level_4"));
    // Leaves room for the delay before the return and for the scene change. The controller is
    // checked before this step, because its scene is gone afterwards.
    Step(2.5f);
    EXPECT_EQ(engine().activeSceneIndex(), LEVEL_SCENE);
}

}  // namespace
}  // namespace ww::scenes
