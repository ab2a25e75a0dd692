// "Continue": the furthest unlocked level in one tap, from the home screen and the world map.
// Its labels say where that is ("Continue · Level 444 of 895", the world's name below); a new
// player's first tap meets the how-to-play card like any entry into level 1. Once every level
// is solved it reads so and opens the world map instead.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/MyButton.h"

namespace ww::game {

class ButtonContinue : public framework::MyButton {
  public:
    engine::Ref<engine::Text> label;   // "Continue · Level N of M"
    engine::Ref<engine::Text> detail;  // the world's name
    std::vector<std::string> worldNames;
    // "Continue" over "Level N of M", for letters too large for one line.
    bool twoLines = false;

    void Start() override;
    void OnButtonClick() override;
    void DescribeFields(nlohmann::json& out) const override;
    // Shows the level it leads to in the labels.
    void ShowWhere();
};

}  // namespace ww::game
