// The home scene's controller: the play button goes to the world selection, the social
// button opens the game's social page; every home button clicks. The back key asks whether
// to quit (QuitGame) unless a dialog takes it.
#pragma once

#include "framework/BaseController.h"

namespace ww::game {

class HomeControllerScript : public framework::BaseController {
  public:
    static constexpr int PLAY = 0;
    static constexpr int FACEBOOK = 1;

    void OnClick(int index);
    void Start() override;
    void Update() override;
};

}  // namespace ww::game
