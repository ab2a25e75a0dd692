// The home screen's play button: a new player (nothing unlocked yet) goes straight into the
// first level; everyone else goes on to `gotoIndex` (the world selection).
#pragma once

#include "framework/MyButton.h"

namespace ww::game {

class ButtonPlay : public framework::MyButton {
  public:
    int gotoIndex = 1;
    bool useScreenFader = true;
    int world = 0;
    int subWorld = 0;
    int level = 0;

    void Start() override;
    void OnButtonClick() override;
    void DescribeFields(nlohmann::json& out) const override;
};

// The home screen's rate button: opens the store page to rate the game.
class ButtonRate : public framework::MyButton {
  public:
    void OnButtonClick() override;
};

}  // namespace ww::game
