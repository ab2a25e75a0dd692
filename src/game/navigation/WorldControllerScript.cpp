/*
 * Sizes the row of world pages, turns it to the selected world once at start, and then watches for
 * the back key each frame.
 */
#include "game/navigation/WorldControllerScript.h"

#include <algorithm>

#include "framework/CUtils.h"
#include "framework/SceneIndex.h"
#include "game/board/GameStateScript.h"
#include "game/navigation/UnlockState.h"

namespace ww::game {

WorldControllerScript* WorldControllerScript::instance = nullptr;

void WorldControllerScript::Awake() {
    BaseController::Awake();
    instance = this;
}

void WorldControllerScript::Start() {
    BaseController::Start();
    SelectUnlockedLevel();
    // The content gets its width before the scroller is asked for a page within it.
    UpdateUI();
    if (engine::ScrollRect* scroll = snapScroll.get()) {
        if (engine::GameObject* content = scrollContent.get(); content && content->childCount()) {
            // The selection may point past the last world once the game is complete.
            int last = int(content->childCount()) - 1;
            // With 6 pages, a selection of 6 is clamped to page 5. The childCount check above
            // keeps `last` from being -1, an upper bound below the lower one, which std::clamp
            // does not allow.
            scroll->ScrollToPage(std::clamp(GameStateScript::currentWorld, 0, last), false);
        }
    }
}

void WorldControllerScript::Update() {
    UpdateUI();
    if (!leaving_ && TakeBackKey()) {
        leaving_ = true;  // one press, one scene change, even while the fade runs
        framework::CUtils::LoadScene(framework::HOME_SCENE, true);
    }
}

void WorldControllerScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void WorldControllerScript::UpdateUI() {
    engine::GameObject* content = scrollContent.get();
    engine::GameObject* screen = mainUI.get();
    if (!content || !screen) return;
    content->size.x = screen->size.x * float(content->childCount());
}

}  // namespace ww::game
