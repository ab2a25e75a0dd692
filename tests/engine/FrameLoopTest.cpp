/*
 * Checks when the frame loop runs a frame and when it sleeps, on a clock that moves only when the
 * test's own code moves it. The loop, its sleep function and the backend's event wait share one
 * number, now_, so a wait of seconds takes no real time and can be measured exactly. Most tests
 * first let the scene come to rest, then cause one change and look at a single pass. The backend
 * counts presented pictures, so drawing is checked along with stepping.
 */
#include "engine/FrameLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/NullBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "support/EngineFixture.h"
#include "support/TestBackend.h"

namespace ww::engine {
namespace {

// A null backend that draws (and counts what it presents), whose event wait returns at once:
// it moves the test's clock on by the wait unless an event was lined up for it.
class CountingBackend : public NullBackend {
  public:
    explicit CountingBackend(double& now) : NullBackend(test::GameFonts()), now_(now) {}
    bool draws() const override { return true; }
    void Render(const DrawList&) override { ++presented; }
    // Delivers the lined-up event once: it is cleared after the call, and events.any tells the
    // loop that something arrived.
    void PollEvents(Input& input, AppEvents& events) override {
        if (!nextEvent) return;
        nextEvent(input);
        nextEvent = nullptr;
        events.any = true;
    }
    void WaitEvents(Input& input, AppEvents& events, double timeoutSeconds) override {
        // With no event the wait lasts its full timeout, as a real one would; with one it ends at
        // once and the clock stays put.
        if (!nextEvent) now_ += timeoutSeconds;
        PollEvents(input, events);
    }
    int presented = 0;
    std::function<void(Input&)> nextEvent;

