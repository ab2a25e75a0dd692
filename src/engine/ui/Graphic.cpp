// What the UI's components draw and hand down in the engine's draw walk.
#include "engine/ui/Graphic.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"

namespace ww::engine {

namespace {

// Walks from the object up through its parents, so a label or icon scales with the button that
// holds it. The nearest pressed or hovered button decides; an idle one does not stop the search.
float PressScaleOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* b = p->GetComponent<Button>()) {
            if (b->pressed()) return b->pressedScale;
            if (b->hovered() && b->IsInteractable()) return b->hoverScale;
        }
    return 1.f;
}

}  // namespace

// Opacities multiply down the tree (0.5 within 0.5 gives 0.25), while the switches can only be
// turned off: a group cannot re-enable what one above it disabled.
void CanvasGroup::Inherit(WalkState& state) const {
    state.alpha *= alpha;
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
    state.interactable = state.interactable && interactable;
}

void Graphic::Place(DrawCommand& cmd, const WalkState& state) const {
    const GameObject& o = gameObject();
    cmd.clip = state.clip;
    Affine m = o.LocalToWorld();
    // The press scale goes into the size only, not into this position, so each graphic shrinks
    // about its own pivot.
    cmd.pivotPosition = Camera::WorldToCanvas(m.Apply({0, 0, 0}));
    Vec3 s = o.lossyScale();
    const float pressScale = PressScaleOf(o);
    cmd.scale = {s.x * CANVAS_PX_PER_UNIT * pressScale, s.y * CANVAS_PX_PER_UNIT * pressScale};
    cmd.rotation = o.rotation();
    cmd.size = o.size;
    cmd.pivot = o.pivot;
    cmd.color = engine().Paint(color);
    cmd.color.a *= state.alpha;
}

std::optional<int> Image::Draw(DrawCommand& cmd, const WalkState& state) const {
    // An empty result in place of a layer means there is nothing to draw.
    if (color.a * state.alpha <= 0.001f) return std::nullopt;
    Place(cmd, state);
    // A button's own background lightens under a resting mouse; its label and icon keep
    // their contrast.
    if (auto* b = gameObject().GetComponent<Button>();
        b && b->hovered() && !b->pressed() && b->IsInteractable()) {
        // Moves each channel this share of the way to white: 0.5 with 0.2 becomes 0.6. Alpha
        // stays, so the fade from Place is kept.
        const float t = b->hoverLighten;
        cmd.color = {cmd.color.r + (1 - cmd.color.r) * t, cmd.color.g + (1 - cmd.color.g) * t,
                     cmd.color.b + (1 - cmd.color.b) * t, cmd.color.a};
    }
    cmd.kind = DrawCommand::Kind::Shape;
    cmd.shape = shape;
    // The walk's opacity is not applied here, because border and bottom alpha are relative to the
    // fill's alpha, which already has it.
    cmd.shape.borderColor = engine().Paint(cmd.shape.borderColor);
    cmd.shape.colorBottom = engine().Paint(cmd.shape.colorBottom);
    return state.layer;
}

std::optional<int> Text::Draw(DrawCommand& cmd, const WalkState& state) const {
    if (color.a * state.alpha <= 0.001f || text.empty()) return std::nullopt;
    Place(cmd, state);
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = drawnText();
    cmd.fontSize = drawnFontSize();
    cmd.weight = weight;
    cmd.face = engine().fontFace;
    cmd.hAlign = hAlign;
    cmd.vAlign = vAlign;
    // If either side is unset, both are replaced by the measured size of the text.
    if (cmd.size.x <= 0 || cmd.size.y <= 0) {
        const TextMetrics m = preferredSize();
        cmd.size = {m.width, m.height};
    }
    return state.layer;
}

// The points are already in world space, so Place and its button scaling are not used, and the
// layer comes from the line's own sorting layer rather than from the walk.
std::optional<int> LineRenderer::Draw(DrawCommand& cmd, const WalkState& state) const {
    if (positionCount() < 2) return std::nullopt;
    cmd.clip = state.clip;
    cmd.kind = DrawCommand::Kind::Line;
    for (auto& p : positions_)
        cmd.points.push_back(Camera::WorldToCanvas(p));
    cmd.width = width * CANVAS_PX_PER_UNIT;
    cmd.color = engine().Paint(color);
    cmd.color.a *= state.alpha;
    return engine().SortingLayerOrder(sortingLayerName);
}

}  // namespace ww::engine
