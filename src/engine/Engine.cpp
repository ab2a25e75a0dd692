/*
 * Drives the game frame by frame: RunFrame advances the clocks, holds preference saves and then
 * runs the frame steps in order, so changes made by callbacks are committed in one go near the
 * end. New components wake at once, or are queued while a construction scope or a flush is under
 * way. Passes over components work on a list gathered beforehand, so callbacks may add or destroy
 * objects while it is walked. Destruction goes through a queue that a late step empties, which
 * keeps raw pointers valid until then. Between frames, NextWake and PassIdleTime let a loop sleep
 * without losing time.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/Animated.h"
#include "engine/DrawWalk.h"
#include "engine/Log.h"

namespace ww::engine {

Engine* Engine::instance = nullptr;

// A queued destruction. A negative dueTime means due at the next Destruction step whatever the
// clock says; otherwise it is a moment in scaled game time. The Ref lets the entry outlive its
// object, for example when a scene change frees it first.
struct Engine::PendingDestroy {
    Ref<GameObject> object;
    double dueTime;
};

namespace {
// Depth-first over the scenes' trees in tree order, skipping objects being destroyed and,
// unless includeInactive, inactive objects with everything beneath them. `visit` returns
// false to stop.
template <class F>
void WalkObjects(std::initializer_list<const Scene*> scenes, bool includeInactive, F&& visit,
                 std::vector<GameObject*>& stack) {
    // The caller's stack may still hold entries from a walk that `visit` stopped early.
    stack.clear();
    for (const Scene* scene : scenes) {
        if (!scene) continue;
        // Pushed in reverse, so the first root is popped first and the walk follows tree order.
        for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it)
            stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // Skipping an object here also skips its subtree, because its children are never
            // pushed.
            if (o->IsDestroying() || (!includeInactive && !o->activeSelf())) continue;
            if (!visit(*o)) return;
            // Children are read after the visit, so those that `visit` adds to this object are
            // walked too.
            for (auto cit = o->children().rbegin(); cit != o->children().rend(); ++cit)
                stack.push_back(cit->get());
        }
    }
}
// For the const lookups, which cannot borrow the engine's walkStack_; it allocates a stack per
// call.
template <class F>
void WalkObjects(std::initializer_list<const Scene*> scenes, bool includeInactive, F&& visit) {
    std::vector<GameObject*> stack;
    WalkObjects(scenes, includeInactive, std::forward<F>(visit), stack);
}
}  // namespace

// Remembers the engine that was current, so the destructor can put it back. Nested engines must
// therefore end in the reverse order of their creation.
Engine::Engine(std::unique_ptr<Backend> backend)
    : services_(Services::Get()), backend_(std::move(backend)), previous_(instance) {
    instance = this;
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    camera_.SetWindowSize(backend_->windowSize());
}

Engine::~Engine() {
    // Scenes go first: their components may still reach the engine while destroyed.
    for (Scene* scene : {active_.get(), persistent_.get()})
        if (scene)
            for (auto& root : scene->roots())
                if (!root->IsDestroying()) {
                    // Marked before any OnDestroy of this tree runs, so those callbacks already
                    // see the whole subtree as being destroyed.
                    root->MarkSubtreeDestroying();
                    CallOnDestroy(*root);
                }
    // After the OnDestroy calls, which may have started routines or delayed calls, and before the
    // components owning them are freed.
    scheduler_.Clear();
    active_.reset();
    persistent_.reset();
    instance = previous_;
}

Engine& Engine::Get() {
    if (!instance) {
        std::fputs("wordwheel: no engine is running\n", stderr);
        std::abort();
    }
    return *instance;
}

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its earlier name and builder.
    sceneBuilders_[buildIndex] = {std::move(name), std::move(builder)};
}

void Engine::LoadScene(int buildIndex) {
    // Checked at the request, so the lookup in ApplySceneChange finds its entry. A refused request
    // leaves an earlier pending one in place.
    if (!HasScene(buildIndex)) {
        Log::Error("Engine: there is no scene with build index " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = buildIndex;
}

// Given a nested object, this moves the whole tree it belongs to, since scenes own roots. A tree
// that is already persistent is left alone.
void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent())
        root = root->parent();
    if (&root->scene() == persistent_.get()) return;
    auto owned = root->scene().DetachRoot(*root);
    if (owned) persistent_->AdoptRoot(std::move(owned));
}

GameObject& Engine::Instantiate(const Template& tmpl, std::string name, GameObject* parent) {
    // Holds back Awake until the template has returned. Inside a scene builder the depth goes from
    // 1 to 2 and back to 1, so the new components wait for the whole scene. Inside an Awake of a
    // flush it returns to 0, but the running flush picks them up instead.
    ConstructionScope scope(*this);
    Scene& scene = parent ? parent->scene() : (active_ ? *active_ : *persistent_);
    GameObject& object = scene.CreateObject(std::move(name), parent);
    if (tmpl) tmpl(object);
    return object;
}

ConstructionScope::~ConstructionScope() {
    if (--engine_.constructionDepth_ == 0) engine_.FlushConstruction();
}

void Engine::FlushConstruction() {
    // Awake may build more objects; those join the end of the queue and wake in this flush,
    // after the Awake that built them has returned, never inside it.
    if (flushing_) return;
    flushing_ = true;
    // By index, with the size read anew each time: an Awake can append to the queue, which may
    // reallocate it and would invalidate iterators.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i].get();
        // A component can be queued twice; awoken_ lets the second entry pass without effect. One
        // that is inactive now leaves the queue unawoken and is woken through OnActivated later.
        if (c && !c->awoken_ && c->gameObject().activeInHierarchy()) AwakeComponent(*c);
    }
    pendingAwake_.clear();
    flushing_ = false;
}

void Engine::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0) {
        object.Destroy();
        return;
    }
    // The delay counts in scaled time, so it stretches in slow motion and stands still at time
    // scale 0.
    pendingDestroy_.push_back({Ref<GameObject>(object), time_.time + delaySeconds});
}

void Engine::OnDestroyRequested(GameObject& object) {
    pendingDestroy_.push_back({Ref<GameObject>(object), -1});
}

// Outside construction, Awake runs before the call that adds the component returns, so fields the
// caller sets afterwards are not yet visible to it. Use a ConstructionScope where Awake needs
// them.
void Engine::OnComponentAdded(Component& component) {
    if (constructionDepth_ > 0 || flushing_) {
        pendingAwake_.emplace_back(component);
        return;
    }
    if (component.gameObject().activeInHierarchy()) AwakeComponent(component);
}

void Engine::OnActivated(GameObject& object) {
    if (constructionDepth_ > 0 || flushing_) {
        // The construction scope (or the flush under way) wakes them.
        std::vector<GameObject*> stack{&object};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf()) continue;
            // Some of these may be in the queue already; the flush skips the repeats.
            for (auto& c : o->components())
                if (!c->awoken_) pendingAwake_.emplace_back(*c);
            for (auto& child : o->children())
                stack.push_back(child.get());
        }
        return;
    }
    AwakePending(object);
}

// Gathers the components first and wakes them afterwards, because an Awake may add components or
// children and so change the containers being walked.
void Engine::AwakePending(GameObject& root) {
    std::vector<Component*> toWake;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf() || o->IsDestroying()) continue;
        for (auto& c : o->components())
            if (!c->awoken_) toWake.push_back(c.get());
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
            stack.push_back(it->get());
    }
    // Tested again, since an earlier Awake in this list may have woken or destroyed this one.
    for (Component* c : toWake)
        if (!c->awoken_ && !c->IsDestroying()) AwakeComponent(*c);
}

void Engine::AwakeComponent(Component& component) {
    // Set before the call, so a nested activation cannot wake it twice. An Awake that throws still
    // counts, and the component later gets its OnDestroy.
    component.awoken_ = true;
    Guard(component, "Awake", [&] { component.Awake(); });
}

void Engine::ReportException(const Component& component, const char* hook, const char* what) {
    Log::Error("Exception in " + component.gameObject().path() + " (" + component.TypeName() + "." +
               hook + "): " + what);
}

template <class F>
void Engine::ForEachComponent(F&& f) {
    // Raw pointers are safe for the length of one pass: nothing is freed before
    // FrameStep::Destruction.
    if (componentListDepth_ == componentLists_.size()) componentLists_.emplace_back();
    // The reference stays valid if a nested pass appends another list, because a deque does not
    // move its elements when it grows at the end. A vector would.
    std::vector<Component*>& list = componentLists_[componentListDepth_];
    list.clear();
    // The walk is over before any callback runs, so one stack serves every depth.
    WalkObjects(
        {persistent_.get(), active_.get()}, false,
        [&](GameObject& o) {
            for (auto& c : o.components())
                list.push_back(c.get());
            return true;
        },
        walkStack_);
    // Restores the depth even when an exception leaves the pass, so the next pass gets the right
    // list.
    struct Depth {
        std::size_t& depth;
        explicit Depth(std::size_t& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(componentListDepth_);
    // Components added during the pass are not in the list, while destroyed ones still are, so `f`
    // has to check the component's state itself.
    for (Component* c : list)
        f(*c);
}

// With deltaTime 0.02 and a time scale of 0.5, unscaled time moves by 0.02 and game time by 0.01.
// The clocks move before the first step, so all steps see the same time.
void Engine::RunFrame(float deltaTime) {
    time_.unscaledDeltaTime = deltaTime;
    time_.deltaTime = deltaTime * time_.timeScale;
    time_.unscaledTime += deltaTime;
    time_.time += time_.deltaTime;
    time_.frameCount++;
    if (services_.clock.IsManual()) services_.clock.Advance(deltaTime);
    camera_.SetWindowSize(backend_->windowSize());

    // Must precede the steps: saves asked for from here on wait for the Commit step.
    services_.prefs().HoldSaves();
    for (FrameStep step : FRAME_STEPS)
        RunStep(step);
}

void Engine::RunStep(FrameStep step) {
    switch (step) {
        case FrameStep::Input:
            input_.BeginFrame();
            break;
        case FrameStep::SceneChange:
            if (pendingScene_) ApplySceneChange();
            break;
        case FrameStep::Start:
            StartComponents();
            break;
        case FrameStep::Touches:
            pointerDispatcher_.Dispatch(input_, *backend_);
            break;
        case FrameStep::Update:
            UpdateComponents();
            break;
        case FrameStep::Routines:
            scheduler_.ResumeRoutines(false);
            break;
        case FrameStep::DelayedCalls:
            scheduler_.RunDelayedCalls();
            break;
        case FrameStep::Tweens:
            tweens_.Advance(time_.deltaTime, time_.unscaledDeltaTime);
            break;
        case FrameStep::Animators:
            AdvanceAnimators();
            break;
        case FrameStep::EndOfFrame:
            scheduler_.ResumeRoutines(true);
            break;
        case FrameStep::Destruction:
            DestroyMarked();
            break;
        case FrameStep::Commit:
            CommitSavedState();
            break;
        case FrameStep::Draw:
            if (backend_->draws()) Draw();
            // Called even when the backend draws nothing, so it can still close its frame.
            backend_->EndFrame();
            break;
    }
}

Engine::Wake Engine::NextWake() const {
    Due due = scheduler_.NextDue();
    due.nextFrame = due.nextFrame || pendingScene_ || input_.pending() || input_.pointer().held ||
                    drawer_.changing() || commitRetryIn_ > 0 || tweens_.AnyRunning() ||
                    std::any_of(animators_.begin(), animators_.end(), [](const Ref<Animated>& a) {
                        const Animated* animator = a.get();
                        return animator && animator->isActiveAndEnabled() && animator->Animating();
                    });
    for (const PendingDestroy& p : pendingDestroy_)
        if (p.object.get()) due.time = std::min(due.time, std::max(p.dueTime, 0.0));
    Wake wake;
    wake.now = due.nextFrame;
    // Game time is turned into wall time: a call due in 3 game seconds at scale 0.5 is 6 wall
    // seconds away. At scale 0 scaled timers never come due, so they are left out, which also
    // avoids dividing by zero.
    if (time_.timeScale > 0)
        wake.seconds = std::min(wake.seconds, (due.time - time_.time) / time_.timeScale);
    wake.seconds = std::min(wake.seconds, due.unscaledTime - time_.unscaledTime);
    // Something already overdue gives zero or a negative wait and needs a frame at once.
    if (wake.seconds <= 0) wake.now = true;
    return wake;
}

// frameCount and the delta times stay as they were, so the next frame's delta does not include the
// time slept.
void Engine::PassIdleTime(double seconds) {
    if (seconds <= 0) return;
    time_.unscaledTime += seconds;
    time_.time += seconds * time_.timeScale;
    if (services_.clock.IsManual()) services_.clock.Advance(seconds);
}

void Engine::CommitSavedState() {
    auto& prefs = services_.prefs();
    if (commitRetryIn_ > 0) {
        // A failing store (full disk, a lock held elsewhere) is not hammered every frame;
        // its changes stay pending and go with the next try.
        --commitRetryIn_;
        prefs.ReleaseHeldSaves();
        return;
    }
    // A failure sets the counter to 30. The next 30 calls count it down to 0 without trying, and
    // the one after that commits again.
    if (!prefs.CommitHeldSaves()) commitRetryIn_ = COMMIT_RETRY_FRAMES;
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        RunFrame(FIXED_STEP);
}

void Engine::Step(float seconds) {
    // Rounds up to whole frames: 0.11 s is 6.6 steps and gives 7. The small subtraction keeps a
    // quotient a hair above 6, from float rounding, from becoming 7.
    int frames = int(std::ceil(seconds / FIXED_STEP - 1e-4f));
    RunFrames(std::max(frames, 0));
}

void Engine::ApplySceneChange() {
    int index = *pendingScene_;
    // Cleared first, so a LoadScene called from OnDestroy, Awake or a sceneLoaded listener is kept
    // for the next frame.
    pendingScene_.reset();
    if (active_) {
        // All roots are marked before the first OnDestroy, so no callback takes another object of
        // the dying scene for a live one.
        for (auto& root : active_->roots())
            if (!root->IsDestroying()) root->MarkSubtreeDestroying();
        for (auto& root : active_->roots())
            CallOnDestroy(*root);
        // While the scene still exists, so the dispatcher can let go of its objects before they
        // are freed.
        pointerDispatcher_.Forget(*active_);
        active_.reset();
    }
    auto& [name, builder] = sceneBuilders_.at(index);
    active_ = std::make_unique<Scene>(*this, name, index);
    {
        // The inner block ends the scope before sceneLoaded is raised, so listeners find the new
        // components awoken.
        ConstructionScope scope(*this);
        builder(*active_);
    }
    sceneLoaded.Invoke(*active_);
}

void Engine::StartComponents() {
    ForEachComponent([&](Component& c) {
        if (c.started_ || !c.awoken_ || !c.enabled || c.IsDestroying()) return;
        // Set before the call, so a Start that throws is not repeated every frame.
        c.started_ = true;
        Guard(c, "Start", [&] { c.Start(); });
    });
}

void Engine::UpdateComponents() {
    ForEachComponent([&](Component& c) {
        // A component started in this frame's Start step passes this test and gets its first
        // Update in the same frame. Activity is checked again because an earlier Update in the
        // pass may have switched the object off.
        if (!c.started_ || !c.enabled || c.IsDestroying() || !c.gameObject().activeInHierarchy())
            return;
        Guard(c, "Update", [&] { c.Update(); });
    });
}

// Holds saves as a frame does, so whatever the callbacks save goes into the commit below.
// Resuming, with `paused` false, commits as well.
void Engine::SendApplicationPause(bool paused) {
    services_.prefs().HoldSaves();
    ForEachComponent([&](Component& c) {
        if (!c.awoken_ || !c.enabled || c.IsDestroying()) return;
        Guard(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
    commitRetryIn_ = 0;  // leaving is the last chance: always try
    CommitSavedState();
}

void Engine::SendApplicationQuit() {
    services_.prefs().HoldSaves();
    ForEachComponent([&](Component& c) {
        if (!c.awoken_ || !c.enabled || c.IsDestroying()) return;
        Guard(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
    });
    commitRetryIn_ = 0;
    CommitSavedState();
}

// --- routines and delayed calls --------------------------------------------------------

void Engine::StartRoutine(Component& owner, Routine routine) {
    scheduler_.StartRoutine(owner, std::move(routine));
}

void Engine::Invoke(Component& owner, std::function<void()> fn, float delay) {
    scheduler_.Invoke(owner, std::move(fn), delay);
}

// --- animators ---------------------------------------------------------------------------

void Engine::RegisterAnimator(Animated& animator) {
    animators_.emplace_back(animator);
}

void Engine::AdvanceAnimators() {
    std::erase_if(animators_, [](const Ref<Animated>& a) { return !a.getEvenIfDestroying(); });
    // An animation callback may register another animator, which could reallocate animators_
    // during the loop. The copy keeps the loop valid, and the newcomer first advances in the next
    // frame.
    animatorSnapshot_.assign(animators_.begin(), animators_.end());
    for (auto& ref : animatorSnapshot_) {
        Animated* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        Guard(*a, "animation", [&] { a->Advance(time_.deltaTime); });
    }
}

// --- destruction ---------------------------------------------------------------------------

void Engine::CallOnDestroy(GameObject& object) {
    // Children come first, so a parent's OnDestroy runs after those of everything beneath it.
    for (auto& child : object.children())
        CallOnDestroy(*child);
    for (auto& c : object.components())
        if (c->awoken_) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
}

void Engine::DestroyNow(GameObject& object) {
    if (!object.IsDestroying()) object.MarkSubtreeDestroying();
    CallOnDestroy(object);
    auto owned = object.Detach();  // freed here, with its subtree
}

void Engine::DestroyMarked() {
    // At most eight rounds, so OnDestroy callbacks that keep destroying more cannot hold up the
    // frame for ever. What is left stays queued for the next frame.
    for (size_t round = 0; round < 8 && !pendingDestroy_.empty(); ++round) {
        std::vector<GameObject*> now;
        std::erase_if(pendingDestroy_, [&](PendingDestroy& p) {
            GameObject* o = p.object.getEvenIfDestroying();
            if (!o) return true;
            // The tolerance stops rounding in the summed time from costing an extra frame. An
            // object already being destroyed goes now, even if its delay has not run out.
            if (p.dueTime >= 0 && time_.time + 1e-9 < p.dueTime && !o->IsDestroying()) return false;
            now.push_back(o);
            return true;
        });
        if (now.empty()) break;
        // OnDestroy may destroy more objects; they go in the next round of this frame.
        std::vector<Ref<GameObject>> refs(now.begin(), now.end());
        // The whole batch is marked before any OnDestroy runs.
        for (auto& r : refs)
            if (GameObject* o = r.getEvenIfDestroying()) {
                if (!o->IsDestroying()) o->MarkSubtreeDestroying();
            }
        // Looked up afresh through the Ref: if a parent and its child are both listed, destroying
        // the parent frees the child, whose entry then yields null. The same holds for an object
        // listed twice, so OnDestroy is not repeated.
        for (auto& r : refs)
            if (GameObject* o = r.getEvenIfDestroying()) DestroyNow(*o);
    }
}

// --- screen rectangles -----------------------------------------------------------------------

using detail::CanvasBounds;

Rect Engine::ScreenRect(const GameObject& object) const {
    Rect c = CanvasBounds(object);
    Vec2 a = camera_.WorldToScreenPoint(Camera::CanvasToWorld({c.x, c.y}));
    Vec2 b = camera_.WorldToScreenPoint(Camera::CanvasToWorld({c.x + c.w, c.y + c.h}));
    // Minimum and absolute difference give a proper rectangle even if an axis runs the other way
    // on screen than on the canvas.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// --- lookup -------------------------------------------------------------------------------

std::vector<GameObject*> Engine::FindAll(std::string_view nameOrPath, bool includeInactive) const {
    std::vector<GameObject*> out;
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    // Lookups put the active scene before the persistent one, the reverse of the order in which
    // components are updated.
    WalkObjects({active_.get(), persistent_.get()}, includeInactive, [&](GameObject& o) {
        bool match = o.name == nameOrPath;
        if (isPath) {
            // A path matches the whole path or its end at an object boundary.
            std::string path = o.path();
            // "Panel/Button" matches "Root/Panel/Button" but not "Root/BigPanel/Button", where the
            // character before the match is 'g' rather than '/'.
            match = path == nameOrPath ||
                    (path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
                     path[path.size() - nameOrPath.size() - 1] == '/');
        }
        if (match) out.push_back(&o);
        return true;
    });
    return out;
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    // Collects every match and takes the first in tree order, so a miss and a hit both cost a full
    // walk.
    auto all = FindAll(nameOrPath);
    return all.empty() ? nullptr : all.front();
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    WalkObjects({active_.get(), persistent_.get()}, false, [&](GameObject& o) {
        if (o.tag == tag) found = &o;
        // Returning false on the first match ends the walk; without a match the result is null.
        return found == nullptr;
    });
    return found;
}

}  // namespace ww::engine
