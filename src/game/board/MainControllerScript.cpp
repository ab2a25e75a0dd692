#include "game/board/MainControllerScript.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/CUtils.h"
#include "framework/DialogController.h"
#include "framework/Music.h"
#include "framework/Sound.h"
#include "framework/Timer.h"
#include "framework/Toast.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "game/board/WordRegionScript.h"
#include "game/navigation/LevelCompletion.h"
#include "game/rewards/CurrencyController.h"
#include "game/wheel/PanScript.h"

namespace ww::game {

using framework::DialogController;
using framework::DialogShow;
using framework::DialogType;

MainControllerScript* MainControllerScript::instance = nullptr;

namespace {
constexpr int LEVEL_SELECTION_SCENE = 2;
}

void MainControllerScript::Awake() {
    BaseController::Awake();
    instance = this;
}

void MainControllerScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainControllerScript::Start() {
    BaseController::Start();
    // The level button chose one of the gameplay tracks; a level reached another way (a
    // new player's Play, automation) picks one itself.
    if (auto* music = framework::Music::instance) {
        using Type = framework::Music::Type;
        if (music->currentType != Type::Main_0 && music->currentType != Type::Main_1 &&
            music->currentType != Type::Main_2) {
            static constexpr Type TRACKS[] = {Type::Main_0, Type::Main_1, Type::Main_2};
            music->Play(framework::CUtils::GetRandom(TRACKS));
        }
    }
    world = GameStateScript::currentWorld;
    subWorld = GameStateScript::currentSubWorld;
    level = GameStateScript::currentLevel;
    gameLevel = UtilsScript::Load(world, subWorld, level);
    if (!gameLevel) {
        // Load has logged why; the player only learns that this level cannot be played now.
        if (framework::Toast::instance)
            framework::Toast::instance->ShowMessage("This level could not be opened",
                                                    BROKEN_LEVEL_DELAY);
        framework::Timer::Schedule(*this, BROKEN_LEVEL_DELAY, [] {
            framework::CUtils::LoadScene(LEVEL_SELECTION_SCENE, true);
        });
        if (levelNameText) levelNameText->text = "Level " + std::to_string(level + 1);
        return;
    }
    if (PanScript::instance) PanScript::instance->Load(gameLevel);
    if (WordRegionScript::instance) WordRegionScript::instance->Load(gameLevel);
    if (world == 0 && subWorld == 0 && level == 0) {
        framework::Timer::Schedule(*this, HOW_TO_PLAY_DELAY, [] {
            if (DialogController::instance)
                DialogController::instance->ShowDialog(DialogType::HowtoPlay,
                                                       DialogShow::REPLACE_CURRENT);
        });
    }
    if (levelNameText) levelNameText->text = "Level " + std::to_string(level + 1);
}

void MainControllerScript::Update() {
    auto* dialogs = DialogController::instance;
    if (!dialogs || !engine().input().backKeyDown()) return;
    // One press acts once: a dialog that closed on it this frame has already taken it.
    if (!dialogs->IsDialogShowing() && dialogs->ConsumeBackKey())
        dialogs->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
}

void MainControllerScript::OnComplete() {
    if (isGameComplete) return;
    isGameComplete = true;
    // Decided and stored in this frame, with the board's cleared progress: leaving or being
    // killed during the pause before the win dialog loses nothing, and nothing pays twice.
    GameStateScript::lastCompletion = LevelCompletion::Complete(world, subWorld, level);
    CurrencyController::CreditBalance(COMPLETION_REWARD);
    framework::Timer::Schedule(*this, WIN_DELAY, [] {
        if (DialogController::instance)
            DialogController::instance->ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
        if (framework::Sound::instance)
            framework::Sound::instance->Play(framework::Sound::Others::Win, 1.0f);
    });
}

void MainControllerScript::DescribeFields(nlohmann::json& out) const {
    BaseController::DescribeFields(out);
    out["world"] = world;
    out["subWorld"] = subWorld;
    out["level"] = level;
    out["isGameComplete"] = isGameComplete;
    out["hasLevel"] = gameLevel != nullptr;
}

}  // namespace ww::game
