// The game's side of the advertising service (Services::ads()). Before its first frame it
// initialises the service and, in the home scene only, asks for a bottom banner half a
// second later; the banner follows the player's advert setting at once when it changes.
// Interstitials come only between levels: after the win dialog's Next (which sets
// GameStateScript::betweenLevels) the next scene shows one a moment after it starts, when one
// is due and no dialog is in front. ShowRewarded does nothing when the service
// has nothing ready; a rewarded video watched to its end credits REWARD rubies (always 50, whatever
// the configuration says), saved in the frame it ends, and a toast says so. A video closed early
// pays nothing and the player is told why in a toast. The first start stamps "show_ads", so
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
    // After the next scene's start, once its fade-in is over.
    static constexpr float BETWEEN_LEVELS_DELAY = 0.5f;

    // Set in the scene: the toasts of a watched video and of one closed early.
    std::string watchedMessage;
    std::string notWatchedMessage;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowRewarded();
    void completedVideo(bool completed);

  private:
    engine::Routine ShowBannerLater();
    engine::Routine ShowBetweenLevels();
    void FollowSetting();
};

}  // namespace ww::game
