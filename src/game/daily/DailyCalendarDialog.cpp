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

bool Opens(DayState state, std::int64_t day, std::int64_t today) {
    return state == DayState::Today || state == DayState::Playable ||
           (state == DayState::Frozen && day >= today - DailyStreak::PAST_DAYS);
}

}  // namespace

void DailyCalendarDialog::Start() {
    Dialog::Start();
    if (GameObject* parent = grid.get(); parent && dayTemplate) {
        engine::Ref<DailyCalendarDialog> self(*this);
        for (int i = 0; i < CELLS; ++i) {
            GameObject& cell = engine().Instantiate(dayTemplate, "Blank", parent);
            const int row = i / WEEK, col = i % WEEK;
            cell.localPosition = {float(col) * (cellSize.x + spacing.x) + cellSize.x / 2,
                                  -float(row) * (cellSize.y + spacing.y) - cellSize.y / 2, 0};
            if (auto* button = cell.GetComponent<engine::Button>())
                button->AddListener(
                    [self, i] {
                        DailyCalendarDialog* dialog = self.get();
                        if (!dialog) return;
                        const std::int64_t day = dialog->FirstDay() + i;
                        dialog->PlayButton();
                        dialog->OnDay(day);
                    },
                    this);
            cells_.emplace_back(cell);
        }
    }
    today = DailyPuzzle::Today();
    ShowMonth(today);
}

std::int64_t DailyCalendarDialog::FirstDay() const {
    // The Monday on or before the 1st: weeks run Monday to Sunday, like the freeze's.
    const std::int64_t first = DailyCalendar::DayNumberOf({year, month, 1});
    std::int64_t weekday = (first + 3) % WEEK;  // 0 on a Monday
    if (weekday < 0) weekday += WEEK;
    return first - weekday;
}

int DailyCalendarDialog::DaysInMonth() const {
    const CivilDate next = month == 12 ? CivilDate{year + 1, 1, 1} : CivilDate{year, month + 1, 1};
    return int(DailyCalendar::DayNumberOf(next) - DailyCalendar::DayNumberOf({year, month, 1}));
}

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
        cell->name = "Day_" + std::to_string(d - first + 1);
        const DayState state = DailyStreak::StateOf(record_, d, today);
        engine::Color back = missedColor;
        switch (state) {
            case DayState::Solved:
            case DayState::TodaySolved:
                back = solvedColor;
                break;
            case DayState::Frozen:
                back = frozenColor;
                break;
            case DayState::Missed:
                break;
            case DayState::Playable:
                back = playableColor;
                break;
            case DayState::Today:
                back = todayColor;
                break;
            case DayState::Future:
                back = futureColor;
                break;
        }
        if (auto* image = cell->GetComponent<engine::Image>()) {
            image->color = back;
            // Today stands out whatever its state.
            image->shape.borderWidth = d == today ? 8 : 0;
            image->shape.borderColor = todayColor;
        }
        if (GameObject* label = cell->Find("Text"))
            if (auto* text = label->GetComponent<engine::Text>()) {
                text->text = std::to_string(d - first + 1);
                const bool light = state != DayState::Missed && state != DayState::Future &&
                                   state != DayState::Today;
                text->color = light ? lightText : darkText;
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
    if (nextButton) nextButton->SetActive(last < today);
    if (playTodayButton)
        playTodayButton->SetActive(DailyStreak::StateOf(record_, today, today) == DayState::Today &&
                                   DailyPuzzle::Load(today) != nullptr);
}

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
        if (!DailyPuzzle::Load(day)) {
            if (toast) toast->ShowMessage(unavailableToast, TOAST_SECONDS);
            return;
        }
        GameStateScript::dailyDay = day;
        Close();
        framework::CUtils::LoadScene(framework::GAMEPLAY_SCENE, true);
        return;
    }
    const bool behind = record_.lastSolvedDay && today < *record_.lastSolvedDay;
    const std::string& why = state == DayState::Future ? futureToast
                             : state == DayState::Solved || state == DayState::TodaySolved
                                 ? solvedToast
                             : behind ? behindToast
                                      : tooOldToast;
    if (toast) toast->ShowMessage(why, TOAST_SECONDS);
    ShowMonth(DailyCalendar::DayNumberOf({year, month, 1}));
}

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
    out["freeze"] = DailyStreak::FreezeUnused(record_, today) ? "ready" : "used";
    out["streak"] = DailyStreak::CurrentStreak(record_, today);
}

}  // namespace ww::game
