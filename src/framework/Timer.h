// One-shot delayed tasks on a component. A task belongs to the component it is scheduled
// on: it runs once, after `delay` seconds of scaled game time and never in the frame of the
// call (not even with delay 0), and it is dropped without running when that component is
// destroyed or its object is deactivated first (a scene change destroys every pending task
// of the old scene).
// Because a task can be dropped, a task never holds the only copy of a change to saved
// state: save first, then schedule what the player sees.
#pragma once

#include <functional>

namespace ww::engine {
class Component;
}

namespace ww::framework {

class Timer {
  public:
    Timer() = delete;
    using Task = std::function<void()>;

    static void Schedule(engine::Component& _behaviour, float delay, Task task);
};

}  // namespace ww::framework
