// The advertising mediation service. The interface is what a mediation service offers; the
// game installs its house adverts behind it. LocalAdService is the stand-in of unit tests:
// it records what was asked, shows nothing, and ends a rewarded "video" at once with the
// outcome a test chose (SetRewardedOutcome). A rewarded video's callback runs exactly once.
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
    virtual void HideBanner() = 0;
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
    void HideBanner() override { events_.push_back("hide banner"); }
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial() override { events_.push_back("interstitial"); }
    bool IsRewardedVideoReady() const override { return rewardedReady_; }
    void ShowRewardedVideo(RewardCallback onEnd) override;

    void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
    void SetRewardedOutcome(bool ready, bool watchedToEnd) {
        rewardedReady_ = ready;
        watchedToEnd_ = watchedToEnd;
    }
    const std::vector<std::string>& events() const { return events_; }

  private:
    bool interstitialReady_ = false;
    bool rewardedReady_ = false;
    bool watchedToEnd_ = true;
    std::vector<std::string> events_;
};

}  // namespace ww::engine
