// The shop shows only what can be had: the balance; when the hint button opened it, a line
// saying how many rubies a hint still needs; the short rewarded card (REWARD rubies when
// watched to its end, through AdsWithMediation; the shop stays open beneath it); and where
// else rubies come from, each with what it pays now (a level, the bonus bar at its current
// target, today's daily puzzle with the streak it would make). Offers for money exist only
// where a purchase service is configured (Services::purchases(); none ships): only then does
// the scene build their rows, and a bought offer is credited when the service reports it.
#pragma once

#include <array>
#include <optional>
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
    struct Offer {
        int rubies;
        const char* product;  // the purchase service's name for it
    };
    static constexpr std::array<Offer, 4> OFFERS{
        {{300, "rubies_300"}, {800, "rubies_800"}, {2000, "rubies_2000"}, {5000, "rubies_5000"}}};

    // Set in the scene.
    engine::Ref<engine::Text> missingText;  // inactive until ShowMissing
    std::string missingFormat;              // "{0}": what a hint costs, "{1}": what is missing
    engine::Ref<engine::Text> levelAmount, bonusAmount, dailyAmount;
    std::string dailyDoneText;                            // instead of an amount once today is paid
    std::vector<engine::Ref<engine::Text>> numRubyTexts;  // one per offer, with a service only
    std::vector<engine::Ref<engine::Text>> priceTexts;

    void Start() override;
    // Says that a hint of `cost` rubies needs `missing` more.
    void ShowMissing(int cost, int missing);
    void OnBuyProduct(int index);
    void OnWatchVideo();
    void DescribeFields(nlohmann::json& out) const override;

    // What the bonus bar pays at its saved target, and today's daily puzzle (nothing when it
    // has paid today already).
    static int BonusBarReward();
    static std::optional<int> DailyReward();

  private:
    int missing_ = 0;
};

}  // namespace ww::game
