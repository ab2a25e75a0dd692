// A key that presses the push button on its object, the way a finger would: the same
// listeners, so the same rules (the hint button's price, the click sound). It does nothing
// while a dialog shows, while the button could not be pressed (inactive, not interactable)
// or while a finger is down. Where a shortcut takes Space, Space is the shortcut's and not
// the keyboard focus's (Enter still presses the focus).
#pragma once

#include "engine/Component.h"
#include "engine/Input.h"

namespace ww::framework {

class KeyShortcut : public engine::Component {
  public:
    engine::KeyCode key = engine::KeyCode::Space;

    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::framework
