// A key that presses the push button on its object, the way a finger would: the same
// listeners, so the same rules (the hint button's price, the click sound). It does nothing
// while a dialog shows, while the button could not be pressed (inactive, not interactable)
// or while a finger is down; a key that also presses the keyboard focus (Space, Enter) is
// left to the focus while its ring shows.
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
