// What runs later: routines and delayed calls, and when the next of them is due.
// Routines resume in FrameStep::Routines (those waiting for the end of the frame in
// FrameStep::EndOfFrame), delayed calls run in FrameStep::DelayedCalls. Both belong to a component:
// while it is inactive or once it is destroyed they are dropped without running. NextDue tells the
// frame loop how long nothing here needs a frame, so an idle game can sleep until then.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace ww::engine {

class Component;
class Engine;

// When a frame is next needed: at once, or once game time (scaled) or unscaled time reaches
// a value (infinity: never).
struct Due {
    static constexpr double NEVER = std::numeric_limits<double>::infinity();
    bool nextFrame = false;
    double time = NEVER;
    double unscaledTime = NEVER;
};

class Scheduler {
  public:
    explicit Scheduler(Engine& engine);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait.
    void StartRoutine(Component& owner, Routine routine);
    // Runs `fn` in a later frame once `delay` seconds of game time have passed.
    void Invoke(Component& owner, std::function<void()> fn, float delay);

    // FrameStep::Routines, or FrameStep::EndOfFrame with endOfFrame.
    void ResumeRoutines(bool endOfFrame);
    void RunDelayedCalls();  // FrameStep::DelayedCalls
    Due NextDue() const;
    void Clear();

  private:
    struct RoutineEntry;
    struct DelayedCall;
    bool ResumeOne(RoutineEntry& entry);

    Engine& engine_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<DelayedCall> delayedCalls_;
};

}  // namespace ww::engine
