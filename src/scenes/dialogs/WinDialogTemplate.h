// The win dialog's template: "Level complete!", the rubies the level paid, and the ways on
// (Next, Menu) with the leaderboard button.
#pragma once

#include "engine/GameObject.h"

namespace ww::scenes::dialogs {

void BuildWinDialog(engine::GameObject& root);

}  // namespace ww::scenes::dialogs
