// Group opacity and touch switches for an object and everything beneath it.
#pragma once

#include "engine/Component.h"

namespace ww::engine {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;    // buttons beneath react
    bool blocksRaycasts = true;  // graphics beneath catch touches
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::engine
