// The look of word entry on the gameplay screen: the wheel's disc, its letters and the dots
// behind chosen letters, the drag line and the word preview bubble, all from the theme. The
// gameplay scene places them; the wheel instantiates the letter and the dot templates under
// its centre point at run time.
//
// The centre point is scaled by WHEEL_CENTRE_SCALE so that the wheel's radius (90 local
// units) lands where the theme puts the letters. Everything under it is in those local units:
// the letter template and the configuration's wheel font size (WHEEL_LETTER_FONT_IN_CENTRE)
// are divided by the scale so that letters still show at the theme's size on the canvas.
// Letters and dots draw on WHEEL_LETTER_LAYER, which the scene orders after "MyLineRenderer"
// so the line runs beneath them.
#pragma once

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "game/wheel/PanScript.h"
#include "scenes/theme/Theme.h"

namespace ww::game {
class LineDrawerScript;
class TextPreviewScript;
class WheelFeedbackScript;
}  // namespace ww::game

namespace ww::scenes {

inline constexpr float WHEEL_CENTRE_SCALE =
    theme::size::WHEEL_LETTER_RADIUS / game::PanScript::RADIUS;
inline constexpr float WHEEL_LETTER_FONT_IN_CENTRE =
    theme::size::WHEEL_LETTER_FONT / WHEEL_CENTRE_SCALE;
inline constexpr const char* WHEEL_LETTER_LAYER = "WheelLetters";

// Theme positions are from the canvas's top left, y down; a canvas root's children are
// placed from its centre, y up.
constexpr engine::Vec2 FromCanvasTopLeft(engine::Vec2 p) {
    return {p.x - engine::CANVAS_WIDTH * 0.5f, engine::CANVAS_HEIGHT * 0.5f - p.y};
}
// The word preview and the reason beneath it stand in fixed slots between the board and the
// wheel: their letters grow with the text size up to this, and the slots are made for it.
inline constexpr float PILL_LETTER_SCALE = 1.25f;
inline constexpr engine::Vec2 WHEEL_CENTRE_POSITION = FromCanvasTopLeft(theme::size::WHEEL_CENTRE);
inline constexpr engine::Vec2 PREVIEW_POSITION =
    FromCanvasTopLeft({engine::CANVAS_WIDTH * 0.5f, theme::size::PREVIEW_Y});

// The warm disc with its lighter rim, centred on the object. It catches no touches.
void BuildWheelDisc(engine::GameObject& object);
// Scales `object` into the wheel's centre point (see WHEEL_CENTRE_SCALE).
void MakeWheelCentre(engine::GameObject& object);
// MonoUtilsScript::letter: one large white bold letter.
void BuildWheelLetter(engine::GameObject& object);
// The cream dot behind a chosen letter, in the centre's local units.
void BuildSelectionDot(engine::GameObject& object);
// A LineRenderer in the drag line's colour and width, and the drag input that feeds it.
game::LineDrawerScript& BuildDragLine(engine::GameObject& object);
// The preview bubble: a TextPreviewScript with its content (CanvasGroup, hidden at first),
// rounded background and label, and the theme's five colours.
game::TextPreviewScript& BuildWordPreview(engine::GameObject& object);
// Adds the touch feedback (ticks, dots, chosen-letter colour) with the theme's look.
game::WheelFeedbackScript& AddWheelFeedback(engine::GameObject& object);

}  // namespace ww::scenes
