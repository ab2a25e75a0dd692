// The extra-word reward dialog: the bonus bar with its progress as "current/target" and, while
// the progress reaches the target, a claim button. A claim takes one target's worth of
// progress, credits (target / 5) x 2 rubies and, once more than 10 extra words were ever
// found, raises the target from 5 to 10 for good: all of it in the claim's frame, so it is
// saved together by that frame's commit. The rubies then fly one by one from the claim point
// to the ruby balance, whose label rises as each lands. Rubies not yet launched when the
// dialog goes are shown at once; nothing interrupts their payment. The dialog says what its
// claims paid since it opened.
#pragma once

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "framework/Dialog.h"

namespace ww::engine {
class Text;
}

namespace ww::game {

class ExtraProgressScript;

class ExtraWordDialogScript : public framework::Dialog {
  public:
    static constexpr int TARGET_STEP = 5;  // rubies are paid per five of the target
    static constexpr int RUBIES_PER_STEP = 2;
    static constexpr int FIRST_TARGET = 5;
    static constexpr int RAISED_TARGET = 10;
    static constexpr int RAISE_AFTER_TOTAL = 10;  // strictly more extra words ever found
    static constexpr float PATH_BEND = -0.4f;     // world units, to the right of the flight
    static constexpr float RUBY_SPEED = 30;       // world units per second
    static constexpr float RUBY_START_SCALE = 0.5f;
    static constexpr float RUBY_FLIGHT_SCALE = 0.7f;
    static constexpr float RUBY_GROW_TIME = 0.3f;
    static constexpr float RUBY_INTERVAL = 0.1f;

    // Set in the scene.
    engine::Ref<engine::GameObject> claimTr;
    engine::Ref<ExtraProgressScript> extraProgress;
    engine::Ref<engine::GameObject> claimButton;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> paidText;  // inactive until a claim: "+N rubies" of this opening

    std::int32_t claimQuantity = 0;

    // What a claim at `target` pays.
    static int RewardFor(int target) { return (target / TARGET_STEP) * RUBIES_PER_STEP; }

    void Start() override;
    void OnDestroy() override;
    void Claim();
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void UpdateUI();
    int paid_ = 0;  // by the claims since the dialog opened
    engine::Routine ClaimEffect();
    int unlaunched_ = 0;  // credited rubies of this dialog's claims still to fly
};

}  // namespace ww::game
