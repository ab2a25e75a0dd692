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
    if (applied_ && wide == landscapeApplied_ && mirrored_ == mirroredApplied_ &&
        (!wide || visible.w == appliedWidth_))
        return;
    const bool first = !applied_;
    applied_ = true;
    landscapeApplied_ = wide;
    appliedWidth_ = visible.w;
    mirroredApplied_ = mirrored_;

    Placement portrait = portrait_;
    if (mirrored_) portrait.position.x = -portrait.position.x;
    Placement p = portrait;
    if (wide && fillWindow)
        p = {portrait.position, {visible.w, visible.h}};
    else if (wide && landscape)
        p = landscape(visible, portrait);
    GameObject& o = gameObject();
    o.localPosition = {p.position.x, p.position.y, o.localPosition.z};
    o.size = p.size;
    if (!first && onChanged) onChanged();
}

void OrientationLayout::SetMirrored(bool mirrored) {
    mirrored_ = mirrored;
    Apply();
}

void OrientationLayout::DescribeFields(nlohmann::json& out) const {
    out["landscape"] = landscapeApplied_;
    out["mirrored"] = mirroredApplied_;
}

}  // namespace ww::engine
