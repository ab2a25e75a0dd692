// The advertising service of this build: house adverts of the game's own, made with the
// theme, with no network and no tracking. A real mediation service can replace it on phones
// behind the same interface.
//   Rewarded video: a full-screen card with a tip or a preview of a later world and a
//     visible countdown; see game::AdCardScript for when it reports watched.
//   Interstitial: the same kind of card, closable after two seconds.
//   Banner: a slim strip at the bottom of the scene that asked for it, gone with the scene.
// Banners and interstitials show only while adverts are on: by the player's setting
// (game::AdvertSetting, off by default) unless the command line decided (--no-ads wins over
// --ads). Rewarded videos always stay, since the player asks for them. One card at a time:
// nothing is ready while one shows.
// Cards and banners go into the active scene, in front of its dialogs (the card takes its
// place on the scene's dialog stack, so the back key and the dialogs beneath behave).
#pragma once

#include <string>

#include "engine/AdService.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/rewards/AdCardScript.h"

namespace ww::engine {
class Engine;
}

namespace ww::scenes {

// What the command line chose for the house adverts.
enum class AdsChoice { PlayerSetting, On, Off };

class HouseAdService : public engine::AdService {
  public:
    HouseAdService(engine::Engine& engine, AdsChoice choice) : engine_(engine), choice_(choice) {}

    // Banners and interstitials allowed now.
    bool AdvertsOn() const;
    void Initialize() override {}
    void ShowBanner(const std::string& position) override;
    void HideBanner() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(RewardCallback onEnd) override;

  private:
    void ShowCard(bool rewarded, RewardCallback onEnd);

    engine::Engine& engine_;
    AdsChoice choice_;
    engine::Ref<game::AdCardScript> card_;
    engine::Ref<engine::GameObject> banner_;
};

}  // namespace ww::scenes
