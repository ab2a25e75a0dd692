// The bonus bar: a rectangle whose width shows `current` out of `target`, full width at or
// above the target. Its full width is the width the scene gave it when it was created; set
// the bar's pivot on its left edge so it fills from the left. Setting `current` redraws it;
// setting `target` alone does not, and a target of 0 never draws. Values set before the bar
// is created are drawn when it is.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ww::game {

class ExtraProgressScript : public engine::Component {
  public:
    float target = 0;
    engine::Ref<engine::GameObject> rt;  // the bar's own rectangle
    float maxWidth = 0;

    float current() const { return _current; }
    void current(float value);

    void Awake() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void UpdateUI();
    float _current = 0;
};

}  // namespace ww::game
