// Feedback on every touch of the wheel, kept apart from word entry itself: a tick that rises
// in pitch as each letter joins the word, and chosen letters marked on the wheel (a dot
// behind the letter, the letter in its own colour). It follows the drag input's chain
// changes; the look and the sound are scene values. Needs the wheel and the drag input of
// its scene (the instances unless set).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace ww::game {

class LineDrawerScript;
class PanScript;

class WheelFeedbackScript : public engine::Component {
  public:
    // Set in the scene.
    engine::Ref<PanScript> wheel;
    engine::Ref<LineDrawerScript> lineDrawer;
    engine::Template selectionDot;  // built under the wheel's centre, one per slot
    engine::Color letterColor{1, 1, 1, 1};
    engine::Color selectedLetterColor{0, 0, 0, 1};
    std::string letterClip;                 // none: silent
    std::function<float(int)> letterPitch;  // by position in the word, 0 first; none: 1

    // The dots by slot, created on the first chosen letter.
    const std::vector<engine::Ref<engine::GameObject>>& dots() const { return dots_; }

    void Start() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void OnChainChanged(const std::vector<int>& chain);
    void PlayTick(int position);
    void MarkLetters(const std::vector<int>& chain);
    void EnsureDots();

    std::vector<engine::Ref<engine::GameObject>> dots_;
    size_t chainLength_ = 0;
};

}  // namespace ww::game
