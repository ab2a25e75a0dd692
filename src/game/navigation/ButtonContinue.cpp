/*
 * Leads the player to the level that ContinueLevel gives, or to the world map once everything is
 * solved. The labels are filled in at Start, while a click works the address out again, so the
 * click follows the progress of that moment. The chosen address travels to the gameplay scene
 * through GameStateScript's static fields, which is why they are set before the scene is loaded.
 */
#include "game/navigation/ButtonContinue.h"

#include <array>
#include <nlohmann/json.hpp>

#include "framework/CUtils.h"
#include "framework/Music.h"
#include "framework/SceneIndex.h"
#include "game/board/GameStateScript.h"
#include "game/navigation/Progress.h"

namespace ww::game {

void ButtonContinue::Start() {
    MyButton::Start();
    ShowWhere();
}

void ButtonContinue::ShowWhere() {
    const BoardAddress at = ContinueLevel();
    if (EveryLevelSolved()) {
        if (label) label->text = "Every level solved";
        if (detail) detail->text = "Replay any level from the map";
        return;
    }
    if (label)
        label->text = std::string(twoLines ? "Continue\nLevel " : "Continue \xC2\xB7 Level ") +
                      std::to_string(OverallLevelNumber(at)) + " of " +
                      std::to_string(TotalLevels());
    // A world beyond the end of the list leaves the detail text as it was.
    if (detail && at.world < int(worldNames.size())) detail->text = worldNames[size_t(at.world)];
}

void ButtonContinue::OnButtonClick() {
    MyButton::OnButtonClick();
    // Cleared before the branch, so that neither the map nor the level is entered with a daily day
    // left from earlier.
    GameStateScript::dailyDay.reset();
    if (EveryLevelSolved()) {
        framework::CUtils::LoadScene(framework::WORLD_SCENE, true);
        return;
    }
    const BoardAddress at = ContinueLevel();
    GameStateScript::currentWorld = at.world;
    GameStateScript::currentSubWorld = at.subWorld;
    GameStateScript::currentLevel = at.level;
    GameStateScript::hasSelection = true;
    framework::CUtils::LoadScene(framework::GAMEPLAY_SCENE, true);
    if (framework::Music::instance)
        framework::Music::instance->Play(framework::Music::Type::Main_0);
}

void ButtonContinue::DescribeFields(nlohmann::json& out) const {
    const BoardAddress at = ContinueLevel();
    out["world"] = at.world;
    out["subWorld"] = at.subWorld;
    out["level"] = at.level;
    out["levelNumber"] = OverallLevelNumber(at);
    out["levelsSolved"] = LevelsSolved();
    out["everyLevelSolved"] = EveryLevelSolved();
}

}  // namespace ww::game
