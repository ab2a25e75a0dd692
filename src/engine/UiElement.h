// What the core's draw walk, raycast and pointer dispatch ask of a component. The core names
// no UI type: the UI library (engine/ui) derives its components from these and answers, so
// it stands above the core and the core compiles without it.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace ww::engine {

// What the walk hands down from an object to itself and everything beneath it.
struct WalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    int layer = 0;
    std::optional<Rect> clip;  // canvas px
};

class UiElement : public Component {
  public:
    // Group opacity and touch switches for the object and everything beneath it (asked
    // whether or not the component is enabled).
    virtual void Inherit(WalkState& /*state*/) const {}
    // Clips what is drawn and touched beneath the object (not the object itself) to its
    // rectangle.
    virtual bool ClipsChildren() const { return false; }
    // Catches touches on its object's rectangle while enabled.
    virtual bool CatchesTouches() const { return false; }
    // Fills `cmd` (a fresh command) with what the enabled component draws under `state`:
    // the sorting layer order to draw it in, or nothing when it draws nothing this frame.
    // Shapes and texts wholly off screen are dropped after.
    virtual std::optional<int> Draw(DrawCommand& /*cmd*/, const WalkState& /*state*/) const {
        return std::nullopt;
    }
};

// The part of a button the pointer dispatch drives: pressed under a touch, hovered under a
// resting mouse, clicked by a release on itself.
class Pressable : public UiElement {
  public:
    // Its own switches and every group above it.
    virtual bool IsInteractable() const = 0;
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }

  protected:
    // Runs inside the engine's guard.
    virtual void Click() = 0;

  private:
    friend class PointerDispatcher;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace ww::engine
