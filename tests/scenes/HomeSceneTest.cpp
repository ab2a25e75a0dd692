// The home screen's outside links: rating opens the store page, the social button the
// configured page, and both are remembered.
#include "scenes/HomeScene.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "framework/ConfigController.h"
#include "scenes/Scenes.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"
#include "support/EngineFixture.h"

namespace ww::scenes {
namespace {

class HomeSceneTest : public test::EngineFixture {
  protected:
    HomeSceneTest() { storage::Prefs::ForgetUnlockedPosition(); }
    ~HomeSceneTest() override {
        ResetEngine();
        storage::Prefs::ForgetUnlockedPosition();
    }
    void TapObject(const char* name) {
        engine::GameObject* o = engine().Find(name);
        ASSERT_NE(o, nullptr) << name;
        Tap(engine().ScreenRect(*o).Center());
    }
};

TEST_F(HomeSceneTest, RateAndSocialOpenTheirPagesAndRememberIt) {
    RegisterScenes(engine(), {});
    engine().LoadScene(HOME_SCENE);
    Frames(2);
    TapObject("ButtonRate");
    TapObject("ButtonSocial");
    const auto& config = framework::ConfigController::Config();
    EXPECT_EQ(
        services().links.TakeOpened(),
        (std::vector<std::string>{"https://wordwheel.example.org/store/" + config.androidPackageID,
                                  config.facebookPageID}));
    EXPECT_TRUE(storage::CSecurePrefs::GetBool("rate_game", false));
    EXPECT_TRUE(storage::CSecurePrefs::GetBool("like_page_" + config.facebookPageID, false));
    EXPECT_EQ(engine().activeSceneIndex(), HOME_SCENE);
}

}  // namespace
}  // namespace ww::scenes
