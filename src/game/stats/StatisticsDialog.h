// The player's own numbers, one row each: levels solved, words found, extra words found,
// hints used, the daily streak and the best one, and the leaderboard score of the unlocked
// position. Read when the dialog starts; it only shows, so opening it changes no saved state.
#pragma once

#include <array>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/Dialog.h"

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

    void Start() override;
    void Refresh();
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::game
