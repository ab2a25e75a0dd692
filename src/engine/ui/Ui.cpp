#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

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
    if (!followsLetterScale) return fontSize;
    const float scale = engine().letterScale;
    return fontSize * (maxLetterScale > 0 && scale > maxLetterScale ? maxLetterScale : scale);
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

Text::Extent Text::extent() const {
    TextMeasurer& measurer = engine().backend().text();
    const float font = drawnFontSize();
    const float limit = gameObject().size.x;
    if (!wrap || limit <= 0) {
        TextMetrics m = measurer.Measure(text, font, weight);
        return {m.width, m.height, 1 + int(std::count(text.begin(), text.end(), '\n'))};
    }
    Extent out;
    auto addLine = [&](std::string_view line) {
        TextMetrics m = measurer.Measure(line, font, weight);
        out.width = std::max(out.width, m.width);
        out.height += m.height;
        ++out.lines;
    };
    std::string_view rest = text;
    while (true) {
        const size_t newline = rest.find('\n');
        std::string_view paragraph = rest.substr(0, newline);
        size_t start = 0, fits = std::string_view::npos;
        for (size_t at = 0; at <= paragraph.size(); ++at) {
            if (at != paragraph.size() && paragraph[at] != ' ') continue;
            std::string_view candidate = paragraph.substr(start, at - start);
            if (fits != std::string_view::npos &&
                measurer.Measure(candidate, font, weight).width > limit) {
                addLine(paragraph.substr(start, fits - start));
                start = fits + 1;
            }
            fits = at;
        }
        addLine(paragraph.substr(start));
        if (newline == std::string_view::npos) break;
        rest.remove_prefix(newline + 1);
    }
    return out;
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
