#include "game/navigation/WinDialogScript.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Log.h"
#include "framework/CUtils.h"
#include "framework/Sound.h"
#include "game/board/ConstScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "game/navigation/LevelCompletion.h"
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

    auto& last = State::lastCompletion;
    LevelCompletion c =
        last && last->Completes(State::currentWorld, State::currentSubWorld, State::currentLevel)
            ? *last
            : LevelCompletion::Complete(State::currentWorld, State::currentSubWorld,
                                        State::currentLevel);
    last.reset();

    numLevels = c.numLevels;
    subWorld = c.subWorld;
    level = c.level;
    isLastLevel = c.wasFurthest;
    if (!c.InTable()) return;
    State::currentWorld = c.nextWorld;
    State::currentSubWorld = c.nextSubWorld;
    State::currentLevel = c.nextLevel;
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
