/*
 * Sizes, wraps and measures text labels, and holds the JSON fields of several UI components and
 * the button's interactable check. A label's drawn size comes first: drawnFontSize applies the
 * letter scale and, for a fitting label, searches for a size its box holds. Preferred and Drawn
 * then measure at that size, unbroken and wrapped. Results are kept in mutable members beside the
 * look they were found for, so a changed text, weight or face is noticed at the next question.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LineBreak.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"

namespace ww::engine {

namespace {
nlohmann::json ColorJson(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// What a box must hold of lines at `size`: the last counts only as tall as its letters.
float HeldHeight(const Text::Extent& e, float size) {
    const float lineHeight = e.height / float(std::max(1, e.lines));
    return e.height - lineHeight + std::min(lineHeight, size);
}
}  // namespace

void Image::DescribeFields(nlohmann::json& out) const {
    out["color"] = ColorJson(color);
    out["raycastTarget"] = raycastTarget;
    if (shape.kind == ShapeKind::RoundedRect) out["cornerRadius"] = shape.cornerRadius;
}

float Text::drawnFontSize() const {
    if (!followsLetterScale) return fontSize;
    const float scale = engine().letterScale;
    // At fontSize 40 and scale 1.5, a maxLetterScale of 1.2 gives 48 instead of 60.
    const float wanted =
        fontSize * (maxLetterScale > 0 && scale > maxLetterScale ? maxLetterScale : scale);
    return fitsBox ? FittedSize(wanted) : wanted;
}

// Measures through the backend directly: Preferred and Drawn both ask drawnFontSize for their
// size, so calling them from here would recurse.
float Text::FittedSize(float wanted) const {
    const Vec2 box = gameObject().size;
    // A box empty on either axis sets no limit.
    if (box.x <= 0 || box.y <= 0) return wanted;
    const FontFace face = engine().fontFace;
    if (fitted_.wanted == wanted && fitted_.weight == weight && fitted_.face == face &&
        fitted_.box == box && fitted_.wrap == wrap && fitted_.text == text)
        return fitted_.size;
    TextMeasurer& measurer = engine().backend().text();
    // What the letters cover at `size`: the last line counts only as tall as its letters.
    auto fits = [&](float size) {
        std::string lines = text;
        if (wrap)
            lines = JoinLines(BreakLines(text, box.x, [&](std::string_view line) {
                return measurer.Measure(line, size, weight, face).width;
            }));
        const TextMetrics m = measurer.Measure(lines, size, weight, face);
        const int count = 1 + int(std::count(lines.begin(), lines.end(), '\n'));
        // The width is checked even after wrapping, since a word wider than the box stays uncut on
        // its line.
        return m.width <= box.x && HeldHeight({m.width, m.height, count}, size) <= box.y;
    };
    // The largest size that fits, to a few hundredths of the design size, halving the
    // sizes between the wanted one and the smallest still legible.
    float low = fontSize * MIN_FIT_SCALE, high = wanted;
    // The wanted size is tried first, so a label with room enough keeps it exactly and skips the
    // search.
    if (fits(high)) {
        low = high;
    } else if (fits(fontSize)) {
        // The design size holds, so the search only settles how far to grow. Failing this too, it
        // starts from the smallest size, which is returned when no larger trial fits, without
        // being measured itself.
        low = fontSize;
    }
    // `low` moves only to sizes that fit. Between 40 and 60 at fontSize 40, the gap halves from 20
    // to 10, 5, 2.5, 1.25 and 0.625, stopping under 0.8 after five steps.
    if (low < high)
        for (int step = 0; step < 8 && high - low > fontSize * 0.02f; ++step) {
            const float middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
    fitted_ = {text, wanted, weight, face, box, wrap, low};
    return low;
}

namespace {
// Whether `m` was measured for this look of `text`.
template <class M>
bool Holds(const M& m, const std::string& text, float size, FontWeight weight, FontFace face,
           float width) {
    return m.fontSize == size && m.weight == weight && m.face == face && m.width == width &&
           m.text == text;
}
}  // namespace

const Text::Measured& Text::Preferred() const {
    const float size = drawnFontSize();
    const FontFace face = engine().fontFace;
    // The cached width is not written here and stays -1, so the match rests on text, size, weight
    // and face.
    if (!Holds(preferred_, text, size, weight, face, -1)) {
        preferred_.size = engine().backend().text().Measure(text, size, weight, face);
        preferred_.text = text;
        preferred_.fontSize = size;
        preferred_.weight = weight;
        preferred_.face = face;
    }
    return preferred_;
}

TextMetrics Text::preferredSize() const {
    return Preferred().size;
}

// Without a width there is nothing to break against, so the label then counts as unbroken.
bool Text::Wraps() const {
    return wrap && gameObject().size.x > 0;
}

// Returns a reference to the single cache slot, which a later call for another look overwrites.
const Text::Measured& Text::Drawn() const {
    const float limit = gameObject().size.x;
    const float size = drawnFontSize();
    const FontFace face = engine().fontFace;
    if (!Holds(drawn_, text, size, weight, face, limit)) {
        TextMeasurer& measurer = engine().backend().text();
        const FontWeight w = weight;
        drawn_.drawn = JoinLines(BreakLines(text, limit, [&](std::string_view line) {
            return measurer.Measure(line, size, w, face).width;
        }));
        drawn_.size = measurer.Measure(drawn_.drawn, size, weight, face);
        drawn_.text = text;
        drawn_.fontSize = size;
        drawn_.weight = weight;
        drawn_.face = face;
        drawn_.width = limit;
    }
    return drawn_;
}

const std::string& Text::drawnText() const {
    return Wraps() ? Drawn().drawn : text;
}

Text::Extent Text::extent() const {
    const TextMetrics m = Wraps() ? Drawn().size : Preferred().size;
    // For a wrapped text this asks Drawn again, which finds the lines cached by the call above.
    const std::string& drawn = drawnText();
    return {m.width, m.height, 1 + int(std::count(drawn.begin(), drawn.end(), '\n'))};
}

// Takes `size` as given, with no letter scale or fitting, and leaves the caches alone, so each
// call measures afresh.
Text::Extent Text::ExtentAt(float size, float width) const {
    TextMeasurer& measurer = engine().backend().text();
    const FontFace face = engine().fontFace;
    std::string lines = text;
    if (wrap && width > 0)
        lines = JoinLines(BreakLines(text, width, [&](std::string_view line) {
            return measurer.Measure(line, size, weight, face).width;
        }));
    const TextMetrics m = measurer.Measure(lines, size, weight, face);
    return {m.width, m.height, 1 + int(std::count(lines.begin(), lines.end(), '\n'))};
}

float Text::HeightToHold(float size, float width) const {
    return HeldHeight(ExtentAt(size, width), size);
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
    // The walk starts at the button's own object and goes up to the root; one group that is not
    // interactable is enough, and a nested group cannot undo it.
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
