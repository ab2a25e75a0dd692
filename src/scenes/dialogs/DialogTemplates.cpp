/*
 * Fills the table that maps each dialog type to the function that builds it.
 */
#include "scenes/dialogs/DialogTemplates.h"

namespace ww::scenes::dialogs {

// The type's number is the index, so the enumerators must run from 0 to DIALOG_TYPE_COUNT - 1
// without gaps.
std::array<engine::Template, framework::DIALOG_TYPE_COUNT> BaseDialogs() {
    std::array<engine::Template, framework::DIALOG_TYPE_COUNT> templates;
    // Every slot gets a placeholder first, so a type without a line below still opens a titled
    // panel with a close button rather than an empty template. The real builders then overwrite
    // theirs, and so have to come after this loop.
    for (int i = 0; i < framework::DIALOG_TYPE_COUNT; ++i)
        templates[size_t(i)] = PlaceholderDialog(framework::DialogType(i));
    templates[size_t(framework::DialogType::YesNo)] = BuildYesNoDialog;
    templates[size_t(framework::DialogType::Ok)] = BuildOkDialog;
    templates[size_t(framework::DialogType::Pause)] = BuildPauseDialog;
    templates[size_t(framework::DialogType::HowtoPlay)] = BuildHowToPlayDialog;
    templates[size_t(framework::DialogType::Statistics)] = BuildStatisticsDialog;
    templates[size_t(framework::DialogType::Definition)] = BuildDefinitionCard;
    templates[size_t(framework::DialogType::QuitGame)] = BuildQuitGameDialog;
    templates[size_t(framework::DialogType::RateGame)] = BuildRateDialog;
    templates[size_t(framework::DialogType::Shop)] = BuildShopDialog;
    templates[size_t(framework::DialogType::RewardedVideo)] = BuildRewardedVideoDialog;
    templates[size_t(framework::DialogType::Settings)] = BuildSettingsDialog;
    templates[size_t(framework::DialogType::WordBook)] = BuildWordBookDialog;
    templates[size_t(framework::DialogType::DailyCalendar)] = BuildDailyCalendarDialog;
    return templates;
}

}  // namespace ww::scenes::dialogs
