// Lays a screen out for the player's text size: `apply` gets the letter scale in the object's
// first frame, and again in the frame the scale changes (a choice made in the settings over
// the screen) or a `watched` label's text does, before anything is drawn, so boxes sized from
// the texts hold their labels at once. Labels that fit their boxes (Text::fitsBox) then grow
// into the room `apply` made, and shrink where it could make none.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace ww::engine {

class Text;

class LetterScaleLayout : public Component {
  public:
    std::function<void(float letterScale)> apply;
    std::vector<Ref<Text>> watched;

    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    float applied_ = 0;
    std::vector<std::string> texts_;
};

}  // namespace ww::engine
