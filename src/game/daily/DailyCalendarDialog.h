// The month of daily puzzles: a calendar of the month (Monday first) with each day's state
// (solved, frozen by the weekly freeze, missed, playable, today, to come), the streak and
// the state of this week's freeze. Today's waiting puzzle and a missed day of the last
// DailyStreak::PAST_DAYS open in the gameplay scene when tapped; any other day says why it
// cannot be played. The month before shows while it holds a day that can still be played;
// no month after today's. Reads the record when shown; it changes no saved state itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "framework/Dialog.h"
#include "game/daily/DailyStreak.h"

namespace ww::engine {
class Text;
}

namespace ww::game {

class DailyCalendarDialog : public framework::Dialog {
  public:
    // Set in the scene.
    engine::Ref<engine::Text> monthText, streakText, freezeText;
    engine::Ref<engine::GameObject> grid;  // the days' parent; its top left is the first cell
    engine::Template dayTemplate;          // a button with an Image and a Text "Text"
    engine::Vec2 cellSize, spacing;
    engine::Ref<engine::GameObject> previousButton, nextButton, playTodayButton;
    engine::Color solvedColor, frozenColor, missedColor, playableColor, todayColor, futureColor;
    engine::Color lightText, darkText;
    std::string freezeReady, freezeUsed, solvedToast, tooOldToast, futureToast, behindToast,
        unavailableToast;

    int year = 1970, month = 1;
    std::int64_t today = 0;

    void Start() override;
    // Shows the month of `day`.
    void ShowMonth(std::int64_t day);
    void Step(int months);  // -1 the month before, 1 the month after
    void OnDay(std::int64_t day);
    void PlayToday() { OnDay(today); }
    void DescribeFields(nlohmann::json& out) const override;

  private:
    std::int64_t FirstDay() const;
    int DaysInMonth() const;
    DailyRecord record_;
    std::vector<engine::Ref<engine::GameObject>> cells_;
};

}  // namespace ww::game
