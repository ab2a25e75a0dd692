/*
 * Each redraw starts from the wall clock's day, takes the streak and the settled state from the
 * saved record, and asks the catalogue whether that day has a puzzle. Those answers fix `state`,
 * and the texts, colour and mark follow from it. Update redraws when the day changes, and a touch
 * redraws before it acts, so the branch taken matches the present day.
 */
#include "game/daily/ButtonDaily.h"

#include <nlohmann/json.hpp>
#include <string>

#include "framework/CUtils.h"
#include "framework/SceneIndex.h"
#include "framework/Toast.h"
#include "game/board/GameStateScript.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyPuzzle.h"
#include "game/daily/DailyStreak.h"

namespace ww::game {

namespace {
constexpr float MESSAGE_SECONDS = 2.0f;

const char* StateName(ButtonDaily::State state) {
    switch (state) {
        case ButtonDaily::State::Waiting:
            return "waiting";
        case ButtonDaily::State::Solved:
            return "solved";
        case ButtonDaily::State::Unavailable:
            return "unavailable";
    }
    return "unavailable";
}
}  // namespace

void ButtonDaily::Start() {
    MyButton::Start();
    Refresh();
}

void ButtonDaily::Update() {
    // Compared with != so that a clock moved back redraws as well as one moved forward; on other
    // frames nothing is reloaded.
    if (DailyPuzzle::Today() != day) Refresh();
}

void ButtonDaily::Refresh() {
    day = DailyPuzzle::Today();
    const DailyRecord record = DailyStreak::Load();
    streak = DailyStreak::CurrentStreak(record, day);
    // The catalogue is asked first, so a day without a loadable puzzle shows as unavailable even
    // if the record counts it as settled.
    if (!DailyPuzzle::Load(day))
        state = State::Unavailable;
    else if (DailyStreak::IsSettled(record, day))
        state = State::Solved;
    else
        state = State::Waiting;

    const std::string date = DailyCalendar::ShortText(day);
    const std::string streakText = "Streak " + std::to_string(streak);
    if (titleText)
        titleText->text = state == State::Solved ? "DAILY PUZZLE SOLVED" : "DAILY PUZZLE";
    if (detailText) {
        detailText->text =
            state == State::Unavailable ? "Unavailable today" : date + "  \xC2\xB7  " + streakText;
    }
    if (background)
        background->color = state == State::Waiting  ? waitingColor
                            : state == State::Solved ? solvedColor
                                                     : unavailableColor;
    if (solvedMark) solvedMark->SetActive(state == State::Solved);
    if (calendarDayText) calendarDayText->text = std::to_string(DailyCalendar::DateOf(day).day);
}

void ButtonDaily::OnButtonClick() {
    MyButton::OnButtonClick();
    Refresh();  // the clock may have moved since the button was drawn
    auto* toast = framework::Toast::instance;
    switch (state) {
        case State::Waiting:
            // Set before the scene is loaded, so the chosen day is in place by the time the
            // gameplay scene starts.
            GameStateScript::dailyDay = day;
            framework::CUtils::LoadScene(framework::GAMEPLAY_SCENE, true);
            break;
        case State::Solved:
            if (toast) toast->ShowMessage("A new puzzle comes tomorrow", MESSAGE_SECONDS);
            break;
        case State::Unavailable:
            if (toast) toast->ShowMessage("The daily puzzle is unavailable", MESSAGE_SECONDS);
            break;
    }
}

void ButtonDaily::DescribeFields(nlohmann::json& out) const {
    out["state"] = StateName(state);
    out["day"] = day;
    out["streak"] = streak;
}

}  // namespace ww::game
