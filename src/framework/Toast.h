// Short messages in a small bubble, one at a time. ShowMessage queues a message; each one
// stays on screen for its own time, hides for one second, and only then does the next one
// appear, so toasts never overlap. The toast object's Animator has a bool parameter "show"
// (true: appear, false: hide); its direct children are the visible part and are active only
// while a toast is shown or hiding. The pending steps are timer tasks on this component.
// The bubble stands where it was built unless a button of the screen in front (one a finger
// could press, KeyboardFocus's candidates) lies under it there; then it moves up or down to
// the nearest place where it covers none, and again whenever one comes under it while it
// shows (a resize, a screen that moves in). Where no such place is, it stays where it was built.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace ww::framework {

class Toast : public engine::Component {
  public:
    struct AToast {
        std::string msg;
        float time;  // seconds on screen before hiding starts
    };

    static constexpr float HIDE_SECONDS = 1.f;
    static constexpr float PADDING_WIDTH = 30;
    static constexpr float PADDING_HEIGHT = 28;
    static Toast* instance;

    engine::Ref<engine::GameObject> backgroundTransform;  // the bubble
    engine::Ref<engine::GameObject> messageTransform;     // its text label
    // The widest the text runs before it wraps (canvas px; 0: never wraps), so a long
    // message at a large text size stays inside the screen.
    float maxTextWidth = 0;

    void ShowMessage(std::string msg, float time);
    bool isShowing() const { return isShowing_; }
    const std::deque<AToast>& queue() const { return queue_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void ShowOldest();
    void Show(const AToast& toast);
    void SetMessage(const std::string& msg);
    void Hide();
    void CompleteHiding();
    void SetChildrenActive(bool active);
    // The screen's buttons beside the bubble, in window px; whether one lies under it.
    std::vector<engine::Rect> Obstacles() const;
    bool Covers(const std::vector<engine::Rect>& obstacles) const;
    void Place();

    std::deque<AToast> queue_;
    std::optional<float> bottom_;  // the bubble's bottom edge as built
    float builtY_ = 0;             // the bubble's centre for the message shown, as built
    bool isShowing_ = false;
};

}  // namespace ww::framework
