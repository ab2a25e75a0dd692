// The house adverts as the real scenes use them: a rewarded card pays 50 once when watched
// to its end and nothing when closed early (the back key too, or twice), an interstitial
// can only be closed after two seconds and only as often as the ad period allows, the
// banner stands on the home screen only, and --no-ads keeps banners and interstitials away.
#include "scenes/ads/HouseAdService.h"

#include <gtest/gtest.h>

#include <memory>

#include "../SceneTest.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "framework/CUtils.h"
#include "framework/ConfigController.h"
#include "framework/DialogController.h"
#include "framework/Toast.h"
#include "game/rewards/AdsWithMediation.h"
#include "game/rewards/CurrencyController.h"
#include "game/rewards/RewardedVideoDialogScript.h"
#include "scenes/Scenes.h"
#include "scenes/theme/Theme.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;
using framework::DialogController;
using framework::DialogShow;
using framework::DialogType;
using game::CurrencyController;

// Runs the adverts in real scenes, on the test's own stepped time. Each test starts through Start
// and then watches the card by name, the dialog in front and the ruby balance.
class HouseAdServiceTest : public test::SceneTest {
  protected:
    void Start(int scene, bool showAds = true) {
        // The service goes in before the scene is entered, so a scene that asks for adverts while
        // starting finds this one. Each call installs a new one, so no card state carries over
        // between table cases.
        services().SetAds(std::make_unique<HouseAdService>(engine(), showAds));
        Enter(scene);
    }
    // Looked up afresh each time because a card comes and goes within a test; null means none is
    // up.
    GameObject* Card() { return engine().Find("AdCard"); }
    std::string Current() { return CurrentDialogType(); }
};

TEST_F(HouseAdServiceTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        float watchSeconds;  // before the player acts
        const char* action;  // "none", "close", "back", "close twice"
        int credited;
        bool toast;  // a toast tells the player either way
    };
    // The video lasts 5 s, so 5.1 is just past the end and pays 50, while 4.5 is just short and
    // pays nothing. At 5.5 the reward is already earned, and closing must neither take it back nor
    // pay again.
    for (const auto& c : std::vector<Case>{{"watched", 5.1f, "none", 50, true},
                                           {"closed at once", 0, "close", 0, true},
                                           {"closed after 4.5 s", 4.5f, "close", 0, true},
                                           {"back key", 1, "back", 0, true},
                                           {"closed twice", 0.5f, "close twice", 0, true},
                                           {"closed after the end", 5.5f, "close", 50, true}}) {
        SCOPED_TRACE(c.name);
        Start(HOME_SCENE);
        DialogController::instance->ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
        Step(0.3f);
        const int before = CurrencyController::GetBalance();
        TapObject("Shop/Panel/ButtonWatchVideo");
        ASSERT_NE(Card(), nullptr);
        // The card takes its place among the dialogs as a PromotePopup in front of the shop, which
        // is how the back key reaches it.
        EXPECT_EQ(Current(), "PromotePopup");
        EXPECT_FALSE(services().ads().IsRewardedVideoReady()) << "one card at a time";
        Step(c.watchSeconds);
        std::string action = c.action;
        if (action == "close" || action == "close twice") {
            // The card may already have gone, after the end of the video or after the first of two
            // taps, so each tap looks for it first.
            if (Card()) TapObject("AdCard/ButtonCloseAd");
            if (action == "close twice" && Card()) TapObject("AdCard/ButtonCloseAd");
        } else if (action == "back") {
            Back();
        }
        Step(0.5f);
        EXPECT_EQ(Card(), nullptr);
        EXPECT_EQ(Current(), "Shop") << "the shop is back in front";
        // The balance is compared with the one read just before the tap, since earlier cases may
        // have added to it.
        EXPECT_EQ(CurrencyController::GetBalance(), before + c.credited);
        // A toast may be on screen or still waiting in the queue, and either counts.
        EXPECT_EQ(
            framework::Toast::instance->isShowing() || !framework::Toast::instance->queue().empty(),
            c.toast);
        Step(4);  // the toast has gone before the next case
    }
}

