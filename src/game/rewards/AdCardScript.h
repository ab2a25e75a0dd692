// One full-screen card of the house advert service, in front of everything. A rewarded card
// counts `REWARDED_SECONDS` down in real time and, when it reaches zero, closes and reports
// watched; closing it before (its close button or the back key) reports not watched. An
// interstitial card shows its close button only after `INTERSTITIAL_CLOSE_DELAY` and reports
// nothing. A card reports exactly once, after it has closed (so whatever the report opens or
// closes sees the dialogs beneath it in front again), and also when its scene goes first.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/Dialog.h"

namespace ww::engine {
class Text;
}

namespace ww::game {

class AdCardScript : public framework::Dialog {
  public:
    static constexpr float REWARDED_SECONDS = 5;
    static constexpr float INTERSTITIAL_CLOSE_DELAY = 2;

    // Set in the scene.
    engine::Ref<engine::Text> countdownText;  // whole seconds left
    engine::Ref<engine::GameObject> countdown;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> rewardLine;  // the promise of rubies, rewarded cards only

    // Starts the card; `onEnd` (rewarded cards only) gets whether it was watched to the end.
    void Play(bool rewarded, std::function<void(bool watched)> onEnd);
    void Update() override;
    void Close() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;
    bool rewarded() const { return rewarded_; }
    float SecondsLeft() const;

  private:
    void Report();
    bool rewarded_ = false;
    bool watched_ = false;
    bool reported_ = false;
    double startTime_ = 0;
    std::function<void(bool)> onEnd_;
};

}  // namespace ww::game
