/*
 * Maps between a stored value and a position on a track, in both directions. Update turns a press,
 * drag or arrow key into a SetValue call; SetValue snaps, writes, and has Refresh redraw from what
 * `read` returns. ValueAt and Refresh must keep the same geometry, or the knob would drift from
 * the finger.
 */
#include "framework/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "framework/KeyboardFocus.h"
#include "framework/ReadAloud.h"

namespace ww::framework {

void Slider::Start() {
    Refresh();
}

void Slider::SetValue(int v) {
    // With step 10, 74 snaps to 70 and 75 to 80; `step` must not be zero.
    const int snapped = std::clamp(int(std::lround(double(v) / step)) * step, 0, maximum);
    // A drag within one step ends here, so it neither writes nor speaks again.
    if (snapped == value()) return;
    if (write) write(snapped);
    Refresh();
    ReadAloud::Say(std::to_string(value()) + "%", engine::SpeechImportance::Chatter);
}

int Slider::ValueAt(float windowX) const {
    const engine::GameObject* t = track.get();
    if (!t) return value();
    const engine::Rect r = engine().ScreenRect(*t);
    if (r.w <= 0) return value();
    const engine::GameObject* k = knob.get();
    // Half the knob's width, scaled to window units. For a track 100 wide shown at 200 with a knob
    // of 20, the inset is 20 and the travel 160, so a press 116 from the left edge gives 0.6, or
    // 60 of 100.
    const float inset = k && t->size.x > 0 ? r.w * k->size.x / t->size.x / 2 : 0.f;
    const float travel = r.w - 2 * inset;
    if (travel <= 0) return value();
    const float at = std::clamp((windowX - r.x - inset) / travel, 0.f, 1.f);
    return int(std::lround(at * float(maximum) / float(step))) * step;
}

void Slider::Refresh() {
    const int v = value();
    const float share = maximum > 0 ? float(v) / float(maximum) : 0.f;
    if (label) label->text = std::to_string(v) + "%";
    const engine::GameObject* t = track.get();
    if (!t) return;
    // The knob stays within the track: its centre travels the width less its own.
    const float width = t->size.x;
    const float knobWidth = knob ? knob->size.x : 0.f;
    const float travel = std::max(0.f, width - knobWidth);
    // Positions count from the track's centre. With width 100, knob 20 and value 70 of 100, the
    // knob sits at 16, and the fill is 66 wide, centred at -17, so it ends under the knob's
    // centre.
    const float at = -travel / 2 + share * travel;
    if (auto* k = knob.get()) k->localPosition.x = at;
    if (auto* f = fill.get()) {
        f->size.x = at + width / 2;
        f->localPosition.x = -width / 2 + f->size.x / 2;
    }
}

void Slider::Update() {
    engine::GameObject* t = track.get();
    if (!t) return;
    const engine::Input& input = engine().input();
    const engine::PointerState& pointer = input.pointer();
    if (pointer.pressedThisFrame) {
        const engine::GameObject* hit =
            engine().pointerDispatcher().RaycastTopmost(pointer.position);
        dragging_ = false;
        // A drag starts only when the topmost object hit is the track or lies beneath it, so
        // something drawn above keeps the press.
        for (const engine::GameObject* o = hit; o; o = o->parent())
            dragging_ = dragging_ || o == t;
        if (auto* button = t->GetComponent<engine::Button>())
            dragging_ = dragging_ && button->IsInteractable();
    }
    // The release frame counts too, so a press and release within one frame still sets the value.
    if (dragging_ && (pointer.held || pointer.releasedThisFrame))
        SetValue(ValueAt(pointer.position.x));
    if (pointer.releasedThisFrame || !pointer.held) dragging_ = dragging_ && pointer.held;

    auto* focus = KeyboardFocus::instance;
    auto* button = t->GetComponent<engine::Button>();
    // As everywhere, the arrow that brings the ring out only shows where the focus is.
    const bool focusedBefore =
        std::exchange(focused_, focus && button && focus->focused() == button);
    if (!focusedBefore || !focused_) return;
    for (const engine::KeyEvent& key : input.keys()) {
        // At 0 the clamp in SetValue turns this into no change.
        if (key.code == engine::KeyCode::Left) SetValue(value() - step);
        if (key.code == engine::KeyCode::Right) SetValue(value() + step);
    }
}

void Slider::DescribeFields(nlohmann::json& out) const {
    out["value"] = value();
    out["dragging"] = dragging_;
}

}  // namespace ww::framework
