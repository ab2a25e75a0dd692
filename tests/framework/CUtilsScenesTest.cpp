/*
 * Checks when an interstitial ad may be shown and how scene visits are counted. The decision
 * compares the stored "show_ads" time with the clock, which the tests move by hand, against the
 * adPeriod of the scene's configuration. Showing an ad writes a new time and so starts the next
 * wait.
 */
#include <gtest/gtest.h>

#include "FrameworkTestKit.h"
#include "framework/CUtils.h"
#include "framework/ConfigController.h"

#include <algorithm>
#include <memory>

namespace ww::framework {
namespace {

using namespace testkit;

class CUtilsScenesTest : public FrameworkFixture {
  protected:
    void WithPeriod(int adPeriod) {
        LoadScene([adPeriod](Scene& s) {
            s.CreateObject("Config").AddComponent<ConfigController>().config.adPeriod = adPeriod;
        });
    }
};

TEST_F(CUtilsScenesTest, AnInterstitialIsDueWithoutAStampOrOnceThePeriodHasPassed) {
    WithPeriod(90);
    EXPECT_TRUE(CUtils::IsInterstitialDue());

    // The stamp is the current clock time, so the wait of 90 seconds begins here.
    CUtils::SetActionTime("show_ads");
    services().clock.Advance(89.9);
    EXPECT_FALSE(CUtils::IsInterstitialDue());  // 89 whole seconds
    services().clock.Advance(0.1);
    EXPECT_TRUE(CUtils::IsInterstitialDue());

    WithPeriod(-20);  // a negative period counts as 0
    // With a fresh stamp no time has passed, and 0 seconds already satisfy a period of 0.
    CUtils::SetActionTime("show_ads");
    EXPECT_TRUE(CUtils::IsInterstitialDue());
}

TEST_F(CUtilsScenesTest, TheHookShowsADueInterstitialOnceAPeriodAndStampsIt) {
    WithPeriod(90);
    auto local = std::make_unique<engine::LocalAdService>();
    // The reference is taken before the move and stays valid, since moving a unique_ptr does not
    // move the object it owns.
    engine::LocalAdService& ads = *local;
    services().SetAds(std::move(local));
    // Nothing ready: nothing shown, nothing stamped.
    EXPECT_FALSE(CUtils::ShowInterstitialAd());
    EXPECT_FALSE(services().prefs().HasKey("show_ads_time"));

    ads.SetInterstitialReady(true);
    EXPECT_TRUE(CUtils::ShowInterstitialAd());
    EXPECT_TRUE(services().prefs().HasKey("show_ads_time"));
    // The refused call at 60 seconds must not write a stamp: if it did, the call at 90 would find
    // only 30 seconds gone.
    services().clock.Advance(60);
    EXPECT_FALSE(CUtils::ShowInterstitialAd());
    services().clock.Advance(30);
    EXPECT_TRUE(CUtils::ShowInterstitialAd());
    EXPECT_EQ(std::count(ads.events().begin(), ads.events().end(), "interstitial"), 2);
}

TEST_F(CUtilsScenesTest, VisitCountsGrowByOne) {
    EXPECT_EQ(CUtils::IncreaseNumofEnterScene("Main"), 1);
    EXPECT_EQ(CUtils::IncreaseNumofEnterScene("Main"), 2);
    EXPECT_EQ(CUtils::IncreaseNumofEnterScene("Home"), 1);
    EXPECT_EQ(storage::CSecurePrefs::GetInt("numof_enter_scene_Main"), 2);
}

}  // namespace
}  // namespace ww::framework
