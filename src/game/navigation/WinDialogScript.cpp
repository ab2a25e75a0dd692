#include "game/navigation/WinDialogScript.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Log.h"
#include "framework/CUtils.h"
#include "framework/Sound.h"
#include "game/board/ConstScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "storage/Prefs.h"

namespace ww::game {

namespace {

constexpr int WORLD_SCENE = 1;
constexpr int LEVEL_SCENE = 2;
constexpr int GAMEPLAY_SCENE = 3;

void PlayButtonSound() {
    if (framework::Sound::instance)
        framework::Sound::instance->PlayButton(framework::Sound::Button::Default);
}

}  // namespace

void WinDialogScript::Start() {
    Dialog::Start();
    CheckUnlock();
}

void WinDialogScript::CheckUnlock() {
    using State = GameStateScript;
    if (checked_) return;
    checked_ = true;

    const int world = State::currentWorld;
    if (world < 0 || world >= UtilsScript::NUM_WORLD || State::currentSubWorld < 0 ||
        State::currentSubWorld >= ConstScript::NUM_SUBWORLD) {
        // Only a selection past the last world gets here; there is nothing to move on to.
        engine::Log::Error("WinDialogScript: the completed level " + std::to_string(world) + "/" +
                           std::to_string(State::currentSubWorld) + "/" +
                           std::to_string(State::currentLevel) +
                           " is outside the level table; the selection and the unlocked "
                           "position stay");
        numLevels = 0;
        subWorld = State::currentSubWorld;
        level = State::currentLevel;
        return;
    }

    numLevels = UtilsScript::GetNumLevels(world, State::currentSubWorld);
    subWorld = State::currentSubWorld;
    level = State::currentLevel;
    isLastLevel = storage::Prefs::IsLastLevel(world, subWorld, level);

    State::currentLevel = (level + 1) % numLevels;
    if (FinishedSubWorld()) {
        State::currentSubWorld = (subWorld + 1) % ConstScript::NUM_SUBWORLD;
        if (subWorld == ConstScript::NUM_SUBWORLD - 1) State::currentWorld = world + 1;
    }

    if (isLastLevel) {
        storage::Prefs::unlockedWorld(State::currentWorld);
        storage::Prefs::unlockedSubWorld(State::currentSubWorld);
        storage::Prefs::unlockedLevel(State::currentLevel);
    }
}

void WinDialogScript::NextClick() {
    Close();
    PlayButtonSound();
    framework::CUtils::LoadScene(
        FinishedSubWorld() || numLevels == 0 ? WORLD_SCENE : GAMEPLAY_SCENE, true);
}

void WinDialogScript::MenuClick() {
    Close();
    PlayButtonSound();
    framework::CUtils::LoadScene(FinishedSubWorld() || numLevels == 0 ? WORLD_SCENE : LEVEL_SCENE,
                                 true);
}

void WinDialogScript::LeaderboardClick() {
    PlayButtonSound();
}

void WinDialogScript::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    out["numLevels"] = numLevels;
    out["isLastLevel"] = isLastLevel;
    out["subWorld"] = subWorld;
    out["level"] = level;
}

}  // namespace ww::game
