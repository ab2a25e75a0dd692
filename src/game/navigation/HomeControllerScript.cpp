/*
 * Passes the home scene's input on to dialogs, scenes and the social page. Update turns the back
 * key into the quit dialog, and OnClick picks the action by the index it is given.
 */
#include "game/navigation/HomeControllerScript.h"

#include "framework/CUtils.h"
#include "framework/ConfigController.h"
#include "framework/DialogController.h"
#include "framework/SceneIndex.h"
#include "framework/Sound.h"
#include "game/navigation/UnlockState.h"

namespace ww::game {

void HomeControllerScript::Start() {
    BaseController::Start();
    SelectUnlockedLevel();
}

void HomeControllerScript::Update() {
    // TakeBackKey is asked first, so it is called in each frame, even without a dialog controller.
    if (TakeBackKey() && framework::DialogController::instance)
        framework::DialogController::instance->ShowDialog(framework::DialogType::QuitGame,
                                                          framework::DialogShow::REPLACE_CURRENT);
}

void HomeControllerScript::OnClick(int index) {
    if (index == FACEBOOK) {
        const auto& page = framework::ConfigController::Config().facebookPageID;
        framework::CUtils::LikeFacebookPage(page);
    } else if (index == PLAY) {
        framework::CUtils::LoadScene(framework::WORLD_SCENE, false);
    }
    // Outside the branches, so an index that matches neither action clicks too.
    if (framework::Sound::instance)
        framework::Sound::instance->PlayButton(framework::Sound::Button::Default);
}

}  // namespace ww::game
