#include "game/rewards/AdsWithMediation.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Services.h"
#include "framework/CUtils.h"
#include "framework/DialogController.h"
#include "framework/SceneIndex.h"
#include "framework/Toast.h"
#include "game/board/GameStateScript.h"
#include "game/rewards/AdvertSetting.h"
#include "game/rewards/CurrencyController.h"

namespace ww::game {

AdsWithMediation* AdsWithMediation::instance = nullptr;

namespace {
constexpr float TOAST_SECONDS = 2.5f;
}

void AdsWithMediation::Awake() {
    instance = this;
}

void AdsWithMediation::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdsWithMediation::Start() {
    engine::Services::Get().ads().Initialize();
    // A new player's first minutes are free of interstitials: the ad period runs from the
    // first start, as if one had just been shown.
    if (!framework::CUtils::HasActionTime(framework::CUtils::SHOW_ADS_ACTION))
        framework::CUtils::SetActionTime(framework::CUtils::SHOW_ADS_ACTION);
    if (engine().activeSceneIndex() == framework::HOME_SCENE) {
        StartCoroutine(ShowBannerLater());
        AdvertSetting::onChanged.AddListener([this] { FollowSetting(); }, this);
    }
    if (std::exchange(GameStateScript::betweenLevels, false)) StartCoroutine(ShowBetweenLevels());
}

engine::Routine AdsWithMediation::ShowBannerLater() {
    co_await engine::WaitForSeconds{BANNER_DELAY};
    engine::Services::Get().ads().ShowBanner(BANNER_POSITION);
}

void AdsWithMediation::FollowSetting() {
    // The service decides whether adverts are on (the command line may overrule the setting).
    auto& ads = engine::Services::Get().ads();
    ads.HideBanner();
    ads.ShowBanner(BANNER_POSITION);
}

engine::Routine AdsWithMediation::ShowBetweenLevels() {
    co_await engine::WaitForSeconds{BETWEEN_LEVELS_DELAY};
    // Never over a dialog: whatever is in front was opened by the player or for them.
    auto* dialogs = framework::DialogController::instance;
    if (dialogs && dialogs->IsDialogShowing()) co_return;
    framework::CUtils::ShowInterstitialAd();
}

void AdsWithMediation::ShowRewarded() {
    auto& ads = engine::Services::Get().ads();
    if (!ads.IsRewardedVideoReady()) return;
    // The service may end the video after this scene is gone; the rubies are due all the same.
    engine::Ref<AdsWithMediation> self(*this);
    ads.ShowRewardedVideo([self](bool watched) {
        if (AdsWithMediation* ads = self.get())
            ads->completedVideo(watched);
        else if (watched)
            CurrencyController::CreditBalance(REWARD, RubyReason::Card);
    });
}

void AdsWithMediation::completedVideo(bool completed) {
    if (completed) CurrencyController::CreditBalance(REWARD, RubyReason::Card);
    const std::string& message = completed ? watchedMessage : notWatchedMessage;
    if (framework::Toast::instance && !message.empty())
        framework::Toast::instance->ShowMessage(message, TOAST_SECONDS);
}

}  // namespace ww::game
