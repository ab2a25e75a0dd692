// The scene-loading and advert-hook part of CUtils (the rest is in CUtils.cpp).
#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/CUtils.h"
#include "framework/ConfigController.h"
#include "framework/ScreenFader.h"
#include "storage/CSecurePrefs.h"

namespace ww::framework {

namespace {
constexpr const char* NUMOF_ENTER_SCENE_PREFIX = "numof_enter_scene_";
}  // namespace

// The fader, when there is one, takes over the whole load, so the function returns at once and the
// scene is not loaded twice. Without one the request falls through to the direct load: a scene
// lacking a fader loses only the fade, never the change of scene.
void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
    if (useScreenFader) {
        if (ScreenFader::instance) {
            ScreenFader::instance->GotoScene(sceneIndex);
            return;
        }
        engine::Log::Error("CUtils: no screen fader; loading scene " + std::to_string(sceneIndex) +
                           " without the fade");
    }
    engine::Engine::Get().LoadScene(sceneIndex);
}

void CUtils::ReloadScene(bool useScreenFader) {
    LoadScene(engine::Engine::Get().activeSceneIndex(), useScreenFader);
}

int CUtils::IncreaseNumofEnterScene(std::string_view sceneName) {
    std::string key = NUMOF_ENTER_SCENE_PREFIX + std::string(sceneName);
    int stored = storage::CSecurePrefs::GetInt(key, 0);
    // A count already at the largest int stays there, since adding one would be signed overflow.
    // The first entry finds no key, reads 0, and stores and returns 1.
    int count = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    storage::CSecurePrefs::SetInt(key, count);
    return count;
}

void CUtils::ShowBannerAd() {}

bool CUtils::ShowInterstitialAd() {
    if (!IsInterstitialDue()) return false;
    auto& ads = engine::Services::Get().ads();
    if (!ads.IsInterstitialReady()) return false;
    ads.ShowInterstitial();
    // Recorded only once an advert was requested, so a call that found none ready leaves the
    // waiting period as it was and the next call may try again.
    SetActionTime(SHOW_ADS_ACTION);
    return true;
}

bool CUtils::IsInterstitialDue() {
    if (!HasActionTime(SHOW_ADS_ACTION)) return true;
    double elapsed = GetCurrentTime() - GetActionTime(SHOW_ADS_ACTION);
    // Only whole seconds count: with a period of 60, 59.9 elapsed seconds become 59 and are not
    // due, while 60.0 are.
    return std::trunc(elapsed) >= double(ConfigController::Config().AdPeriodSeconds());
}

}  // namespace ww::framework
