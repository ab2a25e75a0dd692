/*
 * Draws one month into a fixed grid of cells and acts on the day tapped. Start creates the cells
 * once; ShowMonth then sets the year and month, reloads the record and repaints the same cells. A
 * cell's index is its distance in days from FirstDay, and drawing, tapping and the automation
 * state all rely on that. OnDay reads the clock and record again before it either loads the
 * gameplay scene or explains the refusal and redraws.
 */
#include "game/daily/DailyCalendarDialog.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/CUtils.h"
#include "framework/SceneIndex.h"
#include "framework/Toast.h"
#include "game/board/GameStateScript.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyPuzzle.h"

namespace ww::game {

using engine::GameObject;

namespace {

constexpr int WEEK = 7;
// Six weeks, because a month of 31 days that begins on a Sunday needs 6 + 31 = 37 cells and five
// rows hold 35.
constexpr int CELLS = 6 * WEEK;
constexpr float TOAST_SECONDS = 2.0f;
constexpr std::array<const char*, 12> MONTH_NAMES = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

const char* StateName(DayState state) {
    switch (state) {
        case DayState::Solved:
            return "solved";
        case DayState::Frozen:
            return "frozen";
        case DayState::Missed:
            return "missed";
        case DayState::Playable:
            return "playable";
        case DayState::Today:
            return "today";
        case DayState::TodaySolved:
            return "today solved";
        case DayState::Future:
            return "future";
    }
    return "missed";
}

// What a day's mark shows, by name, for the automation state.
const char* MarkName(engine::Icon icon) {
    switch (icon) {
        case engine::Icon::None:
            return "";
        case engine::Icon::Check:
            return "check";
        case engine::Icon::Snowflake:
            return "snowflake";
        case engine::Icon::Close:
            return "cross";
        case engine::Icon::Play:
            return "play";
        default:
            return "other";
    }
}

// A frozen day is still unsolved, so it opens like a missed one while it is at most PAST_DAYS old,
// the limit included. The other states carry their answer in themselves.
bool Opens(DayState state, std::int64_t day, std::int64_t today) {
    return state == DayState::Today || state == DayState::Playable ||
           (state == DayState::Frozen && day >= today - DailyStreak::PAST_DAYS);
}

}  // namespace

void DailyCalendarDialog::Start() {
    Dialog::Start();
    if (GameObject* parent = grid.get(); parent && dayTemplate) {
        // The listener holds a reference it can test rather than a bare pointer, so a tap that
        // arrives after the dialog is gone does nothing.
        engine::Ref<DailyCalendarDialog> self(*this);
        for (int i = 0; i < CELLS; ++i) {
            GameObject& cell = engine().Instantiate(dayTemplate, "Blank", parent);
            const int row = i / WEEK, col = i % WEEK;
            // Positions are cell centres measured from the grid's top left corner, with y falling
            // row by row. The second column's centre lies at 1.5 cell widths plus one spacing.
            cell.localPosition = {float(col) * (cellSize.x + spacing.x) + cellSize.x / 2,
                                  -float(row) * (cellSize.y + spacing.y) - cellSize.y / 2, 0};
            if (auto* button = cell.GetComponent<engine::Button>())
                button->AddListener(
                    [self, i] {
                        DailyCalendarDialog* dialog = self.get();
                        if (!dialog) return;
                        // Worked out at the tap from the month then shown, so one listener per
                        // cell serves whichever month is on view.
                        const std::int64_t day = dialog->FirstDay() + i;
                        dialog->PlayButton();
                        dialog->OnDay(day);
                    },
                    this);
            // Appended in grid order, which keeps the index here equal to the `i` the listener
            // captured. Without a grid or template the list stays empty, and the loops over it
            // simply draw nothing.
            cells_.emplace_back(cell);
        }
    }
    today = DailyPuzzle::Today();
    ShowMonth(today);
}

const DayLook& DailyCalendarDialog::LookOf(DayState state) const {
    switch (state) {
        case DayState::Solved:
        case DayState::TodaySolved:
            return solvedLook;
        case DayState::Frozen:
            return frozenLook;
        case DayState::Missed:
            return missedLook;
        case DayState::Playable:
            return playableLook;
        case DayState::Today:
            return todayLook;
        case DayState::Future:
            return futureLook;
    }
    return missedLook;
}

std::int64_t DailyCalendarDialog::FirstDay() const {
    // The Monday on or before the 1st: weeks run Monday to Sunday, like the freeze's.
    const std::int64_t first = DailyCalendar::DayNumberOf({year, month, 1});
    // Day 0 was a Thursday, so adding 3 makes Monday 0. January 1970 has first = 0 and weekday 3,
    // and its grid starts on day -3, Monday 29 December 1969.
    std::int64_t weekday = (first + 3) % WEEK;  // 0 on a Monday
    if (weekday < 0) weekday += WEEK;
    return first - weekday;
}

// The distance between the firsts of two neighbouring months, so leap years need no case of their
// own; December takes January of the next year.
int DailyCalendarDialog::DaysInMonth() const {
    const CivilDate next = month == 12 ? CivilDate{year + 1, 1, 1} : CivilDate{year, month + 1, 1};
    return int(DailyCalendar::DayNumberOf(next) - DailyCalendar::DayNumberOf({year, month, 1}));
}

// The year and month must be set before FirstDay and DaysInMonth are called, since both read them.
// Today and the record are loaded afresh here, so each cell is judged against the same reading.
void DailyCalendarDialog::ShowMonth(std::int64_t day) {
    today = DailyPuzzle::Today();
    record_ = DailyStreak::Load();
    const CivilDate date = DailyCalendar::DateOf(day);
    year = date.year;
    month = date.month;
    if (monthText)
        monthText->text = std::string(MONTH_NAMES[size_t(month - 1)]) + " " + std::to_string(year);
    const std::int64_t first = DailyCalendar::DayNumberOf({year, month, 1});
    const std::int64_t last = first + DaysInMonth() - 1;
    const std::int64_t start = FirstDay();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        GameObject* cell = cells_[i].get();
        if (!cell) continue;
        const std::int64_t d = start + std::int64_t(i);
        const bool inMonth = d >= first && d <= last;
        cell->SetActive(inMonth);
        if (!inMonth) continue;
        // Cells are reused from month to month, so the name follows the date: the cell called
        // Day_1 is the 1st of the month on view, not the first cell of the grid.
        cell->name = "Day_" + std::to_string(d - first + 1);
        const DayState state = DailyStreak::StateOf(record_, d, today);
        const DayLook& look = LookOf(state);
        const bool isToday = d == today;
        if (auto* image = cell->GetComponent<engine::Image>()) {
            image->color = look.fill;
            // Today's ring takes the place of the look's own edge, so today stands out whether it
            // is solved or not.
            image->shape.borderWidth = isToday ? todayRingWidth : look.edgeWidth;
            image->shape.borderColor = isToday ? todayRing : look.edge;
        }
        if (GameObject* ring = cell->Find("Ring")) {
            ring->SetActive(isToday);
            if (auto* image = ring->GetComponent<engine::Image>()) {
                image->color = look.fill;
                image->shape.borderWidth = todayRingInnerWidth;
                image->shape.borderColor = todayRingInner;
            }
        }
        if (GameObject* label = cell->Find("Text"))
            if (auto* text = label->GetComponent<engine::Text>()) {
                text->text = std::to_string(d - first + 1);
                text->color = look.ink;
            }
        if (GameObject* mark = cell->Find("Mark")) {
            mark->SetActive(look.mark != engine::Icon::None);
            if (auto* image = mark->GetComponent<engine::Image>()) {
                image->shape.icon = look.mark;
                image->color = look.markColor;
            }
        }
    }
    const int streak = DailyStreak::CurrentStreak(record_, today);
    if (streakText)
        streakText->text = "Streak " + std::to_string(streak) + (streak == 1 ? " day" : " days") +
                           "  \xC2\xB7  best " + std::to_string(record_.bestStreak);
    if (freezeText)
        freezeText->text = DailyStreak::FreezeUnused(record_, today) ? freezeReady : freezeUsed;
    // The month before while it holds a day still open; none after today's month.
    if (previousButton) previousButton->SetActive(first > today - DailyStreak::PAST_DAYS);
    // Hidden once the month on view contains today or lies after it.
    if (nextButton) nextButton->SetActive(last < today);
    // The state Today means not yet solved; the load is tried as well, so the button is not
    // offered for a day that has no puzzle.
    if (playTodayButton)
        playTodayButton->SetActive(DailyStreak::StateOf(record_, today, today) == DayState::Today &&
                                   DailyPuzzle::Load(today) != nullptr);
}

