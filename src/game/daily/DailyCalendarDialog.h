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

#include "engine/DrawList.h"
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

// How one kind of day is drawn: its fill, an edge where the fill alone would not stand out
// from the panel, its number's ink and a mark, so no day is told from another by hue alone.
struct DayLook {
    engine::Color fill, edge, ink, markColor;
    float edgeWidth = 0;
    engine::Icon mark = engine::Icon::None;
};

class DailyCalendarDialog : public framework::Dialog {
  public:
    // Set in the scene.
    engine::Ref<engine::Text> monthText, streakText, freezeText;
    engine::Ref<engine::GameObject> grid;  // the days' parent; its top left is the first cell
    // A button with an Image, an Image "Ring" inside its edge, a Text "Text" and an Image "Mark"
    engine::Template dayTemplate;
    engine::Vec2 cellSize, spacing;
    engine::Ref<engine::GameObject> previousButton, nextButton, playTodayButton;
    DayLook solvedLook, frozenLook, missedLook, playableLook, todayLook, futureLook;
    // Today's outline whatever its state: a thick outer line that stands out from the panel
    // and from an unsolved today's fill, a thin inner one that stands out from a solved one's.
    engine::Color todayRing, todayRingInner;
    float todayRingWidth = 0, todayRingInnerWidth = 0;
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
    const DayLook& LookOf(DayState state) const;
    std::int64_t FirstDay() const;
    int DaysInMonth() const;
    DailyRecord record_;
    std::vector<engine::Ref<engine::GameObject>> cells_;
};

}  // namespace ww::game
