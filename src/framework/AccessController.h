// Puts the access options that change the whole screen into effect: the high-contrast
// palette (the engine's colour map), the letter size (the engine's letter scale) and the
// font (the engine's face, the default where the chosen one is not installed). It
// applies them before the first frame and again whenever an option changes, so a switch in
// the settings shows at once on everything, dialogs and the screen behind them alike.
// Below high contrast, which wins, the scene in front may bring a palette of its own (a
// world's look while it is played; ScenePalette). Lives on the persistent services object.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace ww::framework {

class AccessController : public engine::Component {
  public:
    using ColorMap = std::function<engine::Color(engine::Color)>;
    static AccessController* instance;
    ColorMap highContrast;  // the palette, from the theme

    void SetScenePalette(std::string name, ColorMap map);
    // Only the palette of that name: a scene leaving does not clear the next one's.
    void ClearScenePalette(const std::string& name);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Apply();
    void DescribeFields(nlohmann::json& out) const override;

  private:
    std::string sceneName_;
    std::string_view missingFont_;      // the chosen font last found missing
    std::set<std::string> toldDamage_;  // each damaged saved option is said once per run
    ColorMap scenePalette_;
};

// Puts a palette in effect while its object lives: the gameplay scene's world look.
class ScenePalette : public engine::Component {
  public:
    std::string name;
    AccessController::ColorMap map;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace ww::framework
