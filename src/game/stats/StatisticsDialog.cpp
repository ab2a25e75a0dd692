/*
 * Copies the player's counters, daily record, score and ruby totals into two arrays and shows
 * them. Refresh fills the arrays first and the labels from them, and DescribeFields reports the
 * same arrays, so both hold what the last Refresh read.
 */
#include "game/stats/StatisticsDialog.h"

#include <nlohmann/json.hpp>
#include <string>

#include "game/board/UtilsScript.h"
#include "game/daily/DailyPuzzle.h"
#include "game/daily/DailyStreak.h"
#include "game/stats/Statistics.h"

namespace ww::game {

void StatisticsDialog::Start() {
    Dialog::Start();
    Refresh();
}

void StatisticsDialog::Refresh() {
    using C = Statistics::Counter;
    const DailyRecord daily = DailyStreak::Load();
    numbers[LevelsSolved] = Statistics::Get(C::LevelsSolved);
    numbers[WordsFound] = Statistics::Get(C::WordsFound);
    numbers[ExtraWordsFound] = Statistics::Get(C::ExtraWordsFound);
    numbers[HintsUsed] = Statistics::Get(C::HintsUsed);
    numbers[Streak] = DailyStreak::CurrentStreak(daily, DailyPuzzle::Today());
    numbers[BestStreak] = daily.bestStreak;
    numbers[Score] = UtilsScript::GetLeaderboardScore();
    // The loop index doubles as the Row value and the place in ROWS and `values`, so all three
    // must keep one order. A row without a label still keeps its number.
    for (int i = 0; i < ROW_COUNT; ++i)
        if (values[size_t(i)]) values[size_t(i)]->text = std::to_string(numbers[size_t(i)]);
    for (size_t i = 0; i < LEDGER_ROWS.size(); ++i) {
        ledger[i] = RubyLedger::Total(LEDGER_ROWS[i].reason);
        if (ledgerValues[i]) ledgerValues[i]->text = std::to_string(ledger[i]);
    }
}

void StatisticsDialog::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    for (int i = 0; i < ROW_COUNT; ++i)
        out[ROWS[size_t(i)].name] = numbers[size_t(i)];
    for (size_t i = 0; i < LEDGER_ROWS.size(); ++i)
        out[LEDGER_ROWS[i].name] = ledger[i];
}

}  // namespace ww::game
