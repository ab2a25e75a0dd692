// The walk the drawing and the touch hit test share: every active object of a tree in
// drawing order within its layer, with the opacity, raycast blocking, interactability,
// sorting layer and clip it inherits from above (what its UI elements say). Internal to the
// engine.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UiElement.h"

namespace ww::engine::detail {

inline Rect CanvasBounds(const GameObject& o) {
    Affine m = o.LocalToWorld();
    Rect r = o.rect();
    Vec2 corners[4] = {Camera::WorldToCanvas(m.Apply({r.x, r.y, 0})),
                       Camera::WorldToCanvas(m.Apply({r.x + r.w, r.y, 0})),
                       Camera::WorldToCanvas(m.Apply({r.x, r.y + r.h, 0})),
                       Camera::WorldToCanvas(m.Apply({r.x + r.w, r.y + r.h, 0}))};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

inline std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Walks the drawable tree in drawing order within a layer, handing each active object to
// `visit` with the state inherited from above it.
template <class F>
void WalkDrawable(const Engine& engine, const GameObject& o, WalkState state, F&& visit) {
    if (!o.activeSelf() || o.IsDestroying()) return;
    if (o.sortingLayer) state.layer = engine.SortingLayerOrder(*o.sortingLayer);
    bool clips = false;
    for (auto& component : o.components())
        if (auto* element = dynamic_cast<const UiElement*>(component.get())) {
            element->Inherit(state);
            clips = clips || element->ClipsChildren();
        }
    visit(o, state);
    if (clips) state.clip = Intersect(state.clip, CanvasBounds(o));
    for (auto& child : o.children())
        WalkDrawable(engine, *child, state, visit);
}

}  // namespace ww::engine::detail
