// The home screen's daily puzzle button: today's date and streak, and one of three looks:
// today's puzzle waiting (it opens it in the gameplay scene), solved today (a touch says when
// the next one comes), or unavailable when the daily catalogue could not be read or has no
// puzzle for today. It follows the wall clock: at midnight (or when the clock is moved) it
// shows the new day. A touch never plays a day other than today; the calendar button on it
// opens the month, where missed days can be played.
#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/MyButton.h"

namespace ww::game {

class ButtonDaily : public framework::MyButton {
  public:
    enum class State { Waiting, Solved, Unavailable };

    // Set in the scene.
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> detailText;
    engine::Ref<engine::GameObject> solvedMark;
    engine::Ref<engine::Text> calendarDayText;  // today's date on the calendar's button
    engine::Color waitingColor;
    engine::Color solvedColor;
    engine::Color unavailableColor;

    State state = State::Unavailable;
    std::int64_t day = 0;
    int streak = 0;

    void Start() override;
    void Update() override;
    void OnButtonClick() override;
    // Reads the day, the record and the catalogue again and redraws.
    void Refresh();
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::game
