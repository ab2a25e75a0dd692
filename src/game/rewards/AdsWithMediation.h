// The game's side of the advertising service (Services::ads()). Before its first frame it
// initialises the service and, in the home scene only, asks for a bottom banner half a
// second later. ShowInterstitial and ShowRewarded do nothing when the service has nothing
// ready; a rewarded video watched to its end credits REWARD rubies (always 50, whatever the
// configuration says), saved in the frame it ends, and a toast says so. A video closed
// early pays nothing and the player is told why in a toast. The first start stamps "show_ads", so
// interstitials wait one ad period after a new player arrives. One per scene, through `instance`.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace ww::game {

class AdsWithMediation : public engine::Component {
  public:
    static AdsWithMediation* instance;
    static constexpr int REWARD = 50;
    static constexpr float BANNER_DELAY = 0.5f;
    static constexpr const char* BANNER_POSITION = "bottom";

    // Set in the scene: the toasts of a watched video and of one closed early.
    std::string watchedMessage;
    std::string notWatchedMessage;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowInterstitial();
    void ShowRewarded();
    void completedVideo(bool completed);

  private:
    engine::Routine ShowBannerLater();
};

}  // namespace ww::game
