// Places its object for the window's orientation: the placement it was built with in
// portrait, and what `landscape` computes from the visible canvas in landscape; with
// `fillWindow` (backgrounds and touch blockers) the whole visible canvas in any window. It
// re-applies whenever the orientation or the visible canvas changes, in the frame of the change,
// and then tells `onChanged` (a board lays its lines out again there). Nothing else about the
// object changes, so a drag in progress, a board's progress and an open dialog survive.
// `SetMirrored` mirrors the portrait placement about the parent's vertical centre line
// before the landscape rule sees it, so a handed layout and the orientation compose: the
// same window gives the same screen at a fresh start and after a resize.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace ww::engine {

// How much taller than the canvas a window shows it (0 at 9:16 and in any wider window).
inline float TallExtra(Rect visible) {
    return visible.h > CANVAS_HEIGHT ? visible.h - CANVAS_HEIGHT : 0.f;
}

struct Placement {
    Vec2 position;  // local, canvas px
    Vec2 size;
};

class OrientationLayout : public Component {
  public:
    // Given the visible canvas (canvas px, centred on the canvas) and the portrait
    // placement, the landscape placement.
    std::function<Placement(Rect visible, Placement portrait)> landscape;
    bool fillWindow = false;
    // Keeps its distance from the window's bottom edge rather than the canvas's (a sheet that
    // rises from the bottom of a phone taller than 9:16, the wheel). The parent spans the canvas.
    bool bottomEdge = false;
    // Keeps its distance from the window's top edge likewise (the top bar).
    bool topEdge = false;
    // Takes a phone's height beyond 9:16 into its own, its centre kept: what stands between
    // the top bar and the wheel (the board).
    bool growTall = false;
    std::function<void()> onChanged;

    void Awake() override;
    void Update() override { Apply(); }
    void Apply();
    void SetMirrored(bool mirrored);
    void DescribeFields(nlohmann::json& out) const override;

  private:
    Placement portrait_;
    bool applied_ = false;
    bool landscapeApplied_ = false;
    bool mirrored_ = false;
    bool mirroredApplied_ = false;
    Vec2 appliedVisible_{0, 0};
};

}  // namespace ww::engine
