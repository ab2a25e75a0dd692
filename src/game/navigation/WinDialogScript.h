// The dialog that ends a level. As it starts (after the dialog base's start) it moves the
// selection on to the level after the completed one, across sub-worlds and worlds. The
// unlock itself was decided and stored when the last answer was found (LevelCompletion);
// the dialog takes that outcome and never unlocks a second time. Shown without a recorded
// completion (a test, a dialog opened by hand) it decides the outcome itself, once, and shows
// that it paid nothing; otherwise it shows the rubies the completion paid. The
// selection moves on also when a solved level was replayed; the unlocked position then
// stays. Next plays the next level, Menu (and the back key) returns to the level grid; both
// go to the world selection instead when a sub-world has just been finished. After the daily
// puzzle it shows the day's reward and streak instead, and one button that goes home. The
// leaderboard button opens the statistics over it. The first win of the game's very last level
// is the ending: the player's totals, and the ways on that remain (the daily puzzle, or any
// level again from the world map).
#pragma once

#include <functional>

#include "engine/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "framework/BoardAddress.h"
#include "framework/Dialog.h"

namespace ww::game {

class WinDialogScript : public framework::Dialog {
  public:
    engine::Ref<engine::Animator> titleAnim;  // set in the scene; not driven here
    // Set in the scene; the daily puzzle's outcome is written into them.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> streakText;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> menuButton;

    int numLevels = 0;
    bool isLastLevel = false;
    framework::BoardAddress completed;
    bool isDaily = false;
    bool finishedGame = false;  // the last level of the game, for the first time
    int stars = 3;              // earned by this play
    // Set in the scene: shows how many stars were earned.
    std::function<void(int stars)> showStars;

    void Start() override;
    // The content is settled as the dialog shows, in the frame it is made: the daily's own
    // texts never give way to the level's template for a frame.
    void Show() override;
    void CheckUnlock();
    void NextClick();
    void MenuClick();
    void LeaderboardClick();
    void OnBackKey() override { MenuClick(); }
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void ShowDaily();
    void ShowEnding();
    bool FinishedSubWorld() const { return completed.level + 1 == numLevels; }
    bool checked_ = false;
};

}  // namespace ww::game
