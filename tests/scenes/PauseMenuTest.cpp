// The pause menu's outside links come from the configuration (hidden when empty), privacy
// is the game's own text stacked over the menu, and Levels opens the grid of the level being
// played whatever the win dialog did to the selection.
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "framework/ConfigController.h"
#include "framework/DialogController.h"
#include "game/board/GameStateScript.h"
#include "game/board/MainControllerScript.h"
#include "scenes/Scenes.h"
#include "scenes/theme/Theme.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;
using framework::DialogController;
using framework::DialogShow;
using framework::DialogType;
using game::GameStateScript;

class PauseMenuTest : public test::SceneTest {
  protected:
    // Opens the menu directly instead of through the back key, replacing any dialog in front. It
    // needs a scene with a DialogController, so Play comes first.
    void OpenPause() {
        DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
        Step(0.3f);
    }
    std::string Current() { return CurrentDialogType(); }
};

// The menu is opened first with no links configured, where Rate and More Games must be missing but
// Privacy present, and then again with both set.
TEST_F(PauseMenuTest, LinksFollowTheConfigurationAndEmptyOnesAreHidden) {
    Play(0, 0, 3);
    OpenPause();
    EXPECT_EQ(engine().Find("Pause/Panel/Links/ButtonRate"), nullptr);
    EXPECT_EQ(engine().Find("Pause/Panel/Links/ButtonMoreGames"), nullptr);
    EXPECT_NE(engine().Find("Pause/Panel/Links/ButtonPrivacy"), nullptr);

    // Applied while the first menu is open, which is why each case below plays the level again and
    // opens a new one.
    framework::ConfigController::instance->ApplyConfig(
        R"({"androidPackageID": "org.wordwheel.game", "links": {"storePage":
            "https://store.example/app/", "moreGames": "https://games.example/"}})");
    struct Case {
        const char* button;
        const char* opened;
    };
    // The Rate link is the store page with the package ID appended, while More Games is opened
    // exactly as configured.
    for (const auto& c :
         std::vector<Case>{{"ButtonRate", "https://store.example/app/org.wordwheel.game"},
                           {"ButtonMoreGames", "https://games.example/"}}) {
        SCOPED_TRACE(c.button);
        Play(0, 0, 3);
        OpenPause();
        TapObject(std::string("Pause/Panel/Links/") + c.button);
        Step(0.5f);
        // Exactly one link per tap. The second row also relies on the first row's link having been
        // taken off the list.
        EXPECT_EQ(services().links.TakeOpened(), std::vector<std::string>{c.opened});
        EXPECT_EQ(Current(), "");
    }
}

TEST_F(PauseMenuTest, PrivacyShowsOurOwnTextAndComesBackToTheMenu) {
    Play(0, 0, 3);
    OpenPause();
    TapObject("Pause/Panel/Links/ButtonPrivacy");
    Step(0.5f);
    // The text lies over the menu instead of replacing it, so closing it must bring Pause back,
    // not the bare board.
    ASSERT_EQ(Current(), "Ok");
    GameObject* message = engine().Find("Ok/Panel/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<Text>()->text, theme::text::PRIVACY_TEXT);
    TapObject("Ok/Panel/ButtonOk");
    Step(0.5f);
    EXPECT_EQ(Current(), "Pause");
    // Without a configured policy nothing may leave the game.
    EXPECT_TRUE(services().links.TakeOpened().empty());

    // With a full policy configured, Yes opens it as well.
    framework::ConfigController::instance->ApplyConfig(
        R"({"links": {"privacy": "https://privacy.example/wordwheel"}})");
    // A new menu under the new configuration. Privacy now asks with YesNo where it showed Ok
    // before, and answering Yes opens the link yet still returns to Pause.
    Play(0, 0, 3);
    OpenPause();
    TapObject("Pause/Panel/Links/ButtonPrivacy");
    Step(0.5f);
    ASSERT_EQ(Current(), "YesNo");
    TapObject("YesNo/Panel/ButtonYes");
    Step(0.5f);
    EXPECT_EQ(services().links.TakeOpened(),
              std::vector<std::string>{"https://privacy.example/wordwheel"});
    EXPECT_EQ(Current(), "Pause");
}

}  // namespace
}  // namespace ww::scenes
