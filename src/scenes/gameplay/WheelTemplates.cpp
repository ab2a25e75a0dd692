/*
 * Gives objects supplied by the caller their graphics and scripts for entering words on the wheel.
 * Three units meet here: the letters and dots use the wheel centre's local units, the disc and the
 * preview use canvas pixels, and the drag line uses world units. The builders do not call one
 * another; AddWheelFeedback passes BuildSelectionDot on as a template, so dots are made later.
 */
#include "scenes/gameplay/WheelTemplates.h"

#include <string>

#include "engine/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"
#include "framework/AccessOptions.h"
#include "game/wheel/LineDrawerScript.h"
#include "game/wheel/TextPreviewScript.h"
#include "game/wheel/WheelFeedbackScript.h"
#include "scenes/Builder.h"

namespace ww::scenes {

using engine::ShapeKind;
namespace color = theme::color;
namespace size = theme::size;

namespace {

// The rim shows as a ring this wide around the disc.
constexpr float DISC_RIM = 10;

}  // namespace

void BuildWheelDisc(engine::GameObject& object) {
    Ui disc(object);
    Ui rim = disc.Child("Rim");
    // The rim is a full circle, DISC_RIM larger in radius than the face; the face is created after
    // it and covers all but the edge.
    rim.Size(2 * (size::WHEEL_RADIUS + DISC_RIM), 2 * (size::WHEEL_RADIUS + DISC_RIM));
    rim.Fill(color::WHEEL_DISC_EDGE, ShapeKind::Circle).raycastTarget = false;
    Ui face = disc.Child("Face");
    face.Size(2 * size::WHEEL_RADIUS, 2 * size::WHEEL_RADIUS);
    face.Fill(color::WHEEL_DISC, ShapeKind::Circle).raycastTarget = false;
}

void MakeWheelCentre(engine::GameObject& object) {
    // A letter at the local radius PanScript::RADIUS thus lands at WHEEL_LETTER_RADIUS on the
    // canvas. Depth is left unscaled.
    object.localScale = {WHEEL_CENTRE_SCALE, WHEEL_CENTRE_SCALE, 1};
}

void BuildWheelLetter(engine::GameObject& object) {
    object.sortingLayer = WHEEL_LETTER_LAYER;
    // The font size is already divided by the centre's scale, so this template shows at the right
    // size only under an object prepared by MakeWheelCentre.
    auto& label = Ui(object).Label("", WHEEL_LETTER_FONT_IN_CENTRE, color::WHEEL_LETTER);
    label.followsLetterScale = true;
    label.maxLetterScale = framework::AccessOptions::LARGE_LETTER_SCALE;  // the wheel's places
    label.weight = engine::FontWeight::Bold;
}

void BuildSelectionDot(engine::GameObject& object) {
    object.sortingLayer = WHEEL_LETTER_LAYER;
    // Dividing by the scale cancels the parent's, so the dot measures WHEEL_SELECTION on the
    // canvas.
    const float side = size::WHEEL_SELECTION / WHEEL_CENTRE_SCALE;
    Ui(object).Size(side, side).Fill(color::WHEEL_SELECTION, ShapeKind::Circle).raycastTarget =
        false;
}

game::LineDrawerScript& BuildDragLine(engine::GameObject& object) {
    auto& line = object.AddComponent<engine::LineRenderer>();
    // The theme gives the width in canvas pixels, the renderer takes world units.
    line.width = size::DRAG_LINE_WIDTH / engine::CANVAS_PX_PER_UNIT;
    line.color = color::DRAG_LINE;
    return object.AddComponent<game::LineDrawerScript>();
}

// The script sits on the root and what it shows under "Content", so the content can be hidden
// without deactivating the script.
game::TextPreviewScript& BuildWordPreview(engine::GameObject& object) {
    Ui root(object);
    Ui content = root.Child("Content");
    auto& group = content.Add<engine::CanvasGroup>();
    // The bubble takes no part in input, so a drag passing over it is not interrupted.
    group.blocksRaycasts = false;
    group.interactable = false;
    Ui background = content.Child("Background");
    // The label is still empty, so the pill starts with just the padding as its width.
    background.Size(game::TextPreviewScript::BACKGROUND_PADDING, size::PREVIEW_HEIGHT);
    background.Fill(color::PREVIEW_DEFAULT, ShapeKind::RoundedRect, size::PREVIEW_HEIGHT * 0.5f)
        .raycastTarget = false;
    Ui label = content.Child("Text");
    auto& text = label.Label("", size::PREVIEW_FONT, color::PREVIEW_TEXT);
    text.weight = engine::FontWeight::Bold;
    text.followsLetterScale = true;
    text.maxLetterScale = PILL_LETTER_SCALE;  // between the board and the wheel
    content.Active(false);

    auto& preview = root.Add<game::TextPreviewScript>();
    preview.content = content.object();
    preview.backgroundRT = background.object();
    preview.textRT = label.object();
    preview.text = &text;
    preview.backgroundHeight = size::PREVIEW_HEIGHT;
    Ui mark = content.Child("Mark").Size(size::PREVIEW_MARK, size::PREVIEW_MARK);
    mark.Icon(engine::Icon::Check, color::PREVIEW_TEXT).raycastTarget = false;
    // Hidden separately from the content, so showing the bubble does not bring up the mark as
    // well.
    mark.Active(false);
    preview.mark = mark.object();
    preview.markGap = size::PREVIEW_MARK * 0.3f;
    preview.answerColor = color::PREVIEW_ANSWER;
    preview.existColor = color::PREVIEW_EXISTING;
    preview.wrongColor = color::PREVIEW_WRONG;
    preview.validColor = color::PREVIEW_EXTRA;  // an extra word
    preview.defaultColor = color::PREVIEW_DEFAULT;
    return preview;
}

game::WheelFeedbackScript& AddWheelFeedback(engine::GameObject& object) {
    auto& feedback = object.AddComponent<game::WheelFeedbackScript>();
    feedback.selectionDot = BuildSelectionDot;
    feedback.letterColor = color::WHEEL_LETTER;
    feedback.selectedLetterColor = color::WHEEL_LETTER_SELECTED;
    feedback.letterClip = std::string(theme::clip::LETTER);
    // Passes the theme's function itself, not a fixed pitch, so the pitch is worked out when a
    // letter sounds.
    feedback.letterPitch = theme::LetterPitch;
    return feedback;
}

}  // namespace ww::scenes
