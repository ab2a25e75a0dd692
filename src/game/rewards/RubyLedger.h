// Where the player's rubies came from and went: one running total per reason, kept in the
// encrypted store under the reason's key (absent or damaged reads as 0). CurrencyController
// records every change of the balance here, by what the balance really moved, before it
// saves the balance, so a change and its record reach the file in the same commit and the
// totals always account for the balance: the starting 10, plus everything earned, less
// everything spent. Only the development tool's SetBalance goes around it. Main thread only.
#pragma once

#include <array>
#include <string_view>

namespace ww::game {

enum class RubyReason {
    Level,       // a level of the worlds completed
    BonusWords,  // a full bonus bar claimed
    Daily,       // the daily puzzle solved
    Card,        // a rewarded card watched to its end
    Gift,        // a reminder's gift on return
    Purchase,    // bought, where a purchase service is configured
    Hint,        // spent on a hint
};

class RubyLedger {
  public:
    RubyLedger() = delete;

    struct Entry {
        RubyReason reason;
        std::string_view key;
    };
    static constexpr std::array<Entry, 7> ENTRIES{{
        {RubyReason::Level, "rubies_from_levels"},
        {RubyReason::BonusWords, "rubies_from_bonus_words"},
        {RubyReason::Daily, "rubies_from_daily"},
        {RubyReason::Card, "rubies_from_cards"},
        {RubyReason::Gift, "rubies_from_gifts"},
        {RubyReason::Purchase, "rubies_from_purchases"},
        {RubyReason::Hint, "rubies_spent_on_hints"},
    }};

    static std::string_view KeyOf(RubyReason reason);
    // The total of `reason`: rubies earned, or for Hint rubies spent (both count up).
    static int Total(RubyReason reason);
    // Adds `amount` (saturating) to the total of `reason`; the caller saves.
    static void Record(RubyReason reason, int amount);
};

}  // namespace ww::game
