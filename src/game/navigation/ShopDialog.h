// The shop: ruby offers with their prices, and a free rewarded video. This version has no
// purchasing facility: OnBuyProduct buys nothing and changes no state; it logs one error line
// and tells the player in a toast, so that a tap is never silent. The video goes through
// AdsWithMediation (50 rubies when watched to the end); the shop stays open beneath it.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/Dialog.h"

namespace ww::engine {
class Text;
}

namespace ww::game {

class ShopDialog : public framework::Dialog {
  public:
    // Set in the scene, one per offer.
    std::vector<engine::Ref<engine::Text>> numRubyTexts;
    std::vector<engine::Ref<engine::Text>> priceTexts;
    std::string notAvailableMessage;  // the toast

    void OnBuyProduct(int index);
    void OnWatchVideo();
};

}  // namespace ww::game
