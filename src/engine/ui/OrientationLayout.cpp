/*
 * Remembers the placement found at Awake and switches the object between it and a landscape one;
 * each frame compares the camera's state with what was last applied.
 */
#include "engine/ui/OrientationLayout.h"

#include "engine/Engine.h"

namespace ww::engine {

void OrientationLayout::Awake() {
    GameObject& o = gameObject();
    portrait_ = {{o.localPosition.x, o.localPosition.y}, o.size};
    Apply();
}

void OrientationLayout::Apply() {
    const Camera& camera = engine().camera();
    const bool wide = camera.landscape();
    const Rect visible = camera.VisibleCanvas();
    // In portrait a width change alone is ignored, since that placement does not depend on it.
    if (applied_ && wide == landscapeApplied_ && (!wide || visible.w == appliedWidth_)) return;
    const bool first = !applied_;
    applied_ = true;
    landscapeApplied_ = wide;
    appliedWidth_ = visible.w;

    Placement p = portrait_;
    if (wide && fillWindow)
        p = {portrait_.position, {visible.w, visible.h}};
    else if (wide && landscape)
        p = landscape(visible, portrait_);
    GameObject& o = gameObject();
    o.localPosition = {p.position.x, p.position.y, o.localPosition.z};
    o.size = p.size;
    // Called last, so the listener sees the new size; the first application is silent.
    if (!first && onChanged) onChanged();
}

void OrientationLayout::DescribeFields(nlohmann::json& out) const {
    out["landscape"] = landscapeApplied_;
}

}  // namespace ww::engine
