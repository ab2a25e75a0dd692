#include "game/navigation/HomeControllerScript.h"

#include "framework/CUtils.h"
#include "framework/ConfigController.h"
#include "framework/Sound.h"

namespace ww::game {

namespace {
constexpr int WORLD_SELECTION_SCENE = 1;
}

void HomeControllerScript::OnClick(int index) {
    if (index == FACEBOOK) {
        const auto& page = framework::ConfigController::Config().facebookPageID;
        framework::CUtils::LikeFacebookPage(page);
    } else if (index == PLAY) {
        framework::CUtils::LoadScene(WORLD_SELECTION_SCENE, false);
    }
    if (framework::Sound::instance)
        framework::Sound::instance->PlayButton(framework::Sound::Button::Default);
}

}  // namespace ww::game
