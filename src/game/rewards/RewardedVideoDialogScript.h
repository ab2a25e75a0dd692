// The rewarded-video offer: "watch a short video for N rubies". SetAmount puts the amount
// into the amount label and into the message's "{0}" placeholder (once: a later SetAmount
// finds no placeholder and changes only the amount label). The amount itself is kept as the
// integer given, so a label edited to anything else cannot change what is paid.
// WatchVideo plays a rewarded video from the advertising service; watched to its end it
// claims. Claim always finishes: it closes the dialog, credits the amount when it is
// positive (saved in that frame) and plays the click sound.
#pragma once

#include <string>

#include "engine/Object.h"
#include "framework/Dialog.h"

namespace ww::engine {
class Text;
}

namespace ww::game {

class RewardedVideoDialogScript : public framework::Dialog {
  public:
    static constexpr const char* PLACEHOLDER = "{0}";

    // Set in the scene.
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> messageText;
    std::string notWatchedMessage;  // the toast of a video closed early

    void SetAmount(int amount);
    void Claim();
    void WatchVideo();
    int amount() const { return amount_; }
    void DescribeFields(nlohmann::json& out) const override;

  private:
    int amount_ = 0;
};

}  // namespace ww::game