// Carries over year ends: one step back from month 1 gives 0, which becomes month 12 of the year
// before. No range is enforced here; ShowMonth hides the buttons at the ends.
void DailyCalendarDialog::Step(int months) {
    int m = month + months, y = year;
    while (m < 1)
        m += 12, --y;
    while (m > 12)
        m -= 12, ++y;
    ShowMonth(DailyCalendar::DayNumberOf({y, m, 1}));
}

void DailyCalendarDialog::OnDay(std::int64_t day) {
    // The clock may have moved since the month was drawn.
    today = DailyPuzzle::Today();
    record_ = DailyStreak::Load();
    const DayState state = DailyStreak::StateOf(record_, day, today);
    auto* toast = framework::Toast::instance;
    if (Opens(state, day, today)) {
        // Tried before anything is changed, so a puzzle that fails to load leaves the dialog open
        // and `dailyDay` as it was.
        if (!DailyPuzzle::Load(day)) {
            if (toast) toast->ShowMessage(unavailableToast, TOAST_SECONDS);
            return;
        }
        GameStateScript::dailyDay = day;
        Close();
        framework::CUtils::LoadScene(framework::GAMEPLAY_SCENE, true);
        return;
    }
    // The last solved day lies after today, which means the clock now reads earlier than it did at
    // that solve. The optional is tested first because a record without a solve has no day to
    // compare.
    const bool behind = record_.lastSolvedDay && today < *record_.lastSolvedDay;
    // The order matters: a future or solved day gets its own reason even when the clock is behind,
    // and "too old" is what remains.
    const std::string& why = state == DayState::Future ? futureToast
                             : state == DayState::Solved || state == DayState::TodaySolved
                                 ? solvedToast
                             : behind ? behindToast
                                      : tooOldToast;
    if (toast) toast->ShowMessage(why, TOAST_SECONDS);
    // Redraws the month on view, not today's, since the clock and record just read may differ from
    // those it was drawn with.
    ShowMonth(DailyCalendar::DayNumberOf({year, month, 1}));
}