// Seconds are rounded up: after 1 s, 4 are left and it says 4; after 4.5 s, half a second is left
// and it says 1, not 0.
TEST_F(HouseAdServiceTest, TheCountdownShowsTheWholeSecondsLeft) {
    Start(HOME_SCENE);
    game::AdsWithMediation::instance->ShowRewarded();
    auto label = [&] {
        return engine().Find("AdCard/Countdown/CountdownText")->GetComponent<Text>()->text;
    };
    EXPECT_EQ(label(), "5");
    EXPECT_NE(engine().Find("AdCard/ButtonCloseAd"), nullptr) << "a video can be left at once";
    Step(1.0f);
    EXPECT_EQ(label(), "4");
    Step(3.5f);
    EXPECT_EQ(label(), "1");
}

// The offer is set to 25, unlike the shop's 50, so the credit proves that the amount comes from
// the dialog.
TEST_F(HouseAdServiceTest, RewardedVideoOfferClaimsWhatItShowsAfterTheVideo) {
    Start(HOME_SCENE);
    auto* dialog =
        static_cast<game::RewardedVideoDialogScript*>(DialogController::instance->ShowDialog(
            DialogType::RewardedVideo, DialogShow::REPLACE_CURRENT));
    ASSERT_NE(dialog, nullptr);
    // The amount must be set before the video starts, as the claim at its end pays what the dialog
    // holds.
    dialog->SetAmount(25);
    Step(0.3f);
    const int before = CurrencyController::GetBalance();
    TapObject("RewardedVideo/Panel/ButtonWatchVideo");
    ASSERT_NE(Card(), nullptr);
    Step(5.2f);
    EXPECT_EQ(CurrencyController::GetBalance(), before + 25);
    EXPECT_EQ(Current(), "") << "the offer closed with its claim";
}

TEST_F(HouseAdServiceTest, AnInterstitialClosesOnlyAfterTwoSecondsAndOncePerPeriod) {
    Start(HOME_SCENE);
    framework::ConfigController::instance->config.adPeriod = 90;
    // Marks an advert as shown now. With a period of 90 s, moving the clock on by 91 makes the
    // next one just due.
    framework::CUtils::SetActionTime(framework::CUtils::SHOW_ADS_ACTION);
    services().clock.Advance(91);
    DialogController::instance->ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
    Step(0.4f);  // the hook runs 0.3 s after the dialog shows
    ASSERT_NE(Card(), nullptr);
    // The card has been up for about 0.1 s here, so there is no close button yet. The 2 s step
    // below takes it past the two seconds.
    EXPECT_EQ(engine().Find("AdCard/ButtonCloseAd"), nullptr);
    EXPECT_EQ(engine().Find("AdCard/RewardLine"), nullptr) << "no rubies promised";
    Back();
    EXPECT_NE(Card(), nullptr) << "the back key cannot skip it either";
    Step(2.0f);
    TapObject("AdCard/ButtonCloseAd");
    Step(0.3f);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(Current(), "Shop") << "the dialog beneath is back in front";

    // Within the period no other dialog brings one.
    DialogController::instance->ShowDialog(DialogType::RateGame, DialogShow::REPLACE_CURRENT);
    // Half a second is longer than the 0.3 s hook, so a missing card means the period held it
    // back, not that it was still to come.
    Step(0.5f);
    EXPECT_EQ(Card(), nullptr);
}

// The cases change one thing at a time from the first: another scene, or adverts turned off.
TEST_F(HouseAdServiceTest, TheBannerStandsOnTheHomeScreenOnlyAndNotWithoutAds) {
    struct Case {
        int scene;
        bool showAds;
        bool banner;
    };
    for (const auto& c : std::vector<Case>{{HOME_SCENE, true, true},
                                           {WORLD_SCENE, true, false},
                                           {GAMEPLAY_SCENE, true, false},
                                           {HOME_SCENE, false, false}}) {
        SCOPED_TRACE(std::to_string(c.scene) + (c.showAds ? "" : " --no-ads"));
        Start(c.scene, c.showAds);
        Step(0.4f);
        EXPECT_EQ(engine().Find("HouseBanner"), nullptr) << "half a second after the start";
        // The banner is due half a second after the start, so the test looks at 0.4 s and again at
        // 0.6 s, either side of it.
        Step(0.2f);
        EXPECT_EQ(engine().Find("HouseBanner") != nullptr, c.banner);
        // Without ads there are no interstitials either; rewarded videos stay.
        EXPECT_EQ(services().ads().IsInterstitialReady(), c.showAds);
        EXPECT_TRUE(services().ads().IsRewardedVideoReady());
    }
}

}  // namespace
}  // namespace ww::scenes
