#include "game/board/CellScript.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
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

    originLetterScale = flying.localScale;
    Vec3 middle = framework::CUtils::GetMiddlePoint(begin, end, PATH_BEND);
    label->text = letter;
    flying.SetPosition(begin);
    flying.localScale = startScale;
    auto* utils = framework::MonoUtilsScript::instance;
    if (GameObject* layer = utils ? utils->textFlyTransform.get() : nullptr)
        flying.SetParent(layer, true);

    auto& tweens = engine().tweens();
    tweens.MoveAlongPath(flying, {begin, middle, end}, FLIGHT_TIME)
        .OnComplete([this] { OnMoveToComplete(); }, this);
    tweens.ScaleTo(flying, originLetterScale, FLIGHT_TIME);
}

void CellScript::OnMoveToComplete() {
    auto* label = letterText.get();
    if (!label) return;
    GameObject& shown = label->gameObject();
    shown.SetParent(&gameObject(), true);
    ShowBackground();
    engine()
        .tweens()
        .ScaleTo(shown, originLetterScale * POP_SCALE, POP_TIME)
        .OnComplete([this] { OnScaleUpComplete(); }, this);
}

void CellScript::OnScaleUpComplete() {
    if (auto* label = letterText.get())
        engine().tweens().ScaleTo(label->gameObject(), originLetterScale, POP_TIME);
}

void CellScript::ShowBackground() {
    if (auto* image = background.get()) image->color = shownColor;
}

void CellScript::DescribeFields(nlohmann::json& out) const {
    out["letter"] = letter;
    out["isShown"] = isShown;
}

}  // namespace ww::game
