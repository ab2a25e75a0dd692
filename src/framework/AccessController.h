// Puts the access options that change the whole screen into effect: the high-contrast
// palette (the engine's colour map) and the letter size (the engine's letter scale). It
// applies them before the first frame and again whenever an option changes, so a switch in
// the settings shows at once on everything, dialogs and the screen behind them alike.
// Lives on the persistent services object.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace ww::framework {

class AccessController : public engine::Component {
  public:
    std::function<engine::Color(engine::Color)> highContrast;  // the palette, from the theme

    void Start() override;
    void OnDestroy() override;
    void Apply();
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::framework
