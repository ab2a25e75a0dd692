// The gameplay scene's controller. Before the first frame it takes the selected level from
// the game state, loads its record and hands it to the letter wheel and then to the word
// board, and titles the scene "Level N". The back key opens the pause menu unless a dialog
// shows. When the board reports the last line solved it ends the level once: in that frame
// it credits the completion reward and records the level's completion (the unlock), so both
// are saved with the board's cleared progress; a second later it opens the win dialog and
// plays the win sound.
// A level whose record is missing or damaged is not played: the player sees a short
// message and goes back to level selection. The daily puzzle (GameStateScript::dailyDay)
// plays the same way under its own keys; its completion settles the day (DailyStreak) and
// credits the day's reward in that frame, never moving the main game on; a missing daily
// puzzle goes back home. One per gameplay scene, through `instance`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/BaseController.h"
#include "framework/BoardAddress.h"
#include "game/board/GameLevelScript.h"

namespace ww::engine {
class Text;
}

namespace ww::game {

class Celebration;

class MainControllerScript : public framework::BaseController {
  public:
    static MainControllerScript* instance;
    static constexpr int COMPLETION_REWARD = 2;
    static constexpr float HOW_TO_PLAY_DELAY = 0.5f;
    static constexpr float WIN_DELAY = 1.0f;
    static constexpr float BROKEN_LEVEL_DELAY = 2.0f;

    engine::Ref<engine::Text> levelNameText;  // set in the scene
    engine::Ref<engine::Text> subWorldText;   // the sub-world's name, small beside it
    engine::Ref<Celebration> celebration;     // set in the scene
    framework::BoardAddress board;            // the level in play
    int hintsAtStart = 0;                     // hints an earlier play of this level used
    bool isGameComplete = false;
    // The day of the daily puzzle in play; empty for a level of the main game.
    std::optional<std::int64_t> dailyDay;
    std::shared_ptr<const GameLevelScript> gameLevel;

    void OnComplete();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::game
