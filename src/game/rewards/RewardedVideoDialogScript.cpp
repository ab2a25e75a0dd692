/*
 * Offers rubies for a rewarded video and pays them once it has been watched. SetAmount has to run
 * before WatchVideo, which copies the amount when it is called. A watched video goes through Claim
 * while the dialog exists and is credited directly when it does not.
 */
#include "game/rewards/RewardedVideoDialogScript.h"

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "framework/Toast.h"
#include "game/rewards/CurrencyController.h"

namespace ww::game {

namespace {
constexpr float VIDEO_TOAST_SECONDS = 2.5f;
}

void RewardedVideoDialogScript::SetAmount(int amount) {
    amount_ = amount;
    if (engine::Text* label = amountText.get()) label->text = std::to_string(amount);
    if (engine::Text* label = messageText.get()) {
        std::string& text = label->text;
        if (auto at = text.find(PLACEHOLDER); at != std::string::npos)
            text.replace(at, std::char_traits<char>::length(PLACEHOLDER), std::to_string(amount));
    }
}

void RewardedVideoDialogScript::Claim() {
    Close();
    if (amount_ > 0) CurrencyController::CreditBalance(amount_, RubyReason::Card);
    PlayButton();
}

void RewardedVideoDialogScript::WatchVideo() {
    auto& ads = engine::Services::Get().ads();
    // With no video ready the press does nothing and the dialog stays open.
    if (!ads.IsRewardedVideoReady()) return;
    // The dialog may be gone when the video ends, so the callback checks a Ref and carries its own
    // copies of the amount and the message.
    engine::Ref<RewardedVideoDialogScript> self(*this);
    const int amount = amount_;
    const std::string notWatched = notWatchedMessage;
    ads.ShowRewardedVideo([self, amount, notWatched](bool watched) {
        RewardedVideoDialogScript* dialog = self.get();
        if (watched && dialog) {
            dialog->Claim();
        } else if (watched) {
            if (amount > 0) CurrencyController::CreditBalance(amount, RubyReason::Card);
        } else if (framework::Toast::instance && !notWatched.empty()) {
            framework::Toast::instance->ShowMessage(notWatched, VIDEO_TOAST_SECONDS);
        }
    });
}

void RewardedVideoDialogScript::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    out["amount"] = amount_;
}

}  // namespace ww::game
