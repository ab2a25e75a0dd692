/*
 * Times a full-screen card by the unscaled time since Play, recomputing the seconds left on each
 * Update, so a changed time scale does not affect it. A rewarded card at zero sets watched_ and
 * calls Close, which closes the dialog first and then hands watched_ to the callback through
 * Report. OnDestroy goes to Report as well, and reported_ lets only the first call through.
 */
#include "game/rewards/AdCardScript.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace ww::game {

namespace {
// Real-time steps add up with rounding; five seconds of 1/60 s frames must count as five.
constexpr double TIME_EPSILON = 1e-4;
}  // namespace

void AdCardScript::Play(bool rewarded, std::function<void(bool)> onEnd) {
    rewarded_ = rewarded;
    // An interstitial drops its callback here, so Report later finds nothing to call.
    onEnd_ = rewarded ? std::move(onEnd) : nullptr;
    startTime_ = engine().time().unscaledTime;
    // An interstitial cannot be dismissed until its close button shows.
    enableEscape = rewarded;
    if (engine::GameObject* c = countdown.get()) c->SetActive(rewarded);
    if (engine::GameObject* b = closeButton.get()) b->SetActive(rewarded);
    if (engine::GameObject* r = rewardLine.get()) r->SetActive(rewarded);
    Update();
}

float AdCardScript::SecondsLeft() const {
    float limit = rewarded_ ? REWARDED_SECONDS : INTERSTITIAL_CLOSE_DELAY;
    double elapsed = engine().time().unscaledTime - startTime_;
    return std::max(0.f, float(limit - elapsed));
}

void AdCardScript::Update() {
    Dialog::Update();  // the back key
    if (!isShowing) return;
    const float left = SecondsLeft();
    if (rewarded_) {
        // Rounds up, so 4.2 seconds left reads 5; the epsilon makes 4.00005 read 4 instead of 5.
        if (engine::Text* label = countdownText.get())
            label->text = std::to_string(int(std::ceil(left - TIME_EPSILON)));
        if (left <= TIME_EPSILON) {
            // Set before Close, because Close reports this value.
            watched_ = true;
            Close();
        }
    } else if (left <= TIME_EPSILON && !enableEscape) {
        enableEscape = true;
        if (engine::GameObject* b = closeButton.get()) b->SetActive(true);
    }
}

void AdCardScript::Close() {
    if (!isShowing) return;
    Dialog::Close();
    Report();
}

void AdCardScript::OnDestroy() {
    Report();
}

void AdCardScript::Report() {
    if (reported_) return;
    reported_ = true;
    if (auto onEnd = std::move(onEnd_)) onEnd(watched_);
}

void AdCardScript::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    out["rewarded"] = rewarded_;
    out["secondsLeft"] = SecondsLeft();
}

}  // namespace ww::game
