#include "engine/Tween.h"

#include <gtest/gtest.h>

#include "engine/Spline.h"
#include "support/EngineFixture.h"

namespace ww::engine {
namespace {

using TweenTest = test::EngineFixture;

TEST_F(TweenTest, PathTweenPassesThroughTheSmoothedSamplesAndEndsOnTheLastPoint) {
    GameObject* o = nullptr;
    LoadScene([&](Scene& s) { o = &s.CreateObject("Flyer"); });
    std::vector<Vec3> path{{0, 0, 90}, {1, 2, 90}, {3, 1, 90}};
    // With a linear ease and 60 frames, frame k lands on t = k / 60; the line rule samples
    // t = i / 40 (5 extended points * 8), so every third frame hits sample 2i/3 exactly.
    bool done = false;
    engine().tweens().MoveAlongPath(*o, path, 1.0f).Ease(EaseType::Linear).OnComplete([&] {
        done = true;
    });
    auto samples = SmoothPath(path);
    ASSERT_EQ(samples.size(), 40u);
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        if (frame % 3 == 0 && frame < 60) {
            Vec3 expected = samples[size_t(frame * 2 / 3 - 1)];
            EXPECT_NEAR(o->position().x, expected.x, 1e-4f) << frame;
            EXPECT_NEAR(o->position().y, expected.y, 1e-4f) << frame;
        }
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(o->position(), path.back());
    EXPECT_EQ(samples.back(), path.back());
}

TEST_F(TweenTest, SmoothingJoinsTheEndsOfAClosedPath) {
    std::vector<Vec3> closed{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    auto ext = ExtendControlPoints(closed);
    EXPECT_EQ(ext.front(), closed[2]);
    EXPECT_EQ(ext.back(), closed[1]);
    auto open = ExtendControlPoints({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(open.front(), (Vec3{-1, 0, 0}));
    EXPECT_EQ(open.back(), (Vec3{2, 0, 0}));
}

TEST_F(TweenTest, EasesScalesRotatesAndStops) {
    GameObject* o = nullptr;
    LoadScene([&](Scene& s) { o = &s.CreateObject("Target"); });
    engine().tweens().ScaleTo(*o, {2, 2, 2}, 0.5f);
    engine().tweens().RotateBy(*o, -60, 0.5f).Ease(EaseType::Linear);
    Step(0.25f);
    // Ease-out sine is past the halfway value at half time.
    EXPECT_GT(o->localScale.x, 1.5f);
    EXPECT_NEAR(o->localRotation, -30, 0.6f);
    Step(0.3f);
    EXPECT_EQ(o->localScale, (Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(o->localRotation, -60);

    // A newer move replaces a running one; StopAll ends everything on the object.
    engine().tweens().MoveTo(*o, {5, 0, 0}, 1.0f);
    engine().tweens().MoveTo(*o, {-5, 0, 0}, 0.1f);
    Step(0.2f);
    EXPECT_FLOAT_EQ(o->position().x, -5);
    float seen = -1;
    engine().tweens().ValueTo(*o, 1, 0, 0.4f, [&](float v) { seen = v; });
    Frames(1);
    engine().tweens().StopAll(*o);
    float stoppedAt = seen;
    Step(0.5f);
    EXPECT_EQ(seen, stoppedAt);
}

// A value tween on one object whose steps another object owns: once the owner goes, its
// callbacks stop while the tween runs on; the completion callback's owner likewise.
TEST_F(TweenTest, AValueTweensCallbacksRunOnlyWhileTheirOwnerLives) {
    GameObject *target = nullptr, *owner = nullptr;
    LoadScene([&](Scene& s) {
        target = &s.CreateObject("Target");
        owner = &s.CreateObject("Owner");
    });
    int steps = 0, completions = 0;
    auto tween = engine()
                     .tweens()
                     .ValueTo(
                         *target, 0, 1, 0.5f, [&](float) { ++steps; }, owner)
                     .OnComplete([&] { ++completions; }, owner);
    Frames(2);
    ASSERT_GT(steps, 0);
    const int beforeDestroy = steps;
    owner->Destroy();
    Frames(2);
    EXPECT_TRUE(tween.IsRunning()) << "the target lives, so the tween does";
    Step(1);
    EXPECT_EQ(steps, beforeDestroy);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, SpeedSetsTheDurationFromThePathLength) {
    GameObject* o = nullptr;
    LoadScene([&](Scene& s) { o = &s.CreateObject("Ruby"); });
    bool done = false;
    engine().tweens().MoveAlongPathAtSpeed(*o, {{0, 0, 0}, {3, 0, 0}}, 30).OnComplete([&] {
        done = true;
    });
    Frames(5);  // 3 units at 30 per second: 0.1 s, six frames
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace ww::engine
