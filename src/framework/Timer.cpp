#include "framework/Timer.h"

#include "engine/Component.h"
#include "engine/Routine.h"

namespace ww::framework {

namespace {

// Parameters are copied into the coroutine frame, so the task lives as long as the routine.
engine::Routine RunLater(float delay, Timer::Task task) {
    co_await engine::WaitForSeconds{delay};
    if (task) task();
}

}  // namespace

void Timer::Schedule(engine::Component& _behaviour, float delay, Task task) {
    _behaviour.StartCoroutine(RunLater(delay, std::move(task)));
}

}  // namespace ww::framework
