// The dialog templates by number (DialogType) and what happens to the dialog in front when
// another one is shown (DialogShow). The numbers are fixed: templates are stored by them.
// A dialog object is named after its type ("Pause", "Win", ...), so tests and automation
// find it by that name.
#pragma once

#include <array>
#include <string_view>

namespace ww::framework {

enum class DialogType {
    PromoteQuit = 0,
    PromotePopup = 1,
    QuitGame = 2,
    Pause = 3,
    Settings = 4,
    YesNo = 5,
    Ok = 6,
    Shop = 7,
    InviteFriends = 8,
    HowtoPlay = 9,
    ExtraWord = 10,
    Win = 11,
    RewardedVideo = 12,
    RateGame = 13,
    Statistics = 14,
    Definition = 15,     // the card that tells what a found word means
    WordBook = 16,       // every word the player has found
    DailyCalendar = 17,  // the month of daily puzzles
};

inline constexpr int DIALOG_TYPE_COUNT = 18;

enum class DialogShow {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,  // the new dialog is dropped while another shows
    REPLACE_CURRENT = 1,              // the front dialog closes, the new one shows
    STACK = 2,                        // the front dialog hides (kept), the new one shows
    SHOW_PREVIOUS = 3,                // shows an already open dialog again (the manager's own)
    OVER_CURRENT = 4,                 // the new one shows over the front one, both visible
};

inline constexpr std::array<std::string_view, DIALOG_TYPE_COUNT> DIALOG_TYPE_NAMES{
    "PromoteQuit", "PromotePopup", "QuitGame",      "Pause",         "Settings",
    "YesNo",       "Ok",           "Shop",          "InviteFriends", "HowtoPlay",
    "ExtraWord",   "Win",          "RewardedVideo", "RateGame",      "Statistics",
    "Definition",  "WordBook",     "DailyCalendar"};

// "Pause" for DialogType::Pause; "" outside the enumeration.
constexpr std::string_view DialogTypeName(DialogType type) {
    int index = int(type);
    return index >= 0 && index < DIALOG_TYPE_COUNT ? DIALOG_TYPE_NAMES[size_t(index)]
                                                   : std::string_view{};
}

}  // namespace ww::framework
