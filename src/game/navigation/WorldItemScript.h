// One sub-world entry of the world selection. The scene's hierarchy says which sub-world it
// is: its grandparent is the world page inside the scroll content (the page's index is the
// world) and its own index among its siblings is the sub-world. Before its first frame it
// shows the entry's state against the unlocked position: solved (full counter and the
// solved mark), current (the solved-level counter) or locked (dimmed, counter hidden, the
// locked play icon; a tap shakes it and a toast says what opens it). Choosing an entry selects the
// sub-world in the game state and opens level selection behind the fade.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/navigation/Picture.h"

namespace ww::game {

class WorldItemScript : public engine::Component {
  public:
    // The colour of the maximum-count label on an entry the player can reach.
    static constexpr engine::Color REACHABLE_COLOR{1.f, 0.92156863f, 0.015686275f, 1.f};
    static constexpr float LOCKED_ALPHA = 0.5f;

    // Set in the scene.
    engine::Ref<engine::Graphic> itemName;
    engine::Ref<engine::Graphic> itemNumber;
    engine::Ref<engine::Graphic> itemNumberBack;
    engine::Ref<engine::Image> play;
    Picture playUnactive;
    engine::Ref<engine::Image> clearImage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> processText;
    engine::Ref<engine::Text> txtNumlevelMax;
    engine::Ref<engine::Text> subWorldName;
    engine::Ref<engine::Image> highlight;  // shown on the sub-world in play

    // Derived at start from the hierarchy.
    int world = 0;
    int subWorld = 0;

    void Start() override;
    void OnButtonClick();
    static void SetColorAlpha(engine::Graphic& graphic, float alpha);
    void DescribeFields(nlohmann::json& out) const override;
    bool locked() const { return locked_; }
    bool highlighted() const { return highlighted_; }

  private:
    void ShowLocked(int numLevels);
    bool locked_ = false;
    bool highlighted_ = false;
};

}  // namespace ww::game
