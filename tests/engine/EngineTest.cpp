/*
 * Drives a whole engine through its scene, component and frame cycle and checks the order in which
 * things happen. Recorder components append one line per callback to a shared journal, and the
 * tests compare that journal with an exact list, so a missing, extra or misplaced callback fails.
 * A scene is built through LoadScene, which also runs the first frame. Later frames come from
 * Frames or Step, and the journal is usually cleared before the part under test. The remaining
 * tests cover destruction, exceptions, delayed work and scene changes.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "support/EngineFixture.h"

namespace ww::engine {
namespace {

using Journal = std::vector<std::string>;

// Writes "label.Callback" into a journal it holds by reference, OnDestroy included, so the journal
// must still exist when the engine tears its objects down.
class Recorder : public Component {
  public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Awake() override { journal_.push_back(label_ + ".Awake"); }
    void Start() override { journal_.push_back(label_ + ".Start"); }
    void Update() override {
        journal_.push_back(label_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { journal_.push_back(label_ + ".OnDestroy"); }
    void OnApplicationPause(bool p) override {
        journal_.push_back(label_ + (p ? ".Pause" : ".Resume"));
    }
    // Optional hook run inside Update, after the entry is written; a test can act from the middle
    // of a frame with it.
    std::function<void()> onUpdate;

  private:
    Journal& journal_;
    std::string label_;
};

// Throws from every Update, so each frame it takes part in yields one exception.
class Thrower : public Component {
  public:
    void Update() override { throw std::runtime_error("broken entry"); }
};

class EngineTest : public test::EngineFixture {
  protected:
    // Components write into the journal until the engine is gone, so it outlives the engine.
    ~EngineTest() override { ResetEngine(); }
    // A member of this class is destroyed before the base fixture, which is why the destructor
    // above resets the engine explicitly instead of leaving that to the base.
    Journal j;
};

TEST_F(EngineTest, LifecycleRunsInTheDocumentedOrder) {
    LoadScene([&](Scene& s) {
        auto& parent = s.CreateObject("Parent");
        parent.AddComponent<Recorder>(j, "parent");
        auto& child = parent.CreateChild("Child");
        child.AddComponent<Recorder>(j, "child");
        // Components see their fields before Awake: nothing woke while building.
        j.push_back("built");
    });
    // Each phase finishes for the whole scene before the next begins, and within a phase the
    // parent comes before its child. The Update entries are there because LoadScene has already
    // run one frame.
    EXPECT_EQ(j, (Journal{"built", "parent.Awake", "child.Awake", "parent.Start", "child.Start",
                          "parent.Update", "child.Update"}));
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (Journal{"parent.Update", "child.Update"}));

    j.clear();
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    EXPECT_EQ(j, (Journal{"parent.Pause", "child.Pause", "parent.Resume", "child.Resume"}));

    // A component added to an inactive object wakes when the object is first activated.
    j.clear();
    auto& hidden = engine().activeScene()->CreateObject("Hidden");
    // Deactivated before the component is added; on an active object the component would not have
    // to wait for the activation below.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(j, "hidden");
    Frames(1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "hidden.Awake"), 0);
    hidden.SetActive(true);
    // Awake runs inside SetActive itself, without waiting for a frame, so it is already the last
    // entry here.
    EXPECT_EQ(j.back(), "hidden.Awake");
    j.clear();
    Frames(1);
    // Start is left for the next frame and runs ahead of all the Updates in it. The object was
    // created last, so its Update comes last.
    EXPECT_EQ(j, (Journal{"hidden.Start", "parent.Update", "child.Update", "hidden.Update"}));
}

// Builds an object (and a component on its own) in its Awake, as a scene's controller
// brings in the services it needs.
class Builder : public Component {
  public:
    explicit Builder(Journal& journal) : journal_(journal) {}
    void Awake() override {
        journal_.push_back("builder.Awake");
        // The new object and its child are set up in the callback while this Awake is still on the
        // stack; their own Awakes must not appear between the two builder entries.
        engine().Instantiate(
            [this](GameObject& o) {
                o.AddComponent<Recorder>(journal_, "built");
                o.CreateChild("Child").AddComponent<Recorder>(journal_, "builtChild");
            },
            "Built");
        gameObject().AddComponent<Recorder>(journal_, "added");
        journal_.push_back("builder.Awake returns");
    }

  private:
    Journal& journal_;
};

TEST_F(EngineTest, WhatAnAwakeBuildsWakesAfterItReturnsInTheOrderCreated) {
    LoadScene([&](Scene& s) {
        s.CreateObject("First").AddComponent<Builder>(j);
        s.CreateObject("Second").AddComponent<Recorder>(j, "second");
    });
    // The scene's own components first (queued before), then what the Awake built.
    Journal awakes;
    // Keeps only the Awake entries, since the first frame's Start and Update lines are in the
    // journal too.
    for (const std::string& entry : j)
        if (entry.find("Awake") != std::string::npos) awakes.push_back(entry);
    EXPECT_EQ(awakes, (Journal{"builder.Awake", "builder.Awake returns", "second.Awake",
                               "built.Awake", "builtChild.Awake", "added.Awake"}));
}

TEST_F(EngineTest, ObjectDestroyedDuringAnotherUpdateLeavesAtTheEndOfTheFrame) {
    bool kill = false;
    Ref<GameObject> victim;
    LoadScene([&](Scene& s) {
        auto& killer = s.CreateObject("Killer");
        auto& r = killer.AddComponent<Recorder>(j, "killer");
        auto& v = s.CreateObject("Victim");
        v.AddComponent<Recorder>(j, "victim");
        victim = v;
        // Captures kill and victim by reference, so the killer does nothing in the first frame and
        // acts only once the test sets kill.
        r.onUpdate = [&] {
            if (kill && victim) victim->Destroy();
        };
    });
    kill = true;
    j.clear();
    Frames(1);
    // Marked in the killer's Update: the victim's own Update of that frame is skipped and
    // it is gone after the frame.
    EXPECT_EQ(j, (Journal{"killer.Update", "victim.OnDestroy"}));
    // The plain test of a Ref could already be false for an object merely marked; this accessor
    // shows that the object is really gone.
    EXPECT_FALSE(victim.getEvenIfDestroying());
    EXPECT_EQ(engine().Find("Victim"), nullptr);
    // Two more frames run with the object gone, to catch anything in the loop that still refers to
    // it.
    Frames(2);
}

// Gives one object every kind of pending work: a held button, a coroutine, a delayed call and two
// tweens. All of them share one counter, which must stay at zero after the object is destroyed.
TEST_F(EngineTest, NothingOfADestroyedObjectRunsAgain) {
    int runs = 0;
    Component* owner = nullptr;
    GameObject* object = nullptr;
    LoadScene([&](Scene& s) {
        object = &s.CreateObject("Doomed");
        object->size = {200, 200};
        object->AddComponent<Image>();
        auto& button = object->AddComponent<Button>();
        owner = &object->AddComponent<Component>();
        button.AddListener([&] { ++runs; }, owner);
    });
    engine().input().QueuePointerDown({270, 480});
    Frames(1);  // the button is held down
    // The closure is kept in a named variable because a coroutine lambda reads its captures
    // through the closure object, which must outlive the suspended routine.
    auto routine = [&]() -> Routine {
        co_await WaitForSeconds{0.1f};
        ++runs;
    };
    owner->StartCoroutine(routine());
    owner->Invoke([&] { ++runs; }, 0.1f);
    engine().tweens().MoveTo(*object, {1, 1, 90}, 0.2f).OnComplete([&] { ++runs; });
    engine().tweens().ValueTo(*object, 0, 1, 0.2f, [&](float) { ++runs; });
    object->Destroy();
    // Releasing over the same spot would have completed the click begun before the destruction.
    engine().input().QueuePointerUp({270, 480});
    // One second is well past the 0.1 s and 0.2 s delays, so any callback that had survived would
    // have run by now.
    Step(1.0f);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(engine().tweens().size(), 0u);
}

TEST_F(EngineTest, AnExceptionInOneComponentLeavesTheOthersRunning) {
    LogCapture log;
    LoadScene([&](Scene& s) {
        s.CreateObject("Broken").AddComponent<Thrower>();
        s.CreateObject("Healthy").AddComponent<Recorder>(j, "healthy");
    });
    Frames(2);
    // Three frames: the one LoadScene runs and the two above. The broken component is called again
    // in each, hence also three errors below.
    EXPECT_EQ(std::count(j.begin(), j.end(), "healthy.Update"), 3);
    EXPECT_TRUE(log.Contains("Broken (Thrower.Update): broken entry"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(EngineTest, RoutinesAndDelayedCallsWaitForALaterFrame) {
    Component* c = nullptr;
    LoadScene([&](Scene& s) { c = &s.CreateObject("Owner").AddComponent<Component>(); });
    std::int64_t invoked = -1;
    std::vector<std::int64_t> resumed;
    c->Invoke([&] { invoked = engine().time().frameCount; }, 0);
    auto routine = [&]() -> Routine {
        resumed.push_back(engine().time().frameCount);
        co_await NextFrame{};
        resumed.push_back(engine().time().frameCount);
        co_await WaitForSeconds{0.5f};
        resumed.push_back(engine().time().frameCount);
    };
    c->StartCoroutine(routine());
    // No frame has run since the routine started, so this is the same count that its first,
    // immediate entry recorded.
    std::int64_t start = engine().time().frameCount;
    Step(1.0f);
    EXPECT_EQ(invoked, start + 1);  // a later frame, even with delay 0
    // The routine runs at once to its first wait, then resumes frame by frame.
    EXPECT_EQ(resumed, (std::vector<std::int64_t>{start, start + 1, start + 1 + 30}));

    // Deactivating the owner drops what it had pending.
    int late = 0;
    c->Invoke([&] { ++late; }, 0.1f);
    c->gameObject().SetActive(false);
    Step(0.5f);
    // Reactivating must not revive the call: it was dropped on deactivation, not paused, so the
    // second half second passes without it too.
    c->gameObject().SetActive(true);
    Step(0.5f);
    EXPECT_EQ(late, 0);
}

TEST_F(EngineTest, SceneChangeDestroysTheOldSceneButNotPersistentObjects) {
    engine().RegisterScene(1, "Other", [&](Scene& s) {
        s.CreateObject("Second").AddComponent<Recorder>(j, "second");
    });
    LoadScene([&](Scene& s) {
        s.CreateObject("First").AddComponent<Recorder>(j, "first");
        auto& keep = s.CreateObject("Keep");
        keep.AddComponent<Recorder>(j, "keep");
        engine().DontDestroyOnLoad(keep);
    });
    int loaded = 0;
    engine().sceneLoaded.AddListener([&](Scene& s) { loaded = s.buildIndex(); });
    engine().LoadScene(1);
    // LoadScene(1) only requests the change. Clearing after it and still finding first.OnDestroy
    // below shows that the old scene is torn down in the next frame.
    j.clear();
    Frames(1);
    EXPECT_EQ(loaded, 1);
    // The old scene goes before the new one wakes. The kept object gets no second Awake or Start,
    // and it updates ahead of the new scene's objects.
    EXPECT_EQ(j, (Journal{"first.OnDestroy", "second.Awake", "second.Start", "keep.Update",
                          "second.Update"}));
    EXPECT_NE(engine().Find("Keep"), nullptr);
    EXPECT_EQ(engine().Find("First"), nullptr);
}

}  // namespace
}  // namespace ww::engine
