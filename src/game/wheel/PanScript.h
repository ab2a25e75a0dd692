// The letter wheel: the level's letters on a circle of fixed slots around `centerPoint`.
// Load lays out the slots once and keeps the level's slot order in the saved state, so a
// level looks the same every time it is opened; Shuffle moves letters between the slots,
// which never move themselves. The wheel hands the slots' world positions to the drag input
// (the same list, shared) and its letters in slot order to the word preview. The gameplay
// controller calls Load once, from its Start, before the board loads. One per gameplay
// scene, reached through `instance`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/BoardAddress.h"
#include "game/board/GameLevelScript.h"

namespace ww::engine {
class Text;
}

namespace ww::game {

class TextPreviewScript;

class PanScript : public engine::Component {
  public:
    static constexpr float RADIUS = 90;  // in the centre point's local units
    static constexpr int MIN_TILT = -10;
    static constexpr int MAX_TILT_EXCLUSIVE = 10;
    static constexpr float SHUFFLE_MOVE_TIME = 0.15f;
    static PanScript* instance;

    // Set in the scene.
    engine::Ref<engine::GameObject> centerPoint;
    engine::Ref<TextPreviewScript> textPreview;

    std::shared_ptr<const GameLevelScript> gameLevel;
    int numLetters = 0;
    std::vector<engine::Vec3> letterLocalPositions;
    // Shared with the drag input, which keeps reading it after every shuffle.
    std::shared_ptr<std::vector<engine::Vec3>> letterPositions =
        std::make_shared<std::vector<engine::Vec3>>();
    std::vector<engine::Ref<engine::Text>> letterTexts;  // by letter of the word, not by slot
    std::vector<std::int32_t> indexes;                   // slot k shows letter indexes[k]
    std::string panWord;
    framework::BoardAddress board;  // the level in play, which keys the saved order

    void Load(std::shared_ptr<const GameLevelScript> level);
    // The wheel moved (the window turned): the slots' world positions follow it; a chain in
    // progress keeps its letters.
    void RefreshPositions();
    void Shuffle();

    // The slot where letter `letter` stands, or -1.
    int SlotOfLetter(int letter) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void GetPanWord();
    void GetShuffeWord();
    void CopySelectedLevel();
    void ClearLetters();
    bool IsSlotOrder(const std::vector<std::int32_t>& order) const;
    float RandomTilt() const;
};

}  // namespace ww::game
