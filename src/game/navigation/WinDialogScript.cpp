#include "game/navigation/WinDialogScript.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Log.h"
#include "framework/CUtils.h"
#include "framework/DialogController.h"
#include "framework/SceneIndex.h"
#include "framework/Sound.h"
#include "game/board/ConstScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "game/navigation/LevelCompletion.h"
#include "storage/Prefs.h"

namespace ww::game {

namespace {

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
    if (State::dailyDay) {
        ShowDaily();
        return;
    }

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
    stars = c.stars;
    if (showStars) showStars(stars);
    if (!c.InTable()) return;
    State::currentWorld = c.nextWorld;
    State::currentSubWorld = c.nextSubWorld;
    State::currentLevel = c.nextLevel;
}

void WinDialogScript::ShowDaily() {
    using State = GameStateScript;
    isDaily = true;
    // Shown without a settled day (a test, a dialog opened by hand) it pays nothing.
    DailyOutcome outcome = State::lastDaily.value_or(DailyOutcome{});
    State::lastDaily.reset();
    if (titleText) titleText->text = "Daily puzzle solved!";
    if (rewardText) rewardText->text = "+" + std::to_string(outcome.reward);
    if (streakText) {
        streakText->text =
            "Streak: " + std::to_string(outcome.streak) + (outcome.streak == 1 ? " day" : " days");
        streakText->gameObject().SetActive(true);
    }
    // One way on: home. Menu would lead to the same place, so it goes.
    if (menuButton) menuButton->SetActive(false);
    if (nextButton) {
        nextButton->localPosition.x = 0;
        if (auto* label = nextButton->Find("Label"))
            if (auto* text = label->GetComponent<engine::Text>()) text->text = "Home";
    }
}

void WinDialogScript::NextClick() {
    Close();
    PlayButtonSound();
    if (isDaily) {
        framework::CUtils::LoadScene(framework::HOME_SCENE, true);
        return;
    }
    framework::CUtils::LoadScene(
        FinishedSubWorld() || numLevels == 0 ? framework::WORLD_SCENE : framework::GAMEPLAY_SCENE,
        true);
}

void WinDialogScript::MenuClick() {
    Close();
    PlayButtonSound();
    if (isDaily) {
        framework::CUtils::LoadScene(framework::HOME_SCENE, true);
        return;
    }
    framework::CUtils::LoadScene(
        FinishedSubWorld() || numLevels == 0 ? framework::WORLD_SCENE : framework::LEVEL_SCENE,
        true);
}

void WinDialogScript::LeaderboardClick() {
    PlayButtonSound();
    if (auto* dialogs = framework::DialogController::instance)
        dialogs->ShowDialog(framework::DialogType::Statistics, framework::DialogShow::STACK);
}

void WinDialogScript::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    out["numLevels"] = numLevels;
    out["isLastLevel"] = isLastLevel;
    out["subWorld"] = subWorld;
    out["level"] = level;
    out["isDaily"] = isDaily;
}

}  // namespace ww::game
