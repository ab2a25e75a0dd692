// The home screen's outside links: rating opens the store page, the social button the
// configured page, and both are remembered; without configured links both are hidden.
#include "scenes/HomeScene.h"

#include <gtest/gtest.h>

#include "SceneTest.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "framework/ConfigController.h"
#include "scenes/Scenes.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;

// Loads the home scene and checks its two link buttons, first with no links configured and then
// with links applied at run time. The configuration is applied between two loads, so that the
// second load builds the screen with the links in place. Opened pages are collected by the link
// service and read back from there.
class HomeSceneTest : public test::SceneTest {};

TEST_F(HomeSceneTest, WithoutConfiguredLinksTheLinkButtonsAreHidden) {
    RegisterScenes(engine(), {});
    engine().LoadScene(HOME_SCENE);
    Frames(2);
    for (const char* name : {"ButtonRate", "ButtonSocial"}) {
        // The plain lookup finds nothing while the one that includes inactive objects finds one:
        // the button exists but is switched off.
        EXPECT_EQ(engine().Find(name), nullptr) << name;
        EXPECT_EQ(engine().FindAll(name, true).size(), 1u) << name;
    }
    EXPECT_TRUE(engine().Find("ButtonPlay")->activeInHierarchy());
}

// A resting mouse shows which button it is over: the button's own background lightens (its
// caption keeps its colour), and the look goes when the mouse leaves or presses.
TEST_F(HomeSceneTest, AButtonUnderARestingMouseLightensItsBackground) {
    RegisterScenes(engine(), {});
    engine().LoadScene(HOME_SCENE);
    Frames(2);
    GameObject* play = engine().Find("ButtonPlay");
    ASSERT_NE(play, nullptr);
    auto background = [&] {
        DrawList list = engine().BuildDrawList();
        const Rect at = engine().ScreenRect(*play);
        for (const DrawCommand& c : list.commands)
            if (c.kind == DrawCommand::Kind::Shape && c.size.x == play->size.x &&
                c.size.y == play->size.y)
                return c.color;
        ADD_FAILURE() << "no background at " << at.x << "," << at.y;
        return Color{};
    };
    const Color resting = background();
    engine().input().SetHover(engine().ScreenRect(*play).Center());
    Frames(1);
    const Color hovered = background();
    EXPECT_GT(hovered.r + hovered.g + hovered.b, resting.r + resting.g + resting.b + 0.15f);
    engine().input().SetHover(std::nullopt);
    Frames(1);
    EXPECT_EQ(background(), resting);
}

TEST_F(HomeSceneTest, RateAndSocialOpenTheirPagesAndRememberIt) {
    RegisterScenes(engine(), {});
    engine().LoadScene(HOME_SCENE);
    Frames(2);
    framework::ConfigController::instance->ApplyConfig(
        R"({"androidPackageID": "org.wordwheel.game", "facebookPageID":
            "https://social.example/wordwheel", "links": {"storePage": "https://store.example/app/"}})");
    engine().LoadScene(HOME_SCENE);
    Frames(2);
    TapObject("ButtonRate");
    TapObject("ButtonSocial");
    const auto& config = framework::ConfigController::Config();
    // The store address is the configured base followed directly by the package ID, so the base
    // has to end with its own slash. The list keeps the order of the taps.
    EXPECT_EQ(services().links.TakeOpened(),
              (std::vector<std::string>{"https://store.example/app/org.wordwheel.game",
                                        "https://social.example/wordwheel"}));
    EXPECT_TRUE(storage::CSecurePrefs::GetBool("rate_game", false));
    // The key contains the page ID, so the flag belongs to this page and a different configured
    // page would start without it.
    EXPECT_TRUE(storage::CSecurePrefs::GetBool("like_page_" + config.facebookPageID, false));
    EXPECT_EQ(engine().activeSceneIndex(), HOME_SCENE);
}

}  // namespace
}  // namespace ww::scenes
