/*
 * Logs the request, then runs any callback before returning.
 */
#include "engine/AdService.h"

namespace ww::engine {

void LocalAdService::ShowRewardedVideo(RewardCallback onEnd) {
    events_.push_back("rewarded");
    if (onEnd) onEnd(watchedToEnd_);
}

}  // namespace ww::engine
