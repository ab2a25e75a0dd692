#include "framework/Toast.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "framework/KeyboardFocus.h"
#include "framework/ReadAloud.h"
#include "framework/Timer.h"

namespace ww::framework {

namespace {
// Canvas px kept between the bubble and a button, and the window's edge.
constexpr float TOAST_CLEARANCE = 16;
// A button taller than this share of the window is a backdrop (a tap beside a card closes
// it): there is no place beside it.
constexpr float TOAST_BACKDROP_SHARE = 0.5f;
}  // namespace

Toast* Toast::instance = nullptr;

void Toast::Awake() {
    instance = this;
    SetChildrenActive(false);
    queue_.clear();
    isShowing_ = false;
}

void Toast::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Toast::ShowMessage(std::string msg, float time) {
    queue_.push_back({std::move(msg), time});
    // Does nothing while a toast is up; CompleteHiding picks the message up later.
    ShowOldest();
}

void Toast::ShowOldest() {
    if (queue_.empty() || isShowing_) return;
    // Moved out before pop_front, which destroys the queue's element.
    AToast next = std::move(queue_.front());
    queue_.pop_front();
    Show(next);
}

void Toast::Show(const AToast& toast) {
    SetMessage(toast.msg);
    ReadAloud::Say(toast.msg);
    SetChildrenActive(true);
    Place();
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->SetBool("show", true);
    Timer::Schedule(*this, toast.time, [this] { Hide(); });
    isShowing_ = true;
}

void Toast::SetMessage(const std::string& msg) {
    engine::GameObject* message = messageTransform.get();
    auto* label = message ? message->GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    label->text = msg;
    // Text metrics are known at once here, so the bubble fits the new text in the very frame
    // it appears instead of a moment later.
    message->size = {};
    label->wrap = false;
    engine::Vec2 text{label->preferredWidth(), label->preferredHeight()};
    if (maxTextWidth > 0 && text.x > maxTextWidth) {
        message->size = {maxTextWidth, 0};
        label->wrap = true;
        const engine::Text::Extent e = label->extent();
        text = {e.width, e.height};
        message->size = text;
    }
    if (engine::GameObject* background = backgroundTransform.get()) {
        // It grows upwards from where the bubble's bottom edge stands, so it stays on screen.
        if (!bottom_) bottom_ = background->localPosition.y - background->size.y / 2;
        background->size = {text.x + PADDING_WIDTH, text.y + PADDING_HEIGHT};
        builtY_ = *bottom_ + background->size.y / 2;
        background->localPosition.y = builtY_;
    }
}

void Toast::Update() {
    if (isShowing_ && Covers(Obstacles())) Place();
}

std::vector<engine::Rect> Toast::Obstacles() const {
    std::vector<engine::Rect> out;
    const engine::GameObject* background = backgroundTransform.get();
    if (!background || !KeyboardFocus::instance) return out;
    engine::Engine& e = engine();
    const engine::Rect bubble = e.ScreenRect(*background);
    const float windowHeight = e.camera().windowSize().y;
    for (engine::Button* button : KeyboardFocus::instance->Candidates()) {
        const engine::Rect r = e.ScreenRect(button->gameObject());
        if (r.h > windowHeight * TOAST_BACKDROP_SHARE) continue;
        if (r.x < bubble.x + bubble.w && bubble.x < r.x + r.w) out.push_back(r);
    }
    return out;
}

bool Toast::Covers(const std::vector<engine::Rect>& obstacles) const {
    const engine::GameObject* background = backgroundTransform.get();
    if (!background) return false;
    const engine::Rect bubble = engine().ScreenRect(*background);
    return std::any_of(obstacles.begin(), obstacles.end(), [&](const engine::Rect& r) {
        return r.y < bubble.y + bubble.h && bubble.y < r.y + r.h;
    });
}

void Toast::Place() {
    engine::GameObject* background = backgroundTransform.get();
    if (!background || background->size.y <= 0) return;
    background->localPosition.y = builtY_;
    const std::vector<engine::Rect> obstacles = Obstacles();
    if (!Covers(obstacles)) return;
    engine::Engine& e = engine();
    const engine::Rect bubble = e.ScreenRect(*background);
    const float pxPerUnit = bubble.h / background->size.y;
    const float gap = TOAST_CLEARANCE * pxPerUnit;
    const float windowHeight = e.camera().windowSize().y;
    // The bubble's top edge just above or just below each button; the nearest free one wins.
    std::optional<float> best;
    for (const engine::Rect& r : obstacles)
        for (const float top : {r.y - gap - bubble.h, r.y + r.h + gap}) {
            if (top < gap || top + bubble.h > windowHeight - gap) continue;
            const bool free = std::none_of(obstacles.begin(), obstacles.end(), [&](const auto& o) {
                return o.y < top + bubble.h && top < o.y + o.h;
            });
            if (free && (!best || std::fabs(top - bubble.y) < std::fabs(*best - bubble.y)))
                best = top;
        }
    // Window y grows downwards, the canvas's upwards.
    if (best) background->localPosition.y = builtY_ - (*best - bubble.y) / pxPerUnit;
}

void Toast::Hide() {
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->SetBool("show", false);
    // The children stay active during this delay so that the exit animation can be seen.
    Timer::Schedule(*this, HIDE_SECONDS, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
    SetChildrenActive(false);
    // Must come before ShowOldest, which returns at once while the flag is set.
    isShowing_ = false;
    ShowOldest();
}

void Toast::SetChildrenActive(bool active) {
    for (auto& child : gameObject().children())
        child->SetActive(active);
}

void Toast::DescribeFields(nlohmann::json& out) const {
    out["isShowing"] = isShowing_;
    out["queue"] = queue_.size();
}

}  // namespace ww::framework
