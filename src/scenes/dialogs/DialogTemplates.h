// The dialog templates of every scene's dialog manager, by DialogType. The types the game
// never opens (PromoteQuit, PromotePopup, Settings, InviteFriends) are placeholders: a panel
// with its name and a close button.
#pragma once

#include <array>

#include "engine/Scene.h"
#include "framework/DialogType.h"

namespace ww::scenes::dialogs {

void BuildYesNoDialog(engine::GameObject& root);
void BuildOkDialog(engine::GameObject& root);
void BuildPauseDialog(engine::GameObject& root);
void BuildHowToPlayDialog(engine::GameObject& root);
void BuildStatisticsDialog(engine::GameObject& root);
// The definition card of a found word (DialogType::Definition).
void BuildDefinitionCard(engine::GameObject& root);
// Every word found (DialogType::WordBook) and the month of daily puzzles.
void BuildWordBookDialog(engine::GameObject& root);
void BuildDailyCalendarDialog(engine::GameObject& root);
void BuildQuitGameDialog(engine::GameObject& root);
void BuildRateDialog(engine::GameObject& root);
void BuildShopDialog(engine::GameObject& root);
void BuildRewardedVideoDialog(engine::GameObject& root);
void BuildSettingsDialog(engine::GameObject& root);
// A plain Dialog with a title naming `type` and a ButtonClose.
engine::Template PlaceholderDialog(framework::DialogType type);

std::array<engine::Template, framework::DIALOG_TYPE_COUNT> BaseDialogs();

}  // namespace ww::scenes::dialogs
