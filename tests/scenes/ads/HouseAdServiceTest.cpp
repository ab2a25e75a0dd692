// The house adverts as the real scenes use them: a rewarded card pays 50 once when watched
// to its end and nothing when closed early (the back key too, or twice), also with adverts
// off; an interstitial comes only after the win dialog's Next, never over a dialog, closes
// (button or back key) only after two seconds and only as often as the ad period allows; the
// banner stands on the home screen only, follows the player's setting at once, and the
// command line's choice overrules the setting.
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
#include "game/board/GameStateScript.h"
#include "game/rewards/AdsWithMediation.h"
#include "game/rewards/AdvertSetting.h"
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

// Drives a HouseAdService the way a player would. A helper installs the service and enters a
// scene, then a test taps, presses back and steps time, and judges the result by which objects
// exist, which dialog is in front and what the balance has become. Nothing waits on real time, so
// the seconds passed to Step decide what a check sees.
class HouseAdServiceTest : public test::SceneTest {
  protected:
    // Adverts are as a fresh player has them unless a test says otherwise: off.
    void Start(int scene, AdsChoice choice = AdsChoice::PlayerSetting) {
        // The service is replaced before the scene is entered, so the scene starts with it in
        // place and no card state carries over from an earlier loop case.
        services().SetAds(std::make_unique<HouseAdService>(engine(), choice));
        Enter(scene);
    }
    // A level past the first, which opens no how-to-play.
    void StartLevel(AdsChoice choice) {
        services().SetAds(std::make_unique<HouseAdService>(engine(), choice));
        Play(0, 0, 3);
    }
    // Adverts on and an interstitial due.
    void Due() {
        // Call this once the scene is entered: ConfigController is a component of the scene and is
        // reached through its instance.
        framework::ConfigController::instance->config.adPeriod = 90;
        // The stamp has to come before the clock moves. That puts 91 seconds between the last
        // advert and now, one more than the period of 90; in the other order no time would have
        // passed.
        framework::CUtils::SetActionTime(framework::CUtils::SHOW_ADS_ACTION);
        services().clock.Advance(91);
    }
    // Looks the card up afresh on each call, so null means that no card is on screen at this
    // moment. Don't hold the pointer across a Step, as the card may close during it.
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
    // The countdown runs five seconds. 5.1 s is just past it and pays 50, while 4.5 s falls half a
    // second short and pays nothing. Every row expects a toast, paid or not.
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
        // Cases are measured against the balance just before the tap, because a case that pays 50
        // leaves the next one a higher start.
        const int before = CurrencyController::GetBalance();
        TapObject("Shop/Panel/ButtonWatchVideo");
        ASSERT_NE(Card(), nullptr);
        // While the card is up, the dialog in front is PromotePopup and no longer the shop.
        EXPECT_EQ(Current(), "PromotePopup");
        EXPECT_FALSE(services().ads().IsRewardedVideoReady()) << "one card at a time";
        Step(c.watchSeconds);
        std::string action = c.action;
        if (action == "close" || action == "close twice") {
            // The card may have ended by itself by now, as in the row that waits 5.5 s, so it is
            // tapped only if it is still there. The second tap has the same guard, since the first
            // may have removed the card already.
            if (Card()) TapObject("AdCard/ButtonCloseAd");
            if (action == "close twice" && Card()) TapObject("AdCard/ButtonCloseAd");
        } else if (action == "back") {
            Back();
        }
        // Gives the card time to go, the shop to come back and the reward to be paid. It also
        // carries the 5.1 s case well past the end.
        Step(0.5f);
        EXPECT_EQ(Card(), nullptr);
        EXPECT_EQ(Current(), "Shop") << "the shop is back in front";
        EXPECT_EQ(CurrencyController::GetBalance(), before + c.credited);
        // A toast may be on screen or still waiting in the queue; either one counts.
        EXPECT_EQ(
            framework::Toast::instance->isShowing() || !framework::Toast::instance->queue().empty(),
            c.toast);
        Step(4);  // the toast has gone before the next case
    }
}

// Pins the rounding: a started second counts as a whole one, so the label goes from 5 to 1 and
// does not show 0 while time is left.
TEST_F(HouseAdServiceTest, TheCountdownShowsTheWholeSecondsLeft) {
    Start(HOME_SCENE);
    // Starts the video directly, without a dialog that offers it.
    game::AdsWithMediation::instance->ShowRewarded();
    auto label = [&] {
        return engine().Find("AdCard/Countdown/CountdownText")->GetComponent<Text>()->text;
    };
    // Read before any Step, so the label must be filled in as the card is built.
    EXPECT_EQ(label(), "5");
    EXPECT_NE(engine().Find("AdCard/ButtonCloseAd"), nullptr) << "a video can be left at once";
    Step(1.0f);
    EXPECT_EQ(label(), "4");
    Step(3.5f);
    // 4.5 s have passed and 0.5 s is left, which rounds up to 1. Rounding down would show 0 here.
    EXPECT_EQ(label(), "1");
}

