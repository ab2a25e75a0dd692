// The world selection's controller: the world pages stand side by side in `scrollContent`,
// one screen (`mainUI`) wide each, and the page scroller `snapScroll` turns them. The content
// is kept exactly as wide as its pages every frame, so the scroller's range always matches.
// At start it also turns to the page of the selected world (the world being played; after a
// launch, the furthest unlocked one), so coming back from a sub-world lands where the player
// left; past the last world it shows the last page. The back key goes home unless a dialog
// takes it. One per world-selection scene, through `instance`.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"
#include "framework/BaseController.h"

namespace ww::game {

class WorldControllerScript : public framework::BaseController {
  public:
    static WorldControllerScript* instance;

    // Set in the scene.
    engine::Ref<engine::GameObject> mainUI;
    engine::Ref<engine::GameObject> scrollContent;
    engine::Ref<engine::HorizontalLayout> contentLayoutGroup;
    engine::Ref<engine::ScrollRect> snapScroll;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void UpdateUI();

  private:
    bool leaving_ = false;
};

}  // namespace ww::game
