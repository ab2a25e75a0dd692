// The engine: scenes, the object tree, the frame loop, time, input, the camera, tweens,
// routines, delayed calls, animators and drawing; touches go through its PointerDispatcher.
//
// One frame (RunFrame) runs the FrameSteps below, always in their order; every other comment
// names a step by its FrameStep name. Pause, resume and quit are delivered between frames
// (SendApplicationPause/Quit), each followed by its own commit.
// "Next frame", "a later frame" and "before the first frame" mean these steps.
//
// Between frames, NextWake says when the next one is needed: at once while anything moves
// (a tween, an animator, input, a routine waiting for a frame, a drawing that changed), else
// when the next routine, delayed call or delayed destruction is due. A frame loop that sleeps
// until then hands the time it slept to PassIdleTime, so timers keep the wall clock's pace.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Event.h"
#include "engine/FrameDrawer.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Services.h"
#include "engine/SoundLog.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace ww::engine {

class Animated;

enum class FrameStep {
    // The input state takes this frame's events (the backend or the automation driver
    // queued them).
    Input,
    // A scene change requested during the previous frame takes effect: the old scene's
    // objects are destroyed, the new scene is built, its components get Awake, then
    // `sceneLoaded` is raised.
    SceneChange,
    // Start for every active component that has not started.
    Start,
    // Touches on buttons: press and release hit-tested against the topmost target, click
    // listeners run.
    Touches,
    // Update of every active component, in tree order (persistent objects first).
    Update,
    // Routines whose wait is over are resumed (Scheduler).
    Routines,
    // Delayed calls that are due run (one scheduled during a frame runs in a later frame at
    // the earliest, even with delay 0).
    DelayedCalls,
    // Tweens advance, with their per-step and completion callbacks.
    Tweens,
    // Animators advance.
    Animators,
    // Routines waiting for the end of the frame resume.
    EndOfFrame,
    // Objects marked for destruction (and delayed destructions that are due) are destroyed:
    // OnDestroy, then they leave the tree.
    Destruction,
    // Every change of saved state made during the frame is committed to the preference
    // store in one transaction (saves asked for during the frame are folded into it; a frame
    // without changes writes nothing; after a failed commit the next try waits
    // COMMIT_RETRY_FRAMES frames, nothing is dropped).
    Commit,
    // The frame is drawn when the backend draws and the frame differs from the one on
    // screen (FrameDrawer); then the backend's end of frame.
    Draw,
};

inline constexpr FrameStep FRAME_STEPS[] = {
    FrameStep::Input,     FrameStep::SceneChange, FrameStep::Start,        FrameStep::Touches,
    FrameStep::Update,    FrameStep::Routines,    FrameStep::DelayedCalls, FrameStep::Tweens,
    FrameStep::Animators, FrameStep::EndOfFrame,  FrameStep::Destruction,  FrameStep::Commit,
    FrameStep::Draw,
};

class Engine {
  public:
    // Uses the current Services (they must outlive the engine).
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* instance;
    static Engine& Get();

    // Scenes.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const { return sceneBuilders_.count(buildIndex) > 0; }
    // Replaces the active scene in FrameStep::SceneChange of the next frame (the last
    // request wins).
    void LoadScene(int buildIndex);
    bool sceneChangePending() const { return pendingScene_.has_value(); }
    Scene* activeScene() const { return active_.get(); }
    int activeSceneIndex() const { return active_ ? active_->buildIndex() : -1; }
    Scene& persistentScene() { return *persistent_; }
    // Moves a root object to the persistent scene, which no scene change destroys.
    void DontDestroyOnLoad(GameObject& object);
    Event<Scene&> sceneLoaded;

    // Objects.
    // Creates `name` under `parent` (or as a root of the active scene), lets the template
    // build it, then awakes its components.
    GameObject& Instantiate(const Template& tmpl, std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject& object, float delaySeconds = 0);
    // Objects by name or path, active ones unless includeInactive.
    std::vector<GameObject*> FindAll(std::string_view nameOrPath,
                                     bool includeInactive = false) const;
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;

    // The frame loop.
    static constexpr int COMMIT_RETRY_FRAMES = 30;
    void RunFrame(float deltaTime = FIXED_STEP);
    void RunFrames(int frames);
    // Fixed 1/60 s frames until `seconds` have passed.
    void Step(float seconds);
    const Time& time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Idle frames.
    struct Wake {
        bool now = false;             // the next frame is needed at once
        double seconds = Due::NEVER;  // else: wall seconds until one is due
    };
    Wake NextWake() const;
    // Seconds that passed with no frame: game and unscaled time (and a manual wall clock)
    // move on; nothing runs.
    void PassIdleTime(double seconds);
    // The next frame is drawn even if it equals the one on screen (the window lost it).
    void RequestRedraw() { drawer_.Invalidate(); }
    long framesDrawn() const { return drawer_.framesDrawn(); }

    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    Backend& backend() { return *backend_; }
    Services& services() { return services_; }
    Tweens& tweens() { return tweens_; }

