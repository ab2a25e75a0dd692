// The player's own numbers, one row each: levels solved, words found, extra words found,
// hints used, the daily streak and the best one, and the leaderboard score of the unlocked
// position; then the ruby ledger: what levels, bonus words, daily puzzles, cards and gifts
// have earned (and purchases, where a purchase service is configured) and what hints have
// cost. Read when the dialog starts; it only shows, so opening it changes no saved state.
#pragma once

#include <array>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/Dialog.h"
#include "game/rewards/RubyLedger.h"

namespace ww::game {

class StatisticsDialog : public framework::Dialog {
  public:
    enum Row { LevelsSolved, WordsFound, ExtraWordsFound, HintsUsed, Streak, BestStreak, Score };
    static constexpr int ROW_COUNT = 7;
    struct RowText {
        const char* name;     // the row's object name
        const char* caption;  // what the player reads
    };
    static constexpr std::array<RowText, ROW_COUNT> ROWS = {{
        {"LevelsSolved", "Levels solved"},
        {"WordsFound", "Words found"},
        {"ExtraWordsFound", "Extra words found"},
        {"HintsUsed", "Hints used"},
        {"DailyStreak", "Daily streak"},
        {"BestStreak", "Best streak"},
        {"LeaderboardScore", "Leaderboard score"},
    }};

    std::array<engine::Ref<engine::Text>, ROW_COUNT> values;  // set in the scene
    std::array<int, ROW_COUNT> numbers{};

    struct LedgerRow {
        RubyReason reason;
        const char* name;
        const char* caption;
    };
    static constexpr int LEDGER_COUNT = 7;
    static constexpr std::array<LedgerRow, LEDGER_COUNT> LEDGER_ROWS = {{
        {RubyReason::Level, "RubiesFromLevels", "Earned from levels"},
        {RubyReason::BonusWords, "RubiesFromBonusWords", "Earned from bonus words"},
        {RubyReason::Daily, "RubiesFromDaily", "Earned from daily puzzles"},
        {RubyReason::Card, "RubiesFromCards", "Earned from short cards"},
        {RubyReason::Gift, "RubiesFromGifts", "Earned from gifts"},
        {RubyReason::Purchase, "RubiesBought", "Bought"},
        {RubyReason::Hint, "RubiesOnHints", "Spent on hints"},
    }};
    // Set in the scene; a row the scene leaves out (purchases without a service) stays null.
    std::array<engine::Ref<engine::Text>, LEDGER_COUNT> ledgerValues;
    std::array<int, LEDGER_COUNT> ledger{};

    void Start() override;
    void Refresh();
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::game