  private:
    double& now_;
};

class FrameLoopTest : public ::testing::Test {
  protected:
    // Builds services, backend, engine and loop in the order they depend on each other, then loads
    // a scene with one button and nothing in motion.
    FrameLoopTest() {
        services_ = std::make_unique<Services>();
        services_->clock.Set(1'700'000'000.0);
        auto backend = std::make_unique<CountingBackend>(now_);
        // Taken before the move below: the engine owns the backend from then on, and this pointer
        // is good only as long as the engine lives.
        backend_ = backend.get();
        engine_ = std::make_unique<Engine>(std::move(backend));
        FrameLoop::Options options;
        // Far above the 2 s delays used below, so that the due call, not this cap, decides how
        // long a pass sleeps.
        options.longestWait = 60;
        loop_ = std::make_unique<FrameLoop>(
            *engine_, options,
            FrameLoop::Clock{[this] { return now_; },
                             [this](double until) { now_ = std::max(now_, until); }});
        engine_->RegisterScene(0, "Still", [this](Scene& scene) {
            GameObject& canvas = test::MakeCanvas(scene);
            GameObject& button = canvas.CreateChild("Button");
            button.size = {300, 300};
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            button_ = &button;
        });
        engine_->LoadScene(0);
    }
    ~FrameLoopTest() override {
        // Reverse order of construction: the loop refers to the engine, so it goes first, and the
        // services go last.
        loop_.reset();
        engine_.reset();
        services_.reset();
    }

    // Iterates until the scene has come to rest: the next pass would sleep.
    void Settle() {
        // Bounded, so a scene that keeps asking for frames fails the test instead of hanging it.
        for (int i = 0; i < 20; ++i) {
            if (!engine_->NextWake().now) return;
            loop_->Iterate();
        }
        FAIL() << "the scene never came to rest";
    }

    double now_ = 100;
    std::unique_ptr<Services> services_;
    CountingBackend* backend_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<FrameLoop> loop_;
    GameObject* button_ = nullptr;
};

TEST_F(FrameLoopTest, AStillSceneRunsNoFrameAndPresentsNothing) {
    Settle();
    const auto frames = engine_->time().frameCount;
    const int presented = backend_->presented;
    // Something must have been drawn on the way to rest, or the unchanged count at the end would
    // prove nothing.
    ASSERT_GT(presented, 0);
    for (int i = 0; i < 50; ++i) {
        loop_->Iterate();
        EXPECT_FALSE(loop_->ranFrame());
        EXPECT_GT(loop_->lastWait(), 0) << "an idle pass waits for events";
    }
    EXPECT_EQ(engine_->time().frameCount, frames);
    EXPECT_EQ(backend_->presented, presented);
}

TEST_F(FrameLoopTest, ATweenAnEventOrADueCallDrawsInTheSamePass) {
    struct Case {
        std::string what;
        std::function<void()> start;
    };
    const std::vector<Case> cases{
        {"a tween",
         [this] {
             engine_->tweens().ScaleTo(*button_, {1.2f, 1.2f, 1}, 0.5f);
         }},
        {"a press",
         [this] {
             Vec2 centre = engine_->backend().windowSize() * 0.5f;
             // Only lined up here; it reaches the input when the next pass polls or waits. The
             // button lies at the window's centre, so the press hits it.
             backend_->nextEvent = [centre](Input& input) { input.QueuePointerDown(centre); };
         }},
        {"a delayed call",
         [this] {
             auto* image = button_->GetComponent<Image>();
             engine_->Invoke(
                 *image,
                 [image] {
                     image->color = {1, 0, 0, 1};
                 },
                 2.f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settle();
        const int presented = backend_->presented;
        c.start();
        // One pass has to do it all: for the delayed call it sleeps the 2 s, runs the call and
        // draws the changed colour before returning.
        loop_->Iterate();
        EXPECT_TRUE(loop_->ranFrame());
        EXPECT_EQ(backend_->presented, presented + 1);
        // Back to rest before the next case: the pointer lifted, the tween ended.
        backend_->nextEvent = [](Input& input) { input.QueuePointerUp({0, 0}); };
        // The tween lasts 0.5 s and so needs many passes; the bound again prevents an endless
        // loop.
        for (int i = 0; i < 120 && engine_->NextWake().now; ++i)
            loop_->Iterate();
    }
}

TEST_F(FrameLoopTest, SleepsUntilTheNextCallIsDueThenStepsAnOrdinaryFrame) {
    Settle();
    auto* image = button_->GetComponent<Image>();
    int calls = 0;
    engine_->Invoke(
        *image, [&] { ++calls; }, 2.f);
    const double gameTime = engine_->time().time;
    loop_->Iterate();
    EXPECT_NEAR(loop_->lastWait(), 2.0, 0.01) << "one wait, as long as the call's delay";
    EXPECT_EQ(calls, 1);
    // The frame after the sleep is stepped by one normal interval, not by 2 s, so animations do
    // not jump, while the game clock still advances by the full time slept.
    EXPECT_FLOAT_EQ(engine_->time().deltaTime, float(engine_->backend().frameInterval()));
    EXPECT_NEAR(engine_->time().time - gameTime, 2.0, 0.01) << "the sleep passed on the clock";
}

TEST_F(FrameLoopTest, FixedStepsNeverSleepOnAStillScene) {
    FrameLoop::Options options;
    options.fixedStep = true;
    // A second loop on the same engine and clock; the fixture's own loop is not iterated in this
    // test.
    FrameLoop fixed(*engine_, options,
                    FrameLoop::Clock{[this] { return now_; },
                                     [this](double until) { now_ = std::max(now_, until); }});
    for (int i = 0; i < 10; ++i) {
        const auto frames = engine_->time().frameCount;
        fixed.Iterate();
        // Each pass runs exactly one frame of the fixed length, even though nothing in the scene
        // asks for it.
        EXPECT_EQ(engine_->time().frameCount, frames + 1);
        EXPECT_FLOAT_EQ(engine_->time().deltaTime, FIXED_STEP);
    }
}

}  // namespace
}  // namespace ww::engine
