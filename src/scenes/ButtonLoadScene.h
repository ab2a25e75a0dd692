// A push button that leads to another scene: the click sound, then the faded scene change.
#pragma once

#include "framework/CUtils.h"
#include "framework/MyButton.h"

namespace ww::scenes {

class ButtonLoadScene : public framework::MyButton {
  public:
    explicit ButtonLoadScene(int scene) : scene_(scene) {}
    void OnButtonClick() override {
        MyButton::OnButtonClick();
        framework::CUtils::LoadScene(scene_, true);
    }

  private:
    int scene_;
};

}  // namespace ww::scenes
