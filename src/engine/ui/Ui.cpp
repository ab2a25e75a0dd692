#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"

namespace ww::engine {

namespace {
nlohmann::json ColorJson(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

void Image::DescribeFields(nlohmann::json& out) const {
    out["color"] = ColorJson(color);
    out["raycastTarget"] = raycastTarget;
}

float Text::drawnFontSize() const {
    return followsLetterScale ? fontSize * engine().letterScale : fontSize;
}

TextMetrics Text::preferredSize() const {
    const float size = drawnFontSize();
    if (measured_.fontSize != size || measured_.weight != weight || measured_.text != text) {
        measured_.size = engine().backend().text().Measure(text, size, weight);
        measured_.text = text;
        measured_.fontSize = size;
        measured_.weight = weight;
    }
    return measured_.size;
}

void Text::DescribeFields(nlohmann::json& out) const {
    out["text"] = text;
    out["fontSize"] = fontSize;
    out["drawnFontSize"] = drawnFontSize();
    out["color"] = ColorJson(color);
}

void CanvasGroup::DescribeFields(nlohmann::json& out) const {
    out["alpha"] = alpha;
    out["interactable"] = interactable;
    out["blocksRaycasts"] = blocksRaycasts;
}

bool Button::IsInteractable() const {
    if (!interactable || !enabled) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
    return true;
}

void Button::DescribeFields(nlohmann::json& out) const {
    out["interactable"] = interactable;
}

void LineRenderer::DescribeFields(nlohmann::json& out) const {
    out["positionCount"] = positionCount();
    out["sortingLayerName"] = sortingLayerName;
}

}  // namespace ww::engine
