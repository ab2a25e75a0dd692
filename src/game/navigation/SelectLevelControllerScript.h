// The level selection's controller. Before its first frame it titles the screen with the
// selected sub-world's name in upper case (from `subWorldName`, the scene's names, so the
// title always matches the grid whoever moved the selection; else the name of the entry
// last touched) and fills the grid `scrollContent` with one level
// button per level of the selected sub-world (from MonoUtilsScript::levelButton; a button's
// index among its siblings is its level). Once the grid has laid them out (end of that
// frame), a sub-world in progress scrolls its current level to the middle of the view, as
// far as the content allows; any other sub-world keeps the scene's scroll position.
// A selection outside the level table (only reachable after the last level) is logged and
// shows an empty grid. The back key goes to the world selection unless a dialog takes it.
// One per level-selection scene, through `instance`.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/BaseController.h"

namespace ww::game {

class SelectLevelControllerScript : public framework::BaseController {
  public:
    static SelectLevelControllerScript* instance;

    // Set in the scene.
    engine::Ref<engine::GameObject> mainUI;
    engine::Ref<engine::GameObject> scrollContent;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Text> levelNameText;
    std::function<std::string(int world, int subWorld)> subWorldName;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    engine::Routine UpdateGrid();

  private:
    bool leaving_ = false;
};

}  // namespace ww::game
