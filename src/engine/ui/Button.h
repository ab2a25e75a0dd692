// A push button. A press and a release on the same button (the topmost touch target under
// the pointer, or a target beneath it in its own subtree) is a click: the listeners run in
// the order added, each while its owner lives. A button that is not interactable, or under
// a group that is not, ignores touches. While pressed it draws slightly smaller, so every
// touch shows; under a resting mouse it lifts slightly.
#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/UiElement.h"

namespace ww::engine {

class Button : public Pressable {
  public:
    bool interactable = true;
    Event<> onClick;
    float pressedScale = 0.94f;
    float hoverScale = 1.04f;   // a slight lift under a resting mouse
    float hoverLighten = 0.2f;  // and its own background that much nearer to white

    ListenerId AddListener(std::function<void()> fn, const Object* owner = nullptr) {
        return onClick.AddListener(std::move(fn), owner);
    }
    bool IsInteractable() const override;  // its own flag and every group above it
    void DescribeFields(nlohmann::json& out) const override;

  protected:
    void Click() override { onClick.Invoke(); }
};

}  // namespace ww::engine
