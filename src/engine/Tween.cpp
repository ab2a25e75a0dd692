/*
 * Runs tweens frame by frame. The start methods fill a Tween and pass it to Add, which retires
 * rivals on the same target and gives out an id; handles use that id to find the tween again for
 * later settings. Advance then moves time on, applies the new value and fires callbacks. A cleared
 * target marks a dead tween: stopping, replacing and finishing only clear it, and the entry is
 * erased at the end of Advance.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Spline.h"

namespace ww::engine {

struct Tweens::Tween {
    enum class Kind { Move, Path, Scale, Rotate, Value } kind;
    std::uint64_t id = 0;
    Ref<GameObject> target;
    float duration = 0;
    float elapsed = 0;
    float delay = 0;
    EaseType ease = EaseType::EaseOutSine;
    LoopType loop = LoopType::None;
    bool ignoreTimeScale = false;
    bool begun = false;
    Space space = Space::World;
    // Move and scale: from / to. Rotate: from/to in x. Value: from/to in x.
    Vec3 from, to;
    // Because of the extra ends, the path's real points sit at index 1 to size - 2.
    std::vector<Vec3> path;  // extended control points
    float speed = 0;         // path at a speed: the duration is set when it begins
    std::function<void(float)> onUpdate;
    std::shared_ptr<Object*> updateOwner;  // null: the target owns it
    std::function<void()> onComplete;
    std::shared_ptr<Object*> completeOwner;
    // Tells a named owner from the default, where the target's own life decides whether the
    // completion runs.
    bool hasCompleteOwner = false;
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

TweenHandle& TweenHandle::Ease(EaseType ease) {
    // The lookup runs on each call, so settings on a finished, stopped or replaced tween quietly
    // do nothing.
    if (auto* t = system_ ? system_->FindTween(id_) : nullptr) t->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::Delay(float seconds) {
    if (auto* t = system_ ? system_->FindTween(id_) : nullptr) t->delay = std::max(0.f, seconds);
    return *this;
}
TweenHandle& TweenHandle::IgnoreTimeScale(bool ignore) {
    if (auto* t = system_ ? system_->FindTween(id_) : nullptr) t->ignoreTimeScale = ignore;
    return *this;
}
TweenHandle& TweenHandle::Loop(LoopType loop) {
    if (auto* t = system_ ? system_->FindTween(id_) : nullptr) t->loop = loop;
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn, const Object* owner) {
    if (auto* t = system_ ? system_->FindTween(id_) : nullptr) {
        t->onComplete = std::move(fn);
        if (owner) {
            t->completeOwner = owner->token();
            t->hasCompleteOwner = true;
        }
    }
    return *this;
}
bool TweenHandle::IsRunning() const {
    return system_ && system_->FindTween(id_) != nullptr;
}
// Dead entries can stay in the list until Advance erases them, so a matching id alone is not
// enough.
Tweens::Tween* Tweens::FindTween(std::uint64_t id) {
    for (auto& t : tweens_)
        if (t->id == id && t->target) return t.get();
    return nullptr;
}

TweenHandle Tweens::Add(std::unique_ptr<Tween> tween) {
    GameObject* target = tween->target.get();
    if (!target) return {};
    if (tween->kind != Tween::Kind::Value) {
        // A move and a path both write the position, so they count as one kind and replace each
        // other.
        bool isMove = tween->kind == Tween::Kind::Move || tween->kind == Tween::Kind::Path;
        for (auto& t : tweens_) {
            if (t->target != target) continue;
            bool sameKind = isMove ? (t->kind == Tween::Kind::Move || t->kind == Tween::Kind::Path)
                                   : t->kind == tween->kind;
            // Only marked here: Add can be called from a callback while Advance walks the list by
            // index, and erasing would shift entries under it. The replaced tween's completion
            // does not run.
            if (sameKind) t->target.reset();  // the newer tween wins
        }
    }
    tween->id = ++nextId_;
    tween->duration = std::max(tween->duration, 0.f);
    TweenHandle handle(this, tween->id);
    tweens_.push_back(std::move(tween));
    return handle;
}

TweenHandle Tweens::MoveTo(GameObject& target, Vec3 position, float time, Space space) {
    auto t = std::make_unique<Tween>();
    t->kind = Tween::Kind::Move;
    t->target = Ref<GameObject>(target);
    t->to = position;
    t->duration = time;
    t->space = space;
    return Add(std::move(t));
}

TweenHandle Tweens::MoveAlongPath(GameObject& target, std::vector<Vec3> path, float time,
                                  Space space) {
    if (path.size() < 2) {
        if (path.size() == 1) return MoveTo(target, path[0], time, space);
        Log::Error("Tweens: a path needs at least one point");
        return {};
    }
    auto t = std::make_unique<Tween>();
    t->kind = Tween::Kind::Path;
    t->target = Ref<GameObject>(target);
    t->path = ExtendControlPoints(path);
    t->duration = time;
    t->space = space;
    return Add(std::move(t));
}

TweenHandle Tweens::MoveAlongPathAtSpeed(GameObject& target, std::vector<Vec3> path, float speed,
                                         Space space) {
    float length = PathLength(path);
    // A length of 10 at speed 4 lasts 2.5 seconds; a speed of zero or less gives duration 0, which
    // jumps to the end on the first step.
    float time = speed > 0 ? length / speed : 0;
    return MoveAlongPath(target, std::move(path), time, space);
}

TweenHandle Tweens::ScaleTo(GameObject& target, Vec3 scale, float time) {
    auto t = std::make_unique<Tween>();
    t->kind = Tween::Kind::Scale;
    t->target = Ref<GameObject>(target);
    t->to = scale;
    t->duration = time;
    return Add(std::move(t));
}

TweenHandle Tweens::RotateBy(GameObject& target, float degrees, float time) {
    auto t = std::make_unique<Tween>();
    t->kind = Tween::Kind::Rotate;
    t->target = Ref<GameObject>(target);
    t->to = {degrees, 0, 0};
    t->duration = time;
    return Add(std::move(t));
}

TweenHandle Tweens::ValueTo(GameObject& target, float from, float to, float time,
                            std::function<void(float)> onUpdate, const Object* owner) {
    auto t = std::make_unique<Tween>();
    t->kind = Tween::Kind::Value;
    t->target = Ref<GameObject>(target);
    t->from = {from, 0, 0};
    t->to = {to, 0, 0};
    t->duration = time;
    t->onUpdate = std::move(onUpdate);
    if (owner) t->updateOwner = owner->token();
    return Add(std::move(t));
}

void Tweens::StopAll(const GameObject& target) {
    for (auto& t : tweens_)
        if (t->target == &target) t->target.reset();
}

int Tweens::CountFor(const GameObject& target) const {
    int n = 0;
    for (auto& t : tweens_)
        n += t->target == &target ? 1 : 0;
    return n;
}

size_t Tweens::size() const {
    size_t n = 0;
    for (auto& t : tweens_)
        n += t->target ? 1 : 0;
    return n;
}

namespace {
void ApplyMove(GameObject& o, Space space, Vec3 p) {
    if (space == Space::Local)
        o.localPosition = p;
    else
        o.SetPosition(p);
}
}  // namespace

bool Tweens::AnyRunning() const {
    return std::any_of(tweens_.begin(), tweens_.end(), [](const auto& t) {
        const GameObject* o = t->target.get();
        return o && o->activeInHierarchy();
    });
}

void Tweens::Advance(float deltaTime, float unscaledDeltaTime) {
    const size_t count = tweens_.size();  // tweens added by callbacks start next frame
    for (size_t i = 0; i < count; ++i) {
        // Callbacks may grow the list and move its storage, but the Tween objects stay where they
        // are, so this pointer still holds.
        Tween* t = tweens_[i].get();
        GameObject* o = t->target.get();
        if (!o) continue;
        if (!o->activeInHierarchy()) continue;  // paused with its object
        float dt = t->ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        if (t->delay > 0) {
            t->delay -= dt;
            if (t->delay > 0) continue;
            // Time left over after the delay counts towards the tween: a delay of 0.05 with a step
            // of 0.08 leaves 0.03.
            dt = -t->delay;
            t->delay = 0;
        }
        // The start value is read only now, after the delay, so the tween sets out from wherever
        // the object is by then.
        if (!t->begun) {
            t->begun = true;
            if (t->kind == Tween::Kind::Move)
                t->from = t->space == Space::Local ? o->localPosition : o->position();
            else if (t->kind == Tween::Kind::Scale)
                t->from = o->localScale;
            else if (t->kind == Tween::Kind::Rotate)
                t->from = {o->localRotation, 0, 0};
        }
        t->elapsed += dt;
        // Fixed steps add up to a hair under the duration in float: finish within 0.1 ms.
        bool finished = t->duration <= 0 || t->elapsed >= t->duration - 1e-4f;
        float raw = t->duration <= 0 ? 1.f : std::min(t->elapsed / t->duration, 1.f);
        // With duration 2 and elapsed 3 the cycle is 1.5, so raw is 0.5 on the way back. Looping
        // tweens do not finish by themselves; they run until stopped, replaced or their target is
        // gone.
        if (t->loop == LoopType::PingPong) {
            float cycle = t->duration <= 0 ? 0 : std::fmod(t->elapsed / t->duration, 2.f);
            raw = cycle <= 1 ? cycle : 2 - cycle;
            finished = false;
        } else if (t->loop == LoopType::Loop) {
            raw = t->duration <= 0 ? 1.f : std::fmod(t->elapsed / t->duration, 1.f);
            finished = false;
        }
        // Exactly 1 at the end lands on the final value even when elapsed stopped just short,
        // within the tolerance.
        float e = finished ? 1.f : ApplyEase(t->ease, raw);
        switch (t->kind) {
            case Tween::Kind::Move:
                ApplyMove(*o, t->space, Vec3::Lerp(t->from, t->to, e));
                break;
            case Tween::Kind::Path:
                // The last entry is only the extra end, so the finish takes the one before it.
                ApplyMove(
                    *o, t->space,
                    finished ? t->path[t->path.size() - 2] : InterpolateCatmullRom(t->path, e));
                break;
            case Tween::Kind::Scale:
                o->localScale = Vec3::Lerp(t->from, t->to, e);
                break;
            case Tween::Kind::Rotate:
                // The stored amount is relative: a start of 30 with an amount of 90 gives 75 at e
                // = 0.5 and ends at 120.
                o->localRotation = t->from.x + t->to.x * e;
                break;
            case Tween::Kind::Value: {
                float v = t->from.x + (t->to.x - t->from.x) * e;
                if (t->onUpdate && (!t->updateOwner || IsAlive(t->updateOwner))) {
                    // A std::exception from the callback is logged and goes no further, so the
                    // remaining tweens still advance and this one keeps running.
                    try {
                        t->onUpdate(v);
                    } catch (const std::exception& ex) {
                        Log::Error("Exception in a tween update of " + o->path() + ": " +
                                   ex.what());
                    }
                }
                break;
            }
        }
        if (!finished) continue;
        // Callback, owner check and label are taken before the target is cleared, since the check
        // may read the target and the callback may destroy the object. Clearing before the call
        // means that a handle already reports this tween as not running, and that the callback can
        // start a new one of the same kind.
        auto onComplete = std::move(t->onComplete);
        bool ownerAlive = t->hasCompleteOwner ? IsAlive(t->completeOwner) : bool(t->target);
        std::string label = o->path();
        t->target.reset();
        if (onComplete && ownerAlive) {
            try {
                onComplete();
            } catch (const std::exception& ex) {
                Log::Error("Exception in a tween completion of " + label + ": " + ex.what());
            }
        }
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->target; });
}

}  // namespace ww::engine
