// Tweens: animated changes of an object's position (to a point, or along a smoothed path
// over a time or at a speed), scale, rotation, or of a number reported to a callback.
// A tween belongs to its target object: it pauses while the target is inactive and is
// dropped when the target is destroyed. A value tween's per-step callback, and a completion
// callback (once, at the end), run only while their owner (the target unless another object
// is named) is alive. Starting a move,
// scale or rotation stops a running tween of the same kind on the same target, so two
// tweens never fight over one property. Default easing: EaseOutSine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ww::engine {

class GameObject;
class Tweens;

enum class Space { World, Local };

class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(Tweens* system, std::uint64_t id) : system_(system), id_(id) {}

    TweenHandle& Ease(EaseType ease);
    TweenHandle& Delay(float seconds);
    TweenHandle& IgnoreTimeScale(bool ignore = true);
    TweenHandle& Loop(LoopType loop);
    // Runs when the tween ends, while `owner` (default: the target) is alive.
    TweenHandle& OnComplete(std::function<void()> fn, const Object* owner = nullptr);
    bool IsRunning() const;
    std::uint64_t id() const { return id_; }

  private:
    Tweens* system_ = nullptr;
    std::uint64_t id_ = 0;
};

class Tweens {
  public:
    Tweens();
    ~Tweens();

    TweenHandle MoveTo(GameObject& target, Vec3 position, float time, Space space = Space::World);
    TweenHandle MoveAlongPath(GameObject& target, std::vector<Vec3> path, float time,
                              Space space = Space::World);
    TweenHandle MoveAlongPathAtSpeed(GameObject& target, std::vector<Vec3> path, float speed,
                                     Space space = Space::World);
    TweenHandle ScaleTo(GameObject& target, Vec3 scale, float time);
    TweenHandle RotateBy(GameObject& target, float degrees, float time);
    // `onUpdate` gets each step's value while `owner` (default: the target) is alive.
    TweenHandle ValueTo(GameObject& target, float from, float to, float time,
                        std::function<void(float)> onUpdate, const Object* owner = nullptr);

    void StopAll(const GameObject& target);
    int CountFor(const GameObject& target) const;
    size_t size() const;
    // Some tween moves this frame: its target is alive and active (a paused one waits).
    bool AnyRunning() const;

    // FrameStep::Tweens.
    void Advance(float deltaTime, float unscaledDeltaTime);

  private:
    friend class TweenHandle;
    struct Tween;
    Tween* FindTween(std::uint64_t id);
    TweenHandle Add(std::unique_ptr<Tween> tween);
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::uint64_t nextId_ = 0;
};

}  // namespace ww::engine
