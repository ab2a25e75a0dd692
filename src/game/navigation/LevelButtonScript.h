// One button of the level grid. Before its first frame it takes its level from the
// selection (world, sub-world) and its index among its siblings, shows the number (level
// + 1) and the level's state against the unlocked position: solved, current (number and
// stars) or locked (number and lock, no stars, no touches). When the level's record exists
// and the tile has a disk (`centerPoint`), it lays the level's letters out on it in the
// wheel's saved order, making and saving that order first when the level has none, so the
// disk and the gameplay wheel always agree.
// Choosing the button selects the level and opens gameplay behind the fade with one of the
// gameplay tracks.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/board/GameLevelScript.h"
#include "game/navigation/Picture.h"

namespace ww::game {

class LevelButtonScript : public engine::Component {
  public:
    static constexpr float RADIUS = 40;

    // Set in the template.
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> centerPoint;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> star;           // the ribbon of stars, shown once a level is open
    engine::Ref<engine::GameObject> lockIcon;  // shown on a locked level
    std::vector<engine::Ref<engine::Image>> starIcons;
    engine::Color starEarned;
    engine::Color starUnearned;
    Picture solvedSprite;
    Picture currentSprite;
    Picture lockedSprite;

    int world = 0;
    int subWorld = 0;
    int level = 0;
    std::vector<engine::Vec3> letterLocalPositions;
    std::vector<engine::Ref<engine::Text>> letterTexts;
    std::shared_ptr<const GameLevelScript> gameLevel;

    void Start() override;
    void Load();
    void OnButtonClick();
    void DescribeFields(nlohmann::json& out) const override;

    bool locked() const { return locked_; }
    int stars() const { return stars_; }  // the best earned, 0 before it is solved

  private:
    bool locked_ = false;
    int stars_ = 0;
};

}  // namespace ww::game
