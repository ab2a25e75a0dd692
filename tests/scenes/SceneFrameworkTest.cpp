// The framework's pieces as the real scenes build them: every scene's services, the
// persistent services, the dialog templates and the fader.
#include "scenes/SceneFramework.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SceneTest.h"
#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/ConfigController.h"
#include "framework/DialogController.h"
#include "framework/KeepAcrossScenes.h"
#include "framework/Music.h"
#include "framework/ScreenFader.h"
#include "framework/Sound.h"
#include "framework/Toast.h"
#include "game/board/ConstScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "game/rewards/CurrencyController.h"
#include "scenes/GameConfigDefaults.h"
#include "scenes/Scenes.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;
using framework::DialogController;
using framework::DialogShow;
using framework::DialogType;

class SceneFrameworkTest : public test::SceneTest {
  protected:
    // Settings reach the scenes only through RegisterScenes, so a test that wants development aids
    // passes them here. Prefs and secure prefs that the home scene should find must be written
    // before this call, because it loads the scene and runs its first frame.
    void Start(SceneSettings settings = {}) {
        RegisterScenes(engine(), settings);
        engine().LoadScene(HOME_SCENE);
        Frames(1);
    }
    // Dereferences a static pointer, so Start must have loaded a scene first.
    DialogController& dialogs() { return *DialogController::instance; }
};

TEST_F(SceneFrameworkTest, EverySceneBringsTheFrameworkAndItsMusic) {
    Start();
    struct Case {
        int scene;
        const char* name;
        framework::Music::Type music;
    };
    for (const auto& c :
         std::vector<Case>{{HOME_SCENE, "Home", framework::Music::Type::Menu},
                           {WORLD_SCENE, "World", framework::Music::Type::Menu},
                           {LEVEL_SCENE, "Level", framework::Music::Type::Menu},
                           // Gameplay plays the track its level button chose, else one
                           // of the three gameplay tracks at random.
                           {GAMEPLAY_SCENE, "Main", framework::Music::Type::None}}) {
        SCOPED_TRACE(c.name);
        // The scenes follow one another on the same engine, so the persistent services have to
        // outlive each change without being made a second time.
        engine().LoadScene(c.scene);
        Frames(1);
        auto* controller =
            engine().Find("SceneServices")->GetComponent<framework::BaseController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->sceneName, c.name);
        EXPECT_EQ(controller->music, c.music);
        Step(1.0f);  // the track change fades out first
        using framework::Music;
        if (c.scene == GAMEPLAY_SCENE) {
            // Which gameplay track plays is not fixed, so the check accepts any enum value from
            // Main_0 up instead of naming one.
            EXPECT_GE(int(Music::instance->currentType), int(Music::Type::Main_0));
        } else {
            EXPECT_EQ(Music::instance->currentType, Music::Type::Menu);
        }
        EXPECT_EQ(framework::ConfigController::Config(), DefaultGameConfig());
        EXPECT_NE(DialogController::instance, nullptr);
        EXPECT_NE(engine().Find("DialogOverlay"), nullptr);
        // One set of persistent services, whichever scene came first.
        EXPECT_EQ(engine().FindAll("PersistentServices", true).size(), 1u);
        EXPECT_EQ(engine().FindAll("DevelopmentOnly", true).size(), 0u);
    }
    // The four services differ in type; the casts to Component* give the braced list the single
    // element type that the loop needs.
    for (auto* service : {static_cast<Component*>(framework::Music::instance),
                          static_cast<Component*>(framework::Sound::instance),
                          static_cast<Component*>(framework::Toast::instance),
                          static_cast<Component*>(framework::ScreenFader::instance)})
        EXPECT_NE(service, nullptr);
}

