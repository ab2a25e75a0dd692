/*
 * Start copies the unlocked position out of the preferences, and the click picks its scene from
 * those copies, so progress stored after Start does not change where the button leads.
 */
#include "game/navigation/ButtonPlay.h"

#include <nlohmann/json.hpp>

#include "framework/CUtils.h"
#include "framework/SceneIndex.h"
#include "game/board/GameStateScript.h"
#include "storage/Prefs.h"

namespace ww::game {

void ButtonPlay::Start() {
    MyButton::Start();
    world = storage::Prefs::unlockedWorld();
    subWorld = storage::Prefs::unlockedSubWorld();
    level = storage::Prefs::unlockedLevel();
}

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    GameStateScript::dailyDay.reset();  // the main game, whatever was touched before
    // All three numbers count from 0, so 0, 0, 0 is the very first level; 0, 0, 1 already goes to
    // `gotoIndex`.
    bool newPlayer = world == 0 && subWorld == 0 && level == 0;
    framework::CUtils::LoadScene(newPlayer ? framework::GAMEPLAY_SCENE : gotoIndex, useScreenFader);
}

void ButtonPlay::DescribeFields(nlohmann::json& out) const {
    out["gotoIndex"] = gotoIndex;
    out["world"] = world;
    out["subWorld"] = subWorld;
    out["level"] = level;
}

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    framework::CUtils::RateGame();
}

}  // namespace ww::game
