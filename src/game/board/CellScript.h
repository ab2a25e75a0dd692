// One letter cell of a board line. It starts hidden with an empty label and only ever becomes
// revealed: at once from saved progress (ShowText), in place with a pop (ShowHint), or by a
// flight from the word preview into the cell (Animate). While it flies the label hangs under
// the scene's flying-text layer so it draws above the board; it comes back to the cell when
// it lands. Every animation captures the label's resting scale when it starts and settles
// there. Made by its line from the `cell` template of MonoUtilsScript.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ww::engine {
class Image;
class Text;
}  // namespace ww::engine

namespace ww::game {

class CellScript : public engine::Component {
  public:
    static constexpr float FLIGHT_TIME = 0.2f;
    static constexpr float POP_TIME = 0.15f;
    static constexpr float POP_SCALE = 1.3f;
    // Negative: the flight bows to the right of its direction.
    static constexpr float PATH_BEND = -0.3f;

    // Set by the template. A Ref, not a raw pointer: while the letter flies its label belongs
    // to the flying-text layer and can outlive the cell, or die before it.
    engine::Ref<engine::Text> letterText;
    std::string letter;
    bool isShown = false;
    engine::Vec3 originLetterScale{1, 1, 1};

    // Set by the template: the background takes `shownColor` when the letter appears (at once,
    // or when its flight lands); without one the cell keeps its look.
    engine::Ref<engine::Image> background;
    engine::Color shownColor{1, 1, 1, 1};
    // While its line's clue is out, a hidden cell wears `clueColor` (set by the template;
    // without one it keeps its look).
    std::optional<engine::Color> clueColor;

    void ShowText();
    void ShowHint();
    void Animate();
    void OnMoveToComplete();
    void OnScaleUpComplete();
    void SetClued(bool clued);

    void DescribeFields(nlohmann::json& out) const override;

  private:
    void ShowBackground();
    std::optional<engine::Color> restColor_;  // the hidden look, kept while clued
};

}  // namespace ww::game