TEST_F(SceneFrameworkTest, DialogsAreNamedAfterTheirTypeAndHaveNamedButtons) {
    Start();
    // Walks the enum by number, so a type added below DIALOG_TYPE_COUNT is tested too. One with
    // neither a branch of its own nor an entry in closingButton is treated as a placeholder and
    // must have a Title showing its type name and a ButtonClose.
    for (int i = 0; i < framework::DIALOG_TYPE_COUNT; ++i) {
        auto type = DialogType(i);
        std::string name(framework::DialogTypeName(type));
        SCOPED_TRACE(name);
        framework::Dialog* dialog = dialogs().ShowDialog(type, DialogShow::REPLACE_CURRENT);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->gameObject().name, name);
        EXPECT_EQ(dialog->gameObject().sortingLayer, "Dialog");
        EXPECT_EQ(dialog->dialogType, type);
        Step(0.3f);  // the appearing animation is over
        EXPECT_TRUE(dialog->IsIdle());
        // The real dialogs close through their own button; placeholders show their name.
        const std::map<DialogType, std::string> closingButton{
            {DialogType::YesNo, "ButtonYes"},           {DialogType::Ok, "ButtonOk"},
            {DialogType::HowtoPlay, "ButtonOk"},        {DialogType::Pause, "ButtonContinue"},
            {DialogType::ExtraWord, "ButtonClose"},     {DialogType::QuitGame, "ButtonNo"},
            {DialogType::RateGame, "ButtonNo"},         {DialogType::Shop, "ButtonClose"},
            {DialogType::RewardedVideo, "ButtonClose"}, {DialogType::WordBook, "ButtonClose"},
            {DialogType::DailyCalendar, "ButtonClose"}};
        // The table closes this dialog with ButtonYes, so its other button is checked here.
        if (type == DialogType::YesNo) {
            EXPECT_NE(engine().Find(name + "/Panel/ButtonNo"), nullptr);
        }
        if (type == DialogType::Win) {
            // Its buttons lead to other scenes (tested with the win dialog itself).
            EXPECT_EQ(engine().Find(name + "/Panel/Title")->GetComponent<Text>()->text,
                      "Level complete!");
            for (const char* button : {"ButtonNext", "ButtonMenu", "ButtonLeaderboard"})
                EXPECT_NE(engine().Find(name + "/Panel/" + button), nullptr) << button;
            // The leaderboard button opens the statistics over it; the win dialog comes back.
            TapObject(name + "/Panel/ButtonLeaderboard");
            ASSERT_NE(dialogs().current(), nullptr);
            EXPECT_EQ(dialogs().current()->dialogType, DialogType::Statistics);
            // Statistics lies over the win dialog instead of replacing it. The first close
            // uncovers Win and the second leaves nothing in front, which the check after the
            // branches relies on.
            dialogs().CloseCurrentDialog();
            ASSERT_NE(dialogs().current(), nullptr);
            EXPECT_EQ(dialogs().current()->dialogType, DialogType::Win);
            dialogs().CloseCurrentDialog();
            // The fixture resets the level statics between tests but not between turns of this
            // loop, so the level is put back by hand.
            game::GameStateScript::currentLevel = 0;
        } else if (type == DialogType::Definition) {
            // A tap anywhere closes the card: the whole screen is its button.
            TapObject(name + "/ButtonCloseCard");
        } else if (auto it = closingButton.find(type); it != closingButton.end()) {
            TapObject(name + "/Panel/" + it->second);
        } else {
            EXPECT_EQ(engine().Find(name + "/Panel/Title")->GetComponent<Text>()->text, name);
            TapObject(name + "/Panel/ButtonClose");
        }
        // The dialog stops counting as showing right after the tap, while its object may stay
        // until the hiding animation has run. That is why the object is looked for only after a
        // further step.
        EXPECT_FALSE(dialogs().IsDialogShowing());
        Step(0.25f);  // the hiding animation is over
        EXPECT_TRUE(engine().FindAll(name, true).empty());
    }
}

TEST_F(SceneFrameworkTest, TheOverlaySitsBetweenTheSceneAndTheDialogs) {
    Start();
    // The object exists from the start and just its Image is switched on and off, so one pointer
    // serves the whole test.
    auto* overlay = engine().Find("DialogOverlay")->GetComponent<Image>();
    EXPECT_FALSE(overlay->enabled);
    dialogs().ShowYesNoDialog("Quit?", "", {}, {}, DialogShow::REPLACE_CURRENT);
    Step(0.3f);
    EXPECT_TRUE(overlay->enabled);
    // A point near the screen's corner, clear of the dialog's panel, where the overlay has to be
    // the first thing hit.
    EXPECT_EQ(engine().pointerDispatcher().RaycastTopmost({10, 10}), &overlay->gameObject());
    TapObject("ButtonPlay");  // covered: nothing happens
    // A Play tap that got through would start the fade, as the next test shows, so an idle fader
    // proves the button was covered.
    EXPECT_FALSE(framework::ScreenFader::instance->IsBusy());
    TapObject("YesNo/Panel/ButtonNo");
    EXPECT_FALSE(overlay->enabled);
}

