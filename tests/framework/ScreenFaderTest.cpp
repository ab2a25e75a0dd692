/*
 * Checks scene changes with and without the screen fader. The fixture starts in Home, scene 0, and
 * registers World, scene 1, which holds a button that counts its clicks. Tests request a change
 * through CUtils, advance time, and then look at the active scene, the fader's animator state and
 * its image. The saved scene-entry counters reveal loads that the active index alone would not
 * show.
 */
#include "framework/ScreenFader.h"

#include <gtest/gtest.h>

#include "FrameworkTestKit.h"
#include "engine/Log.h"
#include "framework/CUtils.h"

namespace ww::framework {
namespace {

using namespace testkit;

class ScreenFaderTest : public FrameworkFixture {
  protected:
    ScreenFaderTest() {
        engine().SetSortingLayers({"Default", "Dialog", "Fader"});
        engine().RegisterScene(1, "World", [this](Scene& s) {
            ControllerScene("World", Music::Type::Menu)(s);
            auto& b = s.CreateObject("Button");
            MakeCanvas(b);
            b.AddComponent<Image>();
            // The counter belongs to the fixture, so it can still be read after the scene has been
            // loaded.
            b.AddComponent<Button>().AddListener([this] { ++clicks; });
        });
        LoadScene(ControllerScene("Home", Music::Type::Menu), 0, "Home");
    }
    ScreenFader& fader() { return *ScreenFader::instance; }
    // This looks only at whether the image is enabled, not at how opaque it is, so it is true
    // during both halves of a fade.
    bool Covered() { return fader().gameObject().GetComponent<Image>()->enabled; }
    std::string FaderState() {
        return fader().gameObject().GetComponent<Animator>()->CurrentStateName();
    }
    int clicks = 0;
};

TEST_F(ScreenFaderTest, AFadedChangeFadesOutLoadsAndFadesIn) {
    EXPECT_FALSE(Covered());
    CUtils::LoadScene(1, true);
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(fader().IsBusy());
    Frames(1);
    EXPECT_EQ(FaderState(), "ScreenFader_Out");
    // Stops 0.05 s short of the fade's length to show that the old scene is kept until the screen
    // is covered. The remaining time and one more frame then bring the change.
    Step(ScreenFader::DURATION - 0.05f);
    EXPECT_EQ(engine().activeSceneIndex(), 0);  // still fading out
    Step(0.05f);
    Frames(1);
    ASSERT_EQ(engine().activeSceneIndex(), 1);
    EXPECT_EQ(FaderState(), "ScreenFader_In");
    EXPECT_TRUE(Covered());
    Tap({270, 480});  // the fade still covers the new scene
    EXPECT_EQ(clicks, 0);
    Step(ScreenFader::DURATION);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(fader().IsBusy());
    // The same point as before now reaches the button, so it was the fade that stopped the first
    // tap.
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenFaderTest, ASecondRequestDuringTheFadeLoadsOnlyOnce) {
    CUtils::LoadScene(0, true);
    Frames(3);
    // The later request replaces the target while the first fade is still running. Home keeps its
    // count of 1 from the fixture, which shows that the first request never loaded it again.
    CUtils::LoadScene(1, true);
    Step(1.f);
    EXPECT_EQ(engine().activeSceneIndex(), 1);
    EXPECT_EQ(storage::CSecurePrefs::GetInt("numof_enter_scene_Home"), 1);
    EXPECT_EQ(storage::CSecurePrefs::GetInt("numof_enter_scene_World"), 1);
    EXPECT_FALSE(fader().IsBusy());
}

TEST_F(ScreenFaderTest, WithoutTheFaderTheSceneChangesInTheNextFrame) {
    CUtils::LoadScene(1, false);
    EXPECT_FALSE(fader().IsBusy());
    Frames(1);
    EXPECT_EQ(engine().activeSceneIndex(), 1);
    EXPECT_FALSE(Covered());

    CUtils::ReloadScene(true);
    Step(0.5f);
    EXPECT_EQ(engine().activeSceneIndex(), 1);
    // The scene index is the same before and after a reload, so the counter going from 1 to 2 is
    // the proof that it happened.
    EXPECT_EQ(storage::CSecurePrefs::GetInt("numof_enter_scene_World"), 2);
    EXPECT_FALSE(Covered());
}

TEST_F(ScreenFaderTest, NoFaderLoadsWithoutAFade) {
    fader().gameObject().Destroy();
    // The destroyed object needs a frame to go away; only then is the static instance expected to
    // be null.
    Frames(1);
    ASSERT_EQ(ScreenFader::instance, nullptr);
    LogCapture log;
    CUtils::LoadScene(1, true);
    EXPECT_TRUE(log.Contains("no screen fader"));
    Frames(1);
    EXPECT_EQ(engine().activeSceneIndex(), 1);
}

}  // namespace
}  // namespace ww::framework