// Uses the day and record last read instead of loading them again, so asking for the state does
// not alter the dialog.
void DailyCalendarDialog::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    out["year"] = year;
    out["month"] = month;
    out["today"] = today;
    nlohmann::json days = nlohmann::json::array();
    const std::int64_t first = DailyCalendar::DayNumberOf({year, month, 1});
    for (int d = 0; d < DaysInMonth(); ++d)
        days.push_back(StateName(DailyStreak::StateOf(record_, first + d, today)));
    out["days"] = days;
    // What each day's cell shows besides its colour: its mark and whether today's ring is on.
    nlohmann::json marks = nlohmann::json::array();
    // Stays 0 when no day of the month wears the ring; otherwise it is the day of the month, from
    // 1.
    int ringed = 0;
    const std::int64_t start = FirstDay();
    for (int d = 0; d < DaysInMonth(); ++d) {
        // Never negative, because the grid starts on or before the 1st. An index past the cells,
        // as when none were created, reports an empty mark.
        const std::size_t i = std::size_t(first + d - start);
        const GameObject* cell = i < cells_.size() ? cells_[i].get() : nullptr;
        const GameObject* mark = cell ? cell->Find("Mark") : nullptr;
        const auto* image = mark ? mark->GetComponent<engine::Image>() : nullptr;
        // A hidden mark reports as empty whatever icon it still holds.
        marks.push_back(image && mark->activeSelf() ? MarkName(image->shape.icon) : "");
        const GameObject* ring = cell ? cell->Find("Ring") : nullptr;
        if (ring && ring->activeSelf()) ringed = d + 1;
    }
    out["marks"] = marks;
    out["ringedDay"] = ringed;
    out["freeze"] = DailyStreak::FreezeUnused(record_, today) ? "ready" : "used";
    out["streak"] = DailyStreak::CurrentStreak(record_, today);
}

}  // namespace ww::game