    // Drawing order of named sorting layers (unknown names draw as "Default").
    void SetSortingLayers(std::vector<std::string> names);
    int SortingLayerOrder(std::string_view name) const;
    // Builds the frame's draw list (FrameStep::Draw hands it to the backend).
    DrawList BuildDrawList() const;
    // The same into `out`, reusing its commands' storage: a steady frame allocates nothing.
    void BuildDrawList(DrawList& out) const;
    Color clearColor{0.06f, 0.07f, 0.12f, 1};
    // Applied to every colour as the frame is drawn (a second palette switches everything on
    // screen at once, whenever it was built); none draws colours as they are.
    std::function<Color(Color)> colorMap;
    Color Paint(Color c) const { return colorMap ? colorMap(c) : c; }
    // Font size factor of the labels that follow the player's letter size (Text).
    float letterScale = 1;
    // The typeface of every text (one the backend has).
    FontFace fontFace = FontFace::Default;

    // Touch targets, the button under a point, and the press, hover and click of buttons.
    PointerDispatcher& pointerDispatcher() { return pointerDispatcher_; }
    const PointerDispatcher& pointerDispatcher() const { return pointerDispatcher_; }
    // The object's layout rectangle on screen (window px, axis-aligned bounds).
    Rect ScreenRect(const GameObject& object) const;

    // Where audio sources report what they play: nowhere while none is set. The log must
    // outlive the engine or be unset first.
    void SetSoundLog(SoundLog* log) { soundLog_ = log; }
    SoundLog* soundLog() const { return soundLog_; }
    int AllocateAudioChannel() { return nextAudioChannel_++; }

    // Used by components.
    void StartRoutine(Component& owner, Routine routine);
    void Invoke(Component& owner, std::function<void()> fn, float delay);
    void RegisterAnimator(Animated& animator);
    // Runs a component callback at the exception boundary.
    template <class F>
    void Guard(const Component& component, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportException(component, hook, e.what());
        } catch (...) {
            ReportException(component, hook, "unknown exception");
        }
    }
    void ReportException(const Component& component, const char* hook, const char* what);

    // Called by GameObject.
    void OnComponentAdded(Component& component);
    void OnActivated(GameObject& object);
    void OnDestroyRequested(GameObject& object);

  private:
    struct PendingDestroy;

    void RunStep(FrameStep step);
    void ApplySceneChange();
    void AwakeComponent(Component& component);
    void AwakePending(GameObject& root);
    void FlushConstruction();
    void StartComponents();
    void UpdateComponents();
    void AdvanceAnimators();
    void DestroyMarked();
    void CommitSavedState();
    void DestroyNow(GameObject& object);
    void CallOnDestroy(GameObject& object);
    void Draw();
    template <class F>
    void ForEachComponent(F&& f);

    Services& services_;
    std::unique_ptr<Backend> backend_;
    Engine* previous_;
    Input input_;
    Camera camera_;
    Time time_;
    Tweens tweens_;
    std::map<int, std::pair<std::string, SceneBuilder>> sceneBuilders_;
    std::optional<int> pendingScene_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    int constructionDepth_ = 0;
    bool flushing_ = false;  // FlushConstruction is waking the queue
    std::vector<Ref<Component>> pendingAwake_;
    Scheduler scheduler_{*this};
    FrameDrawer drawer_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<Ref<Animated>> animators_;
    // Kept between frames so a frame allocates none of them: the component lists by nesting
    // depth (a callback may start another pass), the animators' snapshot, the next frame's
    // draw list with the slots it is made in, their layers and order.
    std::deque<std::vector<Component*>> componentLists_;
    std::size_t componentListDepth_ = 0;
    std::vector<GameObject*> walkStack_;
    std::vector<Ref<Animated>> animatorSnapshot_;
    DrawList nextFrame_;
    mutable std::vector<DrawCommand> drawSlots_;
    mutable std::vector<int> drawLayers_;
    mutable std::vector<std::size_t> drawOrder_;
    std::vector<std::string> sortingLayers_{"Default"};
    PointerDispatcher pointerDispatcher_{*this};
    SoundLog* soundLog_ = nullptr;
    int nextAudioChannel_ = 0;
    int commitRetryIn_ = 0;
    friend class ConstructionScope;
};

// Defers Awake of components added while it lives until it ends (scene building and
// templates, so components see their fields set before they wake). Objects built by an Awake
// during that flush join its queue: they wake after that Awake returns, in the order created.
class ConstructionScope {
  public:
    explicit ConstructionScope(Engine& engine) : engine_(engine) { ++engine_.constructionDepth_; }
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

  private:
    Engine& engine_;
};

}  // namespace ww::engine
