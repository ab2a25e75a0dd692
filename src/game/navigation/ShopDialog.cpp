/*
 * Answers a tap on an offer with a log line and a toast, and passes the video button on to the ads
 * object.
 */
#include "game/navigation/ShopDialog.h"

#include "engine/Log.h"
#include "framework/Toast.h"
#include "game/rewards/AdsWithMediation.h"

namespace ww::game {

namespace {
constexpr float TOAST_SECONDS = 2;
}

void ShopDialog::OnBuyProduct(int index) {
    engine::Log::Error("ShopDialog: offer " + std::to_string(index) +
                       ": purchases are not available in this version (no in-app purchasing "
                       "facility is installed)");
    // An empty message shows no toast; the log line is written either way.
    if (framework::Toast::instance && !notAvailableMessage.empty())
        framework::Toast::instance->ShowMessage(notAvailableMessage, TOAST_SECONDS);
}

void ShopDialog::OnWatchVideo() {
    // Without an ads instance the tap does nothing.
    if (AdsWithMediation::instance) AdsWithMediation::instance->ShowRewarded();
}

}  // namespace ww::game
