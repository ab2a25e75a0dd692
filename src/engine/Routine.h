// Resumable routines: C++20 coroutines that a component starts and owns.
//
//   Routine Blink() { co_await WaitForSeconds{0.5f}; label->enabled = false; }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait; the engine resumes it in FrameStep::Routines
// of a later frame (EndOfFrame: in FrameStep::EndOfFrame of the same frame). When its owner is
// destroyed or deactivated, the routine is dropped without being resumed again.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/Compat.h"

namespace ww::engine {

struct WaitForSeconds {
    float seconds;  // scaled game time
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
  public:
    enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0;
        std::function<bool()> until;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(compat::coroutine_handle<promise_type>::from_promise(*this));
        }
        compat::suspend_always initial_suspend() noexcept { return {}; }
        compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        compat::suspend_always await_transform(WaitForSeconds w) {
            wait = WaitKind::Seconds;
            seconds = w.seconds;
            return {};
        }
        compat::suspend_always await_transform(WaitForSecondsRealtime w) {
            wait = WaitKind::RealSeconds;
            seconds = w.seconds;
            return {};
        }
        compat::suspend_always await_transform(NextFrame) {
            wait = WaitKind::NextFrame;
            return {};
        }
        compat::suspend_always await_transform(EndOfFrame) {
            wait = WaitKind::EndOfFrame;
            return {};
        }
        compat::suspend_always await_transform(WaitUntil w) {
            wait = WaitKind::Until;
            until = std::move(w.condition);
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    promise_type& promise() { return handle_.promise(); }
    void Resume() { handle_.resume(); }

  private:
    explicit Routine(compat::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    compat::coroutine_handle<promise_type> handle_;
};

}  // namespace ww::engine