TEST_F(HouseAdServiceTest, RewardedVideoOfferClaimsWhatItShowsAfterTheVideo) {
    Start(HOME_SCENE);
    auto* dialog =
        static_cast<game::RewardedVideoDialogScript*>(DialogController::instance->ShowDialog(
            DialogType::RewardedVideo, DialogShow::REPLACE_CURRENT));
    ASSERT_NE(dialog, nullptr);
    // The amount is set on the open dialog, and the payment below must follow it: 25, not the 50
    // that the shop's card pays.
    dialog->SetAmount(25);
    Step(0.3f);
    const int before = CurrencyController::GetBalance();
    TapObject("RewardedVideo/Panel/ButtonWatchVideo");
    ASSERT_NE(Card(), nullptr);
    // Just over the five seconds of the video. The claim follows from its end, without another
    // tap.
    Step(5.2f);
    EXPECT_EQ(CurrencyController::GetBalance(), before + 25);
    // An empty type means that no dialog is in front.
    EXPECT_EQ(Current(), "") << "the offer closed with its claim";
}

TEST_F(HouseAdServiceTest, NoDialogBringsAnInterstitial) {
    // Adverts are forced on and the period has run out, so a missing card can only mean that the
    // dialog did not ask for one. Without both, the checks below would pass for the wrong reason.
    StartLevel(AdsChoice::On);
    Due();
    // Win is in the list on purpose: showing it brings no advert, only its Next button does.
    for (DialogType type : {DialogType::Pause, DialogType::Settings, DialogType::Shop,
                            DialogType::QuitGame, DialogType::Statistics, DialogType::Win}) {
        SCOPED_TRACE(framework::DialogTypeName(type));
        DialogController::instance->ShowDialog(type, DialogShow::REPLACE_CURRENT);
        // Longer than the one second in which a card appears after Next in the test below, so a
        // late card would be caught too.
        Step(1.5f);
        EXPECT_EQ(Card(), nullptr);
        EXPECT_EQ(Current(), framework::DialogTypeName(type));
    }
    // Nor does coming back to the game.
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    Step(1.5f);
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(HouseAdServiceTest, AnInterstitialComesAfterAWinsNextAndClosesOnlyAfterTwoSeconds) {
    struct Case {
        const char* name;
        AdsChoice choice;
        bool settingOn;
        bool card;
    };
    for (const auto& c :
         std::vector<Case>{{"adverts off (the default)", AdsChoice::PlayerSetting, false, false},
                           {"turned on in the settings", AdsChoice::PlayerSetting, true, true},
                           {"--ads", AdsChoice::On, false, true},
                           {"--no-ads over the setting", AdsChoice::Off, true, false}}) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        // Written after the reset and before the level starts, so the service meets the setting
        // that the row names.
        game::AdvertSetting::Set(c.settingOn);
        StartLevel(c.choice);
        Due();
        // The dialog is opened directly, so the level need not be solved to reach its Next button.
        DialogController::instance->ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
        Step(0.5f);
        TapObject("Win/Panel/ButtonNext");
        Step(1.0f);  // the fade, the next level's start and a moment more
        // A mismatch ends the whole test here, because the steps below depend on whether a card is
        // up.
        ASSERT_EQ(Card() != nullptr, c.card);
        if (!c.card) continue;
        // The card came up during the last one-second step, so it is at most a second old and its
        // close button does not exist yet.
        EXPECT_EQ(engine().Find("AdCard/ButtonCloseAd"), nullptr);
        EXPECT_EQ(engine().Find("AdCard/RewardLine"), nullptr) << "no rubies promised";
        Back();
        EXPECT_NE(Card(), nullptr) << "the back key cannot skip it in its first two seconds";
        // Whenever in that earlier second the card appeared, it is now between two and three
        // seconds old, so the back key must work.
        Step(2.0f);
        Back();
        Step(0.3f);
        EXPECT_EQ(Card(), nullptr) << "the back key closes it once its two seconds are over";
        // The card uses up the key press; otherwise the same press could have left the level or
        // opened a dialog.
        EXPECT_EQ(engine().activeSceneIndex(), GAMEPLAY_SCENE) << "and leaves the level be";
        EXPECT_EQ(Current(), "");

        // Within the period the next break brings none.
        DialogController::instance->ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
        // Only a few seconds have been stepped since the card, far less than the period of 90, and
        // Due is not called again.
        Step(0.5f);
        TapObject("Win/Panel/ButtonNext");
        Step(1.0f);
        EXPECT_EQ(Card(), nullptr);
    }
}

