// The word board's templates for the gameplay scene: the cell and the line that
// MonoUtilsScript holds as `cell` and `lineWord`, and the compliment banner.
// A cell is a white rounded square, faint until its letter shows; its label is designed for
// a cell of side 80 and centred (the line scales it to the real cell). A line is an empty
// rectangle whose origin is its bottom-left corner. The banner is a line of praise that pops
// up once on the trigger "show" and rests invisible in "Idle"; its texts follow
// ComplimentScript::Type.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "scenes/Builder.h"

namespace ww::game {
class AnswerFeedbackScript;
class TextPreviewScript;
}  // namespace ww::game

namespace ww::scenes {

inline constexpr float COMPLIMENT_SHOW_SECONDS = 1.2f;

void BuildCell(engine::GameObject& root);
void BuildLineWord(engine::GameObject& root);
void BuildComplimentBanner(engine::GameObject& root);
// The reason a word was not taken, on a pill in the preview's wrong colour centred at `at`
// (beneath the preview), and the feedback that shows it, shakes the preview and flashes a
// line found before ("AnswerFeedback", the pill "Reason").
game::AnswerFeedbackScript& BuildAnswerFeedback(Ui canvas, engine::Vec2 at,
                                                game::TextPreviewScript& preview);

}  // namespace ww::scenes
