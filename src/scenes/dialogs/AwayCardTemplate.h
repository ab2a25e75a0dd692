// The "While you were away" card on the persistent services object: a dimmed screen and a
// cream panel listing what fell due while the player was away, with a Continue button.
#pragma once

#include "engine/GameObject.h"

namespace ww::scenes::dialogs {

// Makes `root` (a child of the persistent services object) the card's canvas with its
// AwayCardScript.
void BuildAwayCard(engine::GameObject& root);

}  // namespace ww::scenes::dialogs
