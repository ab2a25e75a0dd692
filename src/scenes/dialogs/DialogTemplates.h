// The dialog templates of every scene's dialog manager, by DialogType. YesNo and Ok are the
// real generic dialogs; every other type is a placeholder (a panel with its name and a close
// button) until its own dialog is built.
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
void BuildSettingsDialog(engine::GameObject& root);
// A plain Dialog with a title naming `type` and a ButtonClose.
engine::Template PlaceholderDialog(framework::DialogType type);

std::array<engine::Template, framework::DIALOG_TYPE_COUNT> BaseDialogs();

}  // namespace ww::scenes::dialogs
