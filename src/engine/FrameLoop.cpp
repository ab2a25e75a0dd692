#include "engine/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"

namespace ww::engine {

namespace {
// Longest frame step: a stall (a dragged window, a debugger) must not jump the game ahead.
constexpr double LONGEST_STEP = 0.1;
// Pacing a little under the display's interval never makes a vsynced present miss its
// refresh; without vsync the game still stays near the display's rate.
constexpr double PACE = 0.95;
// Waking just after a timer is due, never just before it.
constexpr double WAKE_MARGIN = 0.001;
}  // namespace

FrameLoop::Clock FrameLoop::SteadyClock() {
    using steady = std::chrono::steady_clock;
    auto seconds = [](steady::time_point t) {
        return std::chrono::duration<double>(t.time_since_epoch()).count();
    };
    return {[seconds] { return seconds(steady::now()); },
            [seconds](double until) {
                double wait = until - seconds(steady::now());
                if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            }};
}

FrameLoop::FrameLoop(Engine& engine, Options options, Clock clock)
    : engine_(engine), options_(options), clock_(std::move(clock)), lastFrame_(clock_.now()) {}

void FrameLoop::Deliver(const AppEvents& events) {
    if (events.pause && !paused_) {
        paused_ = true;
        engine_.SendApplicationPause(true);
    }
    if (events.resume && paused_) {
        paused_ = false;
        engine_.SendApplicationPause(false);
    }
}

AppEvents FrameLoop::Iterate() {
    Backend& backend = engine_.backend();
    AppEvents events;
    ranFrame_ = false;
    lastWait_ = 0;

    if (options_.fixedStep) {
        backend.PollEvents(engine_.input(), events);
        Deliver(events);
        if (events.quit) return events;
        const double start = clock_.now();
        engine_.RunFrame(FIXED_STEP);
        ranFrame_ = true;
        clock_.sleepUntil(start + FIXED_STEP);
        return events;
    }

    const double interval = backend.frameInterval();
    const Engine::Wake wake = engine_.NextWake();
    if (wake.now) {
        // The first frame is drawn at once: there is no frame before it to keep pace with.
        if (framesRun_ > 0) clock_.sleepUntil(lastFrame_ + interval * PACE);
        backend.PollEvents(engine_.input(), events);
    } else {
        const double dueAt = lastFrame_ + wake.seconds + WAKE_MARGIN;
        lastWait_ = std::clamp(dueAt - clock_.now(), 0.0, options_.longestWait);
        backend.WaitEvents(engine_.input(), events, lastWait_);
        if (!events.any && !events.redraw && clock_.now() < dueAt) return events;
        // Woken: the frame keeps the display's pace and an ordinary length.
        clock_.sleepUntil(lastFrame_ + interval);
    }
    Deliver(events);
    if (events.quit) return events;
    if (events.redraw) engine_.RequestRedraw();

    const double now = clock_.now();
    double step = framesRun_ > 0 ? std::min(now - lastFrame_, LONGEST_STEP) : interval;
    if (!wake.now) {
        engine_.PassIdleTime(now - lastFrame_ - interval);
        step = interval;
    }
    lastFrame_ = now;
    engine_.RunFrame(float(step));
    ranFrame_ = true;
    ++framesRun_;
    return events;
}

}  // namespace ww::engine
