// Group opacity and touch switches for an object and everything beneath it.
#pragma once

#include "engine/UiElement.h"

namespace ww::engine {

class CanvasGroup : public UiElement {
  public:
    float alpha = 1;
    bool interactable = true;    // buttons beneath react
    bool blocksRaycasts = true;  // graphics beneath catch touches
    void Inherit(WalkState& state) const override;
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::engine