TEST_F(SceneFrameworkTest, PlayGoesOnBehindTheFade) {
    // A new player goes straight into the first level; anyone with progress picks a world.
    for (int unlockedLevel : {0, 1}) {
        SCOPED_TRACE(unlockedLevel);
        // Prefs accessors write when given a value and read when called without one. The value is
        // saved before Start so that the home scene finds it. The second turn calls Start on the
        // same engine, which goes back home from the gameplay scene the first turn ended in.
        storage::Prefs::unlockedLevel(unlockedLevel);
        Start();
        TapObject("ButtonPlay");
        EXPECT_TRUE(framework::ScreenFader::instance->IsBusy());
        // The new scene must be active 0.25 s after the tap and the fader idle after another 0.25
        // s, so a longer fade needs longer steps here.
        Step(0.25f);
        EXPECT_EQ(engine().activeSceneIndex(), unlockedLevel == 0 ? GAMEPLAY_SCENE : WORLD_SCENE);
        Step(0.25f);
        EXPECT_FALSE(framework::ScreenFader::instance->IsBusy());
    }
}

TEST_F(SceneFrameworkTest, TheToastBubbleFitsItsMessage) {
    Start();
    framework::Toast::instance->ShowMessage("You got 5 free rubies", 1.5f);
    GameObject* background = engine().Find("Toast/Background");
    ASSERT_NE(background, nullptr);
    auto* label = engine().Find("Toast/Background/Message")->GetComponent<Text>();
    EXPECT_EQ(label->text, "You got 5 free rubies");
    // The bubble takes its width from the text plus 30 in all: a label that prefers 200 gives a
    // background 230 wide.
    EXPECT_FLOAT_EQ(background->size.x, label->preferredWidth() + 30);
    // Twice the 1.5 s the message asked for, which leaves time for the bubble to go; Find then no
    // longer returns it.
    Step(3.f);
    EXPECT_EQ(engine().Find("Toast/Background"), nullptr);
}

TEST_F(SceneFrameworkTest, DevelopmentAidsRunOnlyWhenAskedFor) {
    SceneSettings settings;
    settings.devRuby = 750;
    settings.devClearPrefs = true;
    // Planted before Start so that the wipe has something to remove. CSecurePrefs keeps the key's
    // name as it is, which lets prefs().HasKey look it up below.
    storage::CSecurePrefs::SetInt("extra_progress", 3);
    Start(settings);
    EXPECT_EQ(engine().FindAll("DevelopmentOnly", true).size(), 1u);
    // The balance has to read 750 even though the prefs were cleared in the same start, so the
    // rubies must not be lost to the wipe.
    EXPECT_EQ(game::CurrencyController::GetBalance(), 750);
    EXPECT_FALSE(services().prefs().HasKey("extra_progress"));
    // Once per run: going home again wipes nothing.
    storage::CSecurePrefs::SetInt("extra_progress", 3);
    engine().LoadScene(HOME_SCENE);
    // Gives a second wipe the chance to run before the key is looked for.
    Frames(2);
    EXPECT_TRUE(services().prefs().HasKey("extra_progress"));
}

TEST_F(SceneFrameworkTest, UnlockingEveryLevelStaysInsideTheLevelTable) {
    SceneSettings settings;
    settings.devUnlockAll = true;
    Start(settings);
    int world = storage::Prefs::unlockedWorld(), subWorld = storage::Prefs::unlockedSubWorld();
    EXPECT_EQ(world, 5);
    // Saved positions count from 0, so the last one is the count less one: a sub-world with 18
    // levels would have 17 saved as its highest level. Saving the count itself would point past
    // the table.
    EXPECT_EQ(subWorld, game::ConstScript::NUM_SUBWORLD - 1);
    EXPECT_EQ(storage::Prefs::unlockedLevel(),
              game::UtilsScript::GetNumLevels(world, subWorld) - 1);
}

}  // namespace
}  // namespace ww::scenes
