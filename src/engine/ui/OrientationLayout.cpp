/*
 * Captures the built placement in Awake, then recomputes the object's position and size from it
 * when the window or the mirroring changes. Each pass starts from that stored placement rather
 * than the current one, so offsets don't add up over repeated passes. Update polls through Apply,
 * whose early return ends an unchanged frame.
 */
#include "engine/ui/OrientationLayout.h"

#include <algorithm>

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
    // In portrait the visible size matters only to the four flags, so without them a resize is
    // ignored; in landscape it is always compared.
    if (applied_ && wide == landscapeApplied_ && mirrored_ == mirroredApplied_ &&
        ((!wide && !fillWindow && !bottomEdge && !topEdge && !growTall) ||
         (visible.w == appliedVisible_.x && visible.h == appliedVisible_.y)))
        return;
    const bool first = !applied_;
    applied_ = true;
    landscapeApplied_ = wide;
    appliedVisible_ = {visible.w, visible.h};
    mirroredApplied_ = mirrored_;

    Placement portrait = portrait_;
    if (mirrored_) portrait.position.x = -portrait.position.x;
    Placement p = portrait;
    if (fillWindow) {
        // Kept centred where it was built, as large as the window (a phone taller than
        // 9:16 included), the canvas's own size at least.
        p = {portrait.position,
             {std::max(visible.w, portrait.size.x), std::max(visible.h, portrait.size.y)}};
    } else if (wide && landscape)
        p = landscape(visible, portrait);
    const float extra = TallExtra(visible);
    if (bottomEdge) p.position.y -= extra / 2;
    if (topEdge) p.position.y += extra / 2;
    if (growTall && extra > 0) {
        p.size.y += extra;
        // Offsets the growth by the pivot to hold the centre still: with 200 extra and pivot.y 0,
        // the position drops 100.
        p.position.y += extra * (gameObject().pivot.y - 0.5f);
    }
    GameObject& o = gameObject();
    o.localPosition = {p.position.x, p.position.y, o.localPosition.z};
    o.size = p.size;
    // The first pass is not announced, only later ones.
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
