// The interactive main loop: the backend's events, then a frame.
// While anything moves it runs at the display's rate. While the screen is still it runs no
// frame at all: it sleeps in the backend's event wait until an event arrives or the next
// routine, delayed call or delayed destruction is due (Engine::NextWake). The frame after a
// sleep has an ordinary length; the time slept passes on the clocks (PassIdleTime) instead of
// as one long step, so what starts then moves from its first frame as it would have anyway.
// The first frame runs at once, one interval long.
// With fixedStep (headless runs) every pass runs one 1/60 s frame and then waits out the
// interval, as a reproducible run needs; it never sleeps on an idle screen.
// Pause and resume reach the components before the frame that follows them.
#pragma once

#include <functional>

#include "engine/Backend.h"

namespace ww::engine {

class Engine;

class FrameLoop {
  public:
    struct Options {
        bool fixedStep = false;
        // The longest single wait, so a stop asked for from outside (a signal) is seen within
        // it even with no timer due.
        double longestWait = 0.25;
    };
    // Monotonic seconds and a sleep until such a moment (tests pass a manual pair).
    struct Clock {
        std::function<double()> now;
        std::function<void(double)> sleepUntil;
    };
    static Clock SteadyClock();

    FrameLoop(Engine& engine, Options options, Clock clock = SteadyClock());

    // One pass: events (waiting for them while idle), then at most one frame. Quit is left to
    // the caller.
    AppEvents Iterate();

    bool ranFrame() const { return ranFrame_; }    // the last pass ran a frame
    double lastWait() const { return lastWait_; }  // its event wait in seconds (0: polled)

  private:
    void Deliver(const AppEvents& events);

    Engine& engine_;
    Options options_;
    Clock clock_;
    double lastFrame_;  // when the last frame began
    long framesRun_ = 0;
    bool paused_ = false;
    bool ranFrame_ = false;
    double lastWait_ = 0;
};

}  // namespace ww::engine
