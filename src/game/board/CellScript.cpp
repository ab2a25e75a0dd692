/*
 * Writes a cell's letter and colours its background, either at once or at the end of an animation.
 * Animate moves the label itself from the preview to the cell, then OnMoveToComplete takes it
 * back, colours the cell and starts the pop that OnScaleUpComplete settles; ShowHint joins that
 * chain at the landing. originLetterScale links the steps, so it has to be captured before the
 * scale changes.
 */
#include "game/board/CellScript.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/AccessOptions.h"
#include "framework/CUtils.h"
#include "framework/MonoUtilsScript.h"
#include "game/wheel/TextPreviewScript.h"

namespace ww::game {

using engine::GameObject;
using engine::Vec3;

void CellScript::ShowText() {
    if (auto* label = letterText.get()) label->text = letter;
    ShowBackground();
}

void CellScript::ShowHint() {
    isShown = true;
    auto* label = letterText.get();
    if (!label) return;
    originLetterScale = label->gameObject().localScale;
    label->text = letter;
    OnMoveToComplete();
}

void CellScript::Animate() {
    auto* label = letterText.get();
    if (!label) return;
    GameObject& flying = label->gameObject();
    Vec3 end = gameObject().position();
    // Without a preview in the scene the letter simply pops up in its cell.
    Vec3 begin = end;
    Vec3 startScale = flying.localScale;
    if (auto* preview = TextPreviewScript::instance) {
        begin = preview->gameObject().position();
        if (preview->text) startScale = preview->text->gameObject().localScale;
    }

    // Taken before localScale is overwritten with the preview's scale below; the flight and the
    // pop both return to this value.
    originLetterScale = flying.localScale;
    if (framework::AccessOptions::reducedMotion()) {
        // No flight: the letter fades in where it lands, then the cell shows as after one.
        label->text = letter;
        engine::Ref<engine::Text> fading(*label);
        engine()
            .tweens()
            .ValueTo(flying, 0, label->color.a, framework::AccessOptions::REDUCED_MOTION_SECONDS,
                     [fading](float alpha) {
                         if (auto* l = fading.get()) l->color.a = alpha;
                     })
            .OnComplete([this] { OnMoveToComplete(); }, this);
        return;
    }
    Vec3 middle = framework::CUtils::GetMiddlePoint(begin, end, PATH_BEND);
    label->text = letter;
    flying.SetPosition(begin);
    flying.localScale = startScale;
    auto* utils = framework::MonoUtilsScript::instance;
    // Without a layer the letter still flies, as a child of its own cell.
    if (GameObject* layer = utils ? utils->textFlyTransform.get() : nullptr)
        flying.SetParent(layer, true);

    auto& tweens = engine().tweens();
    tweens.MoveAlongPath(flying, {begin, middle, end}, FLIGHT_TIME)
        .OnComplete([this] { OnMoveToComplete(); }, this);
    // Runs for the same time as the move, so the letter lands at its resting size.
    tweens.ScaleTo(flying, originLetterScale, FLIGHT_TIME);
}

void CellScript::OnMoveToComplete() {
    auto* label = letterText.get();
    if (!label) return;
    GameObject& shown = label->gameObject();
    shown.SetParent(&gameObject(), true);
    ShowBackground();
    if (framework::AccessOptions::reducedMotion()) return;  // no pop either
    // Grows to 1.3 times the resting scale in 0.15 seconds; OnScaleUpComplete takes as long to
    // shrink it back.
    engine()
        .tweens()
        .ScaleTo(shown, originLetterScale * POP_SCALE, POP_TIME)
        .OnComplete([this] { OnScaleUpComplete(); }, this);
}

void CellScript::OnScaleUpComplete() {
    if (auto* label = letterText.get())
        engine().tweens().ScaleTo(label->gameObject(), originLetterScale, POP_TIME);
}

// A revealed cell is left alone, so taking the clue away later can't paint the hidden look over
// shownColor.
void CellScript::SetClued(bool clued) {
    auto* image = background.get();
    if (!image || !clueColor || isShown) return;
    // restColor_ also marks the cell as clued. Without that test a repeated call would save the
    // clue colour as the resting one.
    if (clued && !restColor_) {
        restColor_ = image->color;
        image->color = *clueColor;
    } else if (!clued && restColor_) {
        image->color = *restColor_;
        restColor_.reset();
    }
}

void CellScript::ShowBackground() {
    if (auto* image = background.get()) image->color = shownColor;
}

void CellScript::DescribeFields(nlohmann::json& out) const {
    out["letter"] = letter;
    out["isShown"] = isShown;
}

}  // namespace ww::game