TEST_F(HouseAdServiceTest, AnInterstitialNeverCoversADialogOpenedAtTheBreak) {
    StartLevel(AdsChoice::On);
    Due();
    DialogController::instance->ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
    Step(0.5f);
    TapObject("Win/Panel/ButtonNext");
    Step(0.3f);  // the next level has started; the player opens the pause menu at once
    DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
    // 1.3 s have now passed since Next, more than the one second after which the test above finds
    // its card. The pause menu is what keeps it away.
    Step(1.0f);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(Current(), "Pause");
}

TEST_F(HouseAdServiceTest, TheBannerStandsOnTheHomeScreenOnlyWhenAdvertsAreOn) {
    struct Case {
        const char* name;
        int scene;
        AdsChoice choice;
        bool settingOn;
        bool banner;
    };
    for (const auto& c : std::vector<Case>{
             {"home, a fresh player", HOME_SCENE, AdsChoice::PlayerSetting, false, false},
             {"home, turned on", HOME_SCENE, AdsChoice::PlayerSetting, true, true},
             {"world selection, turned on", WORLD_SCENE, AdsChoice::PlayerSetting, true, false},
             {"gameplay, --ads", GAMEPLAY_SCENE, AdsChoice::On, false, false},
             {"home, --ads", HOME_SCENE, AdsChoice::On, false, true},
             {"home, --no-ads", HOME_SCENE, AdsChoice::Off, true, false}}) {
        SCOPED_TRACE(c.name);
        game::AdvertSetting::Set(c.settingOn);
        Start(c.scene, c.choice);
        // The checks at 0.4 s and 0.6 s bracket the moment the banner comes, so they catch one
        // that is early as well as one that is late.
        Step(0.4f);
        EXPECT_EQ(engine().Find("HouseBanner"), nullptr) << "half a second after the start";
        Step(0.2f);
        EXPECT_EQ(engine().Find("HouseBanner") != nullptr, c.banner);
        // Readiness depends on the choice and the setting alone. The world selection row is ready
        // although it has no banner, and no row calls Due, so the ad period plays no part here.
        EXPECT_EQ(
            services().ads().IsInterstitialReady(),
            c.choice == AdsChoice::On || (c.choice == AdsChoice::PlayerSetting && c.settingOn));
        EXPECT_TRUE(services().ads().IsRewardedVideoReady()) << "the player's own cards stay";
    }
}

TEST_F(HouseAdServiceTest, TheBannerFollowsTheSettingAtOnce) {
    Start(HOME_SCENE);
    Step(0.6f);
    // 0.6 s is past the moment a banner would have come, so it is the setting, off by default,
    // that holds it back.
    ASSERT_EQ(engine().Find("HouseBanner"), nullptr);
    DialogController::instance->ShowDialog(DialogType::Settings, DialogShow::REPLACE_CURRENT);
    Step(0.3f);
    TapObject("Settings/Panel/ToggleHouseAds");
    // Much shorter than the half second a banner takes after a scene starts: the toggle acts on
    // the running scene, with no need to enter it again.
    Step(0.1f);
    EXPECT_NE(engine().Find("HouseBanner"), nullptr);
    // The toggle must change the stored setting as well as the screen.
    EXPECT_TRUE(game::AdvertSetting::Get());
    TapObject("Settings/Panel/ToggleHouseAds");
    Step(0.1f);
    EXPECT_EQ(engine().Find("HouseBanner"), nullptr);
    EXPECT_FALSE(game::AdvertSetting::Get());
}

TEST_F(HouseAdServiceTest, TheBannerLeavesTheDailyButtonClear) {
    Start(HOME_SCENE, AdsChoice::On);
    Step(0.6f);
    GameObject* banner = engine().Find("HouseBanner/Banner");
    GameObject* daily = engine().Find("Canvas/ButtonDaily");
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(daily, nullptr);
    // Screen rectangles have y growing downwards, so y + h is the bottom edge. With a button at y
    // 600 and 80 high, the banner may start at 680 or lower; touching edges pass.
    const auto b = engine().ScreenRect(*banner);
    const auto d = engine().ScreenRect(*daily);
    EXPECT_GE(b.y, d.y + d.h) << "the banner's top is below the daily button's bottom";
}

}  // namespace
}  // namespace ww::scenes
