/*
 * Checks that a scheduled callback depends on game time and on the life of its owner component.
 * Each test loads a scene with its owners, schedules callbacks that count or record their runs,
 * and then moves the clock with Step, so whatever is changed between scheduling and stepping meets
 * tasks that are still pending.
 */
#include "framework/Timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "FrameworkTestKit.h"

namespace ww::framework {
namespace {

using namespace testkit;

class TimerTest : public FrameworkFixture {
  protected:
    Component& MakeOwner(Scene& s, const char* name) {
        return s.CreateObject(name).AddComponent<Component>();
    }
};

TEST_F(TimerTest, RunsOnceAfterItsDelayAndNeverInTheFrameOfTheCall) {
    Component* owner = nullptr;
    LoadScene([&](Scene& s) { owner = &MakeOwner(s, "Owner"); });
    for (float delay : {0.f, 0.5f, -1.f}) {
        SCOPED_TRACE(delay);
        std::vector<std::int64_t> runs;
        std::int64_t scheduled = engine().time().frameCount;
        // The callback refers to a vector local to this pass of the loop, so it has to run before
        // the pass ends; each delay is shorter than the one second stepped below.
        Timer::Schedule(*owner, delay, [&] { runs.push_back(engine().time().frameCount); });
        EXPECT_TRUE(runs.empty());
        Step(1.f);
        ASSERT_EQ(runs.size(), 1u);
        // At 60 frames a second a delay of 0.5 gives 30 frames; 0 and -1 give 0 and -60, which the
        // lower bound raises to 1, the frame after the call.
        std::int64_t expected = scheduled + std::max<std::int64_t>(1, std::int64_t(delay * 60));
        EXPECT_EQ(runs[0], expected);
    }
}

TEST_F(TimerTest, WaitsInScaledGameTime) {
    Component* owner = nullptr;
    LoadScene([&](Scene& s) { owner = &MakeOwner(s, "Owner"); });
    int runs = 0;
    Timer::Schedule(*owner, 0.2f, [&] { ++runs; });
    engine().SetTimeScale(0);
    Step(1.f);
    EXPECT_EQ(runs, 0);
    engine().SetTimeScale(1);
    Step(0.25f);
    EXPECT_EQ(runs, 1);
}

// A task whose owner is gone never runs: destroyed, deactivated, or left behind by a scene
// change; a task on a persistent object goes on across the change.
TEST_F(TimerTest, TasksDieWithTheirOwner) {
    Component *destroyed = nullptr, *deactivated = nullptr, *scene = nullptr, *persistent = nullptr;
    engine().RegisterScene(1, "Next", [](Scene&) {});
    LoadScene([&](Scene& s) {
        destroyed = &MakeOwner(s, "Destroyed");
        deactivated = &MakeOwner(s, "Deactivated");
        scene = &MakeOwner(s, "SceneOwner");
        persistent = &MakeOwner(s, "Persistent");
        engine().DontDestroyOnLoad(persistent->gameObject());
    });
    int ran = 0, persistentRan = 0;
    for (Component* c : {destroyed, deactivated, scene})
        Timer::Schedule(*c, 0.3f, [&] { ++ran; });
    Timer::Schedule(*persistent, 0.3f, [&] { ++persistentRan; });
    GameObject* sceneObject = &scene->gameObject();
    // The tween belongs to the scene's object and counts into the same variable from both its
    // update and its completion, so a single call of either would show.
    engine().tweens().ValueTo(*sceneObject, 0, 1, 0.3f, [&](float) { ++ran; }).OnComplete([&] {
        ++ran;
    });

    destroyed->gameObject().Destroy();
    deactivated->gameObject().SetActive(false);
    engine().LoadScene(1);
    Step(0.5f);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(persistentRan, 1);
}

}  // namespace
}  // namespace ww::framework
