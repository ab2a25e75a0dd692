// The advertising mediation service. This build ships a local stand-in with no network:
// it records what was asked, has no interstitial, and offers a rewarded "video" that the
// game may complete at once (automation and tests decide through SetRewardedOutcome).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ww::engine {

class AdService {
  public:
    using RewardCallback = std::function<void(bool watchedToEnd)>;
    virtual ~AdService() = default;
    virtual void Initialize() = 0;
    virtual void ShowBanner(const std::string& position) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(RewardCallback onEnd) = 0;
};

class LocalAdService : public AdService {
  public:
    void Initialize() override { events_.push_back("initialize"); }
    void ShowBanner(const std::string& position) override {
        events_.push_back("banner:" + position);
    }
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override { events_.push_back("interstitial"); }
    bool IsRewardedVideoReady() const override { return rewardedReady_; }
    void ShowRewardedVideo(RewardCallback onEnd) override;

    void SetRewardedOutcome(bool ready, bool watchedToEnd) {
        rewardedReady_ = ready;
        watchedToEnd_ = watchedToEnd;
    }
    const std::vector<std::string>& events() const { return events_; }

  private:
    bool rewardedReady_ = false;
    bool watchedToEnd_ = true;
    std::vector<std::string> events_;
};

}  // namespace ww::engine
