// The engine's drawing: sorting layers and the draw list built from the scenes (FrameStep::Draw).
#include <algorithm>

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

}  // namespace

DrawList Engine::BuildDrawList() const {
    struct Item {
        int layer;
        size_t order;
        DrawCommand cmd;
    };
    std::vector<Item> items;
    size_t order = 0;
    auto paint = [this](Color c) { return colorMap ? colorMap(c) : c; };
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        if (!scene) continue;
        for (auto& root : scene->roots()) {
            WalkDrawable(
                *this, *root, VisitState{}, [&](const GameObject& o, const VisitState& st) {
                    for (auto& comp : o.components()) {
                        if (!comp->enabled) continue;
                        DrawCommand cmd;
                        cmd.clip = st.clip;
                        if (auto* line = dynamic_cast<const LineRenderer*>(comp.get())) {
                            if (line->positionCount() < 2) continue;
                            cmd.kind = DrawCommand::Kind::Line;
                            for (auto& p : line->positions())
                                cmd.points.push_back(Camera::WorldToCanvas(p));
                            cmd.width = line->width * CANVAS_PX_PER_UNIT;
                            cmd.color = paint(line->color);
                            cmd.color.a *= st.alpha;
                            items.push_back({SortingLayerOrder(line->sortingLayerName), order++,
                                             std::move(cmd)});
                            continue;
                        }
                        auto* graphic = dynamic_cast<const Graphic*>(comp.get());
                        if (!graphic) continue;
                        float alpha = graphic->color.a * st.alpha;
                        if (alpha <= 0.001f) continue;
                        FillPlacement(cmd, o, PressScaleOf(o));
                        cmd.color = paint(graphic->color);
                        cmd.color.a *= st.alpha;
                        if (auto* image = dynamic_cast<const Image*>(graphic)) {
                            cmd.kind = DrawCommand::Kind::Shape;
                            cmd.shape = image->shape;
                            cmd.shape.borderColor = paint(cmd.shape.borderColor);
                            cmd.shape.colorBottom = paint(cmd.shape.colorBottom);
                        } else if (auto* text = dynamic_cast<const Text*>(graphic)) {
                            if (text->text.empty()) continue;
                            cmd.kind = DrawCommand::Kind::Text;
                            cmd.text = text->text;
                            cmd.fontSize = text->drawnFontSize();
                            cmd.weight = text->weight;
                            cmd.hAlign = text->hAlign;
                            cmd.vAlign = text->vAlign;
                            cmd.wrap = text->wrap;
                            if (cmd.size.x <= 0 || cmd.size.y <= 0)
                                cmd.size = {text->preferredWidth(), text->preferredHeight()};
                        } else {
                            continue;
                        }
                        items.push_back({st.layer, order++, std::move(cmd)});
                    }
                });
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.layer < b.layer; });
    DrawList list;
    list.clearColor = paint(clearColor);
    list.commands.reserve(items.size());
    for (auto& item : items)
        list.commands.push_back(std::move(item.cmd));
    return list;
}

void Engine::Draw() {
    drawer_.Present(*backend_, BuildDrawList());
}

}  // namespace ww::engine
