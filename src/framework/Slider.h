// A level chosen on a track: 0 to `maximum` in steps of `step`. A finger or the mouse sets
// it where it presses on the track and as it drags along it; with the keyboard focus on the
// slider's button, Left and Right take one step (KeyboardFocus leaves those keys to it).
// Every change goes to `write` at once and the knob, the fill and the caption follow what
// `read` gives back, so what shows is what is saved. The track's object carries the push
// button (a touch target and a place for the focus ring).
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace ww::framework {

class Slider : public engine::Component {
  public:
    int step = 10;
    int maximum = 100;
    std::function<int()> read;
    std::function<void(int)> write;
    engine::Ref<engine::GameObject> track;  // its width less the knob's is the knob's travel
    engine::Ref<engine::GameObject> fill;   // grows from the track's left end
    engine::Ref<engine::GameObject> knob;
    engine::Ref<engine::Text> label;  // "70%"

    int value() const { return read ? read() : 0; }
    // Snapped to a step within 0..maximum; writes only a change.
    void SetValue(int value);
    // The value under a window x on the track.
    int ValueAt(float windowX) const;
    void Refresh();

    void Start() override;
    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    bool dragging_ = false;
    bool focused_ = false;  // the ring was on it at the end of the last frame
};

}  // namespace ww::framework
