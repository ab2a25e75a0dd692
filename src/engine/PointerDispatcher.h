// The pointer's way into the UI: the raycast that finds the topmost touch target under a
// point, the one rule for "the button under this point" (the nearest button at or above
// that target, if it is enabled), and the press, hover and click of buttons that
// FrameStep::Touches runs. The line drawer, keyboard focus and automation ask it rather than
// repeat the rule.
#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace ww::engine {

class Backend;
class Pressable;
class Engine;
class GameObject;
class Input;
class Scene;

class PointerDispatcher {
  public:
    explicit PointerDispatcher(Engine& engine) : engine_(engine) {}

    // The topmost touch target under a window position, or nullptr.
    GameObject* RaycastTopmost(Vec2 screen) const;
    // The same for many points at once, in one walk of the scenes (one result a point).
    std::vector<GameObject*> RaycastTopmost(const std::vector<Vec2>& screens) const;
    // The button a touch at `screen` would press, or nullptr (none, or a disabled one).
    Pressable* ButtonAt(Vec2 screen) const { return ButtonAbove(RaycastTopmost(screen)); }
    // The same rule from a raycast's result.
    static Pressable* ButtonAbove(GameObject* hit);

    // FrameStep::Touches: a press takes the button under it, a resting mouse lifts the one
    // under it, and a release on the pressed button clicks it.
    void Dispatch(Input& input, Backend& backend);
    // The press in progress will not click (a scroll view took it over as a drag).
    void CancelPendingClick();
    // A scene is unloading: a press on one of its buttons is dropped.
    void Forget(const Scene& scene);

  private:
    // One point of a raycast: where it is, and the topmost target found under it so far.
    struct RaycastHit {
        Vec3 world;
        Vec2 canvas;
        GameObject* object = nullptr;
        int layer = 0;
        size_t order = 0;
    };
    // Fills each hit's target in one walk of the scenes (`world` and `canvas` set by the caller).
    void Raycast(std::span<RaycastHit> hits) const;

    Engine& engine_;
    Ref<Pressable> pressed_;
    Ref<Pressable> hovered_;
};

}  // namespace ww::engine
