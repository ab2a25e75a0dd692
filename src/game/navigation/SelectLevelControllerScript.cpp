/*
 * Builds the level grid for the selected sub-world and brings the current level into view. Start
 * settles the selection, sets the title, checks the address against the level table and
 * instantiates the buttons, then leaves scrolling to the UpdateGrid coroutine, which needs
 * positions that exist only after layout. Update handles the back key.
 */
#include "game/navigation/SelectLevelControllerScript.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/CUtils.h"
#include "framework/MonoUtilsScript.h"
#include "framework/SceneIndex.h"
#include "game/board/ConstScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "game/navigation/UnlockState.h"
#include "storage/Prefs.h"

namespace ww::game {

SelectLevelControllerScript* SelectLevelControllerScript::instance = nullptr;

namespace {

std::string ToUpper(std::string text) {
    // Upper-cases byte by byte; the unsigned char parameter matters because toupper is undefined
    // for negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

}  // namespace

void SelectLevelControllerScript::Awake() {
    BaseController::Awake();
    instance = this;
}

void SelectLevelControllerScript::Update() {
    // Once leaving_ is set the key is no longer taken, so repeated presses can't start a second
    // scene change.
    if (!leaving_ && TakeBackKey()) {
        leaving_ = true;
        framework::CUtils::LoadScene(framework::WORLD_SCENE, true);
    }
}

void SelectLevelControllerScript::OnDestroy() {
    // Clears the pointer only if it is still ours, so a controller that woke later keeps its
    // registration.
    if (instance == this) instance = nullptr;
}

void SelectLevelControllerScript::Start() {
    BaseController::Start();
    // Has to run before the selection is read below, since the title and the grid both follow it.
    SelectUnlockedLevel();
    const int world = GameStateScript::currentWorld, subWorld = GameStateScript::currentSubWorld;
    std::string name = subWorldName ? subWorldName(world, subWorld) : std::string();
    if (name.empty()) name = GameStateScript::currentSubWorldName;
    if (levelNameText) levelNameText->text = ToUpper(name);

    if (world < 0 || world >= UtilsScript::NUM_WORLD || subWorld < 0 ||
        subWorld >= ConstScript::NUM_SUBWORLD) {
        engine::Log::Error("SelectLevelControllerScript: the selected sub-world " +
                           std::to_string(world) + "/" + std::to_string(subWorld) +
                           " has no levels; the grid stays empty");
        return;
    }
    const int n = UtilsScript::GetNumLevels(world, subWorld);
    const auto* utils = framework::MonoUtilsScript::instance;
    engine::GameObject* content = scrollContent.get();
    if (!content || !utils || !utils->levelButton) {
        engine::Log::Error("SelectLevelControllerScript: no grid or no level button template");
        return;
    }
    for (int i = 0; i < n; ++i) {
        engine::GameObject& button =
            engine().Instantiate(utils->levelButton, "LevelButton", content);
        // Keeps sibling order equal to creation order, because a button takes its level from its
        // sibling index.
        button.SetAsLastSibling();
        button.localScale = {1, 1, 1};
        button.localPosition.z = 0;
    }
    StartCoroutine(UpdateGrid());
}

engine::Routine SelectLevelControllerScript::UpdateGrid() {
    co_await engine::EndOfFrame{};
    const int world = GameStateScript::currentWorld, subWorld = GameStateScript::currentSubWorld;
    if (world != storage::Prefs::unlockedWorld() || subWorld != storage::Prefs::unlockedSubWorld())
        co_return;
    engine::GameObject* content = scrollContent.get();
    engine::ScrollRect* view = scrollRect.get();
    const int ul = storage::Prefs::unlockedLevel();
    // The saved level is used as a child index, so it must fall within the buttons actually
    // present.
    if (!content || !view || ul < 0 || ul >= int(content->childCount())) co_return;
    const float y = content->child(size_t(ul)).localPosition.y;
    const float h = view->gameObject().size.y;
    const float H = content->size.y;
    // Never past the end of the content: the view has no spring to bring it back.
    const float limit = std::min(H, view->Range().y);
    // Children lie at negative y, so -y is the distance down the content and taking off half the
    // view height centres the button. With h = 600, y = -1000 scrolls to 700, while y = -100 gives
    // -200 and is held at 0.
    content->localPosition.y = std::clamp(-0.5f * h - y, 0.f, limit);
}

}  // namespace ww::game
