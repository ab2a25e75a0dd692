// The engine's drawing: sorting layers and the draw list built from the scenes (FrameStep::Draw).
#include <algorithm>
#include <cmath>

#include "engine/DrawWalk.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"

namespace ww::engine {

void Engine::SetSortingLayers(std::vector<std::string> names) {
    sortingLayers_ = std::move(names);
    if (std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default") == sortingLayers_.end())
        sortingLayers_.insert(sortingLayers_.begin(), "Default");
}

int Engine::SortingLayerOrder(std::string_view name) const {
    for (size_t i = 0; i < sortingLayers_.size(); ++i)
        if (sortingLayers_[i] == name) return int(i);
    return SortingLayerOrder("Default");
}

namespace {

using detail::VisitState;
using detail::WalkDrawable;

void FillPlacement(DrawCommand& cmd, const GameObject& o, float pressScale) {
    Affine m = o.LocalToWorld();
    cmd.pivotPosition = Camera::WorldToCanvas(m.Apply({0, 0, 0}));
    Vec3 s = o.lossyScale();
    cmd.scale = {s.x * CANVAS_PX_PER_UNIT * pressScale, s.y * CANVAS_PX_PER_UNIT * pressScale};
    cmd.rotation = o.rotation();
    cmd.size = o.size;
    cmd.pivot = o.pivot;
}

float PressScaleOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* b = p->GetComponent<Button>()) {
            if (b->pressed()) return b->pressedScale;
            if (b->hovered() && b->IsInteractable()) return b->hoverScale;
        }
    return 1.f;
}

// Wholly outside `visible` (canvas px), whatever the command's rotation: a panel parked
// below the window, for one, costs no drawing.
bool Outside(const DrawCommand& cmd, Rect visible) {
    const float w = std::fabs(cmd.size.x * cmd.scale.x), h = std::fabs(cmd.size.y * cmd.scale.y);
    const float rx = std::max(cmd.pivot.x, 1 - cmd.pivot.x) * w;
    const float ry = std::max(cmd.pivot.y, 1 - cmd.pivot.y) * h;
    const float reach = std::sqrt(rx * rx + ry * ry);  // the farthest corner from the pivot
    const Vec2 p = cmd.pivotPosition;
    return p.x + reach < visible.x || p.x - reach > visible.x + visible.w ||
           p.y + reach < visible.y || p.y - reach > visible.y + visible.h;
}

// A slot of last frame's list made ready for a new command: every field at its default,
// but the text's and the points' storage kept for the new ones.
void Recycle(DrawCommand& cmd) {
    std::string text = std::move(cmd.text);
    std::vector<Vec2> points = std::move(cmd.points);
    cmd = DrawCommand{};
    text.clear();
    points.clear();
    cmd.text = std::move(text);
    cmd.points = std::move(points);
}

}  // namespace

DrawList Engine::BuildDrawList() const {
    DrawList list;
    BuildDrawList(list);
    return list;
}

void Engine::BuildDrawList(DrawList& out) const {
    // Commands are made in tree order into slots kept from frame to frame, then copied into
    // `out` in drawing order. Each slot (and each of out's) holds the same command every
    // steady frame, so its text and points fit in the storage they had: nothing allocates.
    std::vector<DrawCommand>& built = drawSlots_;
    std::size_t count = 0;
    drawLayers_.clear();
    // The next slot, filled in place; it joins the list only when kept.
    auto slot = [&]() -> DrawCommand& {
        if (count == built.size()) built.emplace_back();
        DrawCommand& cmd = built[count];
        Recycle(cmd);
        return cmd;
    };
    auto keep = [&](int layer) {
        drawLayers_.push_back(layer);
        ++count;
    };
    auto paint = [this](Color c) { return colorMap ? colorMap(c) : c; };
    const Rect visible = camera_.VisibleCanvas();
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        if (!scene) continue;
        for (auto& root : scene->roots()) {
            WalkDrawable(
                *this, *root, VisitState{}, [&](const GameObject& o, const VisitState& st) {
                    for (auto& comp : o.components()) {
                        if (!comp->enabled) continue;
                        // Graphics first: nearly everything drawn is one.
                        auto* graphic = dynamic_cast<const Graphic*>(comp.get());
                        if (!graphic) {
                            auto* line = dynamic_cast<const LineRenderer*>(comp.get());
                            if (!line || line->positionCount() < 2) continue;
                            DrawCommand& cmd = slot();
                            cmd.clip = st.clip;
                            cmd.kind = DrawCommand::Kind::Line;
                            for (auto& p : line->positions())
                                cmd.points.push_back(Camera::WorldToCanvas(p));
                            cmd.width = line->width * CANVAS_PX_PER_UNIT;
                            cmd.color = paint(line->color);
                            cmd.color.a *= st.alpha;
                            keep(SortingLayerOrder(line->sortingLayerName));
                            continue;
                        }
                        float alpha = graphic->color.a * st.alpha;
                        if (alpha <= 0.001f) continue;
                        auto* text = dynamic_cast<const Text*>(graphic);
                        if (text && text->text.empty()) continue;
                        auto* image = text ? nullptr : dynamic_cast<const Image*>(graphic);
                        if (!text && !image) continue;
                        DrawCommand& cmd = slot();
                        cmd.clip = st.clip;
                        FillPlacement(cmd, o, PressScaleOf(o));
                        cmd.color = paint(graphic->color);
                        cmd.color.a *= st.alpha;
                        if (image) {
                            // A button's own background lightens under a resting
                            // mouse; its label and icon keep their contrast.
                            if (auto* b = o.GetComponent<Button>();
                                b && b->hovered() && !b->pressed() && b->IsInteractable()) {
                                const float t = b->hoverLighten;
                                cmd.color = {cmd.color.r + (1 - cmd.color.r) * t,
                                             cmd.color.g + (1 - cmd.color.g) * t,
                                             cmd.color.b + (1 - cmd.color.b) * t, cmd.color.a};
                            }
                            cmd.kind = DrawCommand::Kind::Shape;
                            cmd.shape = image->shape;
                            cmd.shape.borderColor = paint(cmd.shape.borderColor);
                            cmd.shape.colorBottom = paint(cmd.shape.colorBottom);
                        } else {
                            cmd.kind = DrawCommand::Kind::Text;
                            cmd.text = text->drawnText();
                            cmd.fontSize = text->drawnFontSize();
                            cmd.weight = text->weight;
                            cmd.face = fontFace;
                            cmd.hAlign = text->hAlign;
                            cmd.vAlign = text->vAlign;
                            if (cmd.size.x <= 0 || cmd.size.y <= 0) {
                                const TextMetrics m = text->preferredSize();
                                cmd.size = {m.width, m.height};
                            }
                        }
                        if (Outside(cmd, visible)) continue;
                        keep(st.layer);
                    }
                });
        }
    }
    out.clearColor = paint(clearColor);
    // Layer by layer, in tree order within a layer.
    drawOrder_.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        drawOrder_[i] = i;
    if (!std::is_sorted(drawLayers_.begin(), drawLayers_.end()))
        std::sort(drawOrder_.begin(), drawOrder_.end(), [this](std::size_t a, std::size_t b) {
            return drawLayers_[a] != drawLayers_[b] ? drawLayers_[a] < drawLayers_[b] : a < b;
        });
    out.commands.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        out.commands[i] = built[drawOrder_[i]];
}

void Engine::Draw() {
    BuildDrawList(nextFrame_);
    drawer_.Present(*backend_, nextFrame_);
}

}  // namespace ww::engine
