/*
 * Puts up house adverts in two forms, a banner strip and a full-screen card, each held by one
 * reference. While card_ is set, both kinds of card request are refused; banner_ likewise stops a
 * second strip. Interstitials and rewarded videos meet in ShowCard and differ in the check before
 * it and in the flag and callback passed on to the card.
 */
#include "scenes/ads/HouseAdService.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "framework/DialogController.h"
#include "game/rewards/AdvertSetting.h"
#include "scenes/ads/HouseAdTemplates.h"

namespace ww::scenes {

// Off fails both tests, so it overrules a player who has adverts switched on.
bool HouseAdService::AdvertsOn() const {
    return choice_ == AdsChoice::On ||
           (choice_ == AdsChoice::PlayerSetting && game::AdvertSetting::Get());
}

void HouseAdService::ShowBanner(const std::string& position) {
    if (!AdvertsOn() || banner_) return;
    // Another position is only logged; the strip still goes up at the bottom.
    if (position != "bottom")
        engine::Log::Info("HouseAdService: banners stand at the bottom, not at " + position);
    banner_ = engine_.Instantiate(BuildHouseBanner, "HouseBanner");
}

void HouseAdService::HideBanner() {
    if (engine::GameObject* banner = banner_.get()) engine_.Destroy(*banner);
    banner_.reset();
}

bool HouseAdService::IsInterstitialReady() const {
    return !card_ && AdvertsOn();
}

void HouseAdService::ShowInterstitial() {
    if (IsInterstitialReady()) ShowCard(false, nullptr);
}

bool HouseAdService::IsRewardedVideoReady() const {
    return !card_;
}

void HouseAdService::ShowRewardedVideo(RewardCallback onEnd) {
    if (!IsRewardedVideoReady()) {
        // The interface promises one call at the end; a refused request ends at once.
        if (onEnd) onEnd(false);
        return;
    }
    ShowCard(true, std::move(onEnd));
}

void HouseAdService::ShowCard(bool rewarded, RewardCallback onEnd) {
    engine::GameObject& object =
        engine_.Instantiate(HouseAdCardTemplate(PickAdContent()), "AdCard");
    auto* card = object.GetComponent<game::AdCardScript>();
    card_ = card;
    if (auto* dialogs = framework::DialogController::instance)
        dialogs->ShowDialog(*card, framework::DialogShow::OVER_CURRENT);
    else
        card->Show();
    card->Play(rewarded, std::move(onEnd));
}

}  // namespace ww::scenes
