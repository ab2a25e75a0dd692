#include "framework/Toast.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "framework/Timer.h"

namespace ww::framework {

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
    ShowOldest();
}

void Toast::ShowOldest() {
    if (queue_.empty() || isShowing_) return;
    AToast next = std::move(queue_.front());
    queue_.pop_front();
    Show(next);
}

void Toast::Show(const AToast& toast) {
    SetMessage(toast.msg);
    SetChildrenActive(true);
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
        background->localPosition.y = *bottom_ + background->size.y / 2;
    }
}

void Toast::Hide() {
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->SetBool("show", false);
    Timer::Schedule(*this, HIDE_SECONDS, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
    SetChildrenActive(false);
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
