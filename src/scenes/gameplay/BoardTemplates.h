// The word board's templates for the gameplay scene: the cell and the line that
// MonoUtilsScript holds as `cell` and `lineWord`, and the compliment banner.
// A cell is a white rounded square, faint until its letter shows; its label is designed for
// a cell of side 80 and centred (the line scales it to the real cell). A line is an empty
// rectangle whose origin is its bottom-left corner. The banner is a line of praise that pops
// up once on the trigger "show" and rests invisible in "Idle"; its texts follow
// ComplimentScript::Type.
#pragma once

#include "engine/GameObject.h"

namespace ww::scenes {

inline constexpr float COMPLIMENT_SHOW_SECONDS = 1.2f;

void BuildCell(engine::GameObject& root);
void BuildLineWord(engine::GameObject& root);
void BuildComplimentBanner(engine::GameObject& root);

}  // namespace ww::scenes
