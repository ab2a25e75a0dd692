/*
 * Runs the routines and delayed calls that components start, each tied to its owner by a reference
 * that is checked before use. A routine runs to its first wait in StartRoutine and is stored only
 * if it is still waiting; ResumeRoutines then picks the ready ones, in one pass for ordinary waits
 * and another for end-of-frame waits. RunDelayedCalls does the same for plain functions, and
 * NextDue tells from both lists when there will next be work.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"

namespace ww::engine {

// Held by pointer, so an entry keeps its address when a routine it runs starts another and the
// list grows. resumeAt is on the scaled or the unscaled clock, according to the kind of wait, and
// means nothing for the others.
struct Scheduler::RoutineEntry {
    Ref<Component> owner;
    Routine routine;
    double resumeAt = 0;
    std::int64_t startedFrame = 0;
};

struct Scheduler::DelayedCall {
    Ref<Component> owner;
    std::function<void()> fn;
    double dueTime;
    std::int64_t scheduledFrame;
};

Scheduler::Scheduler(Engine& engine) : engine_(engine) {}
Scheduler::~Scheduler() = default;

void Scheduler::Clear() {
    routines_.clear();
    delayedCalls_.clear();
}

void Scheduler::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid() || owner.IsDestroying()) return;
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = Ref<Component>(owner);
    entry->routine = std::move(routine);
    entry->startedFrame = engine_.time().frameCount;
    if (ResumeOne(*entry)) routines_.push_back(std::move(entry));
}

// Runs the routine to its next wait; false when it has finished (or failed).
bool Scheduler::ResumeOne(RoutineEntry& entry) {
    Component* owner = entry.owner.get();
    if (!owner) return false;
    entry.routine.promise().wait = Routine::WaitKind::None;
    entry.routine.Resume();
    auto& promise = entry.routine.promise();
    // The coroutine has stored its exception instead of letting it out of Resume, so it is
    // rethrown here to get at the message.
    if (promise.exception) {
        try {
            std::rethrow_exception(promise.exception);
        } catch (const std::exception& e) {
            engine_.ReportException(*owner, "routine", e.what());
        } catch (...) {
            engine_.ReportException(*owner, "routine", "unknown exception");
        }
        return false;
    }
    if (entry.routine.done()) return false;
    const Time& time = engine_.time();
    // Moved forward at each wait, so the "later frame" tests count from the latest wait, not from
    // the routine's start.
    entry.startedFrame = time.frameCount;
    if (promise.wait == Routine::WaitKind::Seconds)
        entry.resumeAt = time.time + promise.seconds;
    else if (promise.wait == Routine::WaitKind::RealSeconds)
        entry.resumeAt = time.unscaledTime + promise.seconds;
    return true;
}

void Scheduler::ResumeRoutines(bool endOfFrame) {
    const Time& time = engine_.time();
    // Routines started while resuming wait for their own turn in a later pass.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* entry = routines_[i].get();
        if (!entry) continue;
        Component* owner = entry->owner.get();
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            // Finished and dropped entries are only emptied during the loop, which keeps the
            // indexes steady until the erase at the end.
            routines_[i].reset();
            continue;
        }
        auto& promise = entry->routine.promise();
        bool ready = false;
        switch (promise.wait) {
            case Routine::WaitKind::EndOfFrame:
                ready = endOfFrame;
                break;
            case Routine::WaitKind::NextFrame:
                ready = !endOfFrame && time.frameCount > entry->startedFrame;
                break;
            case Routine::WaitKind::Seconds:
                // A wait of 0.5 s begun in frame 10 at time 2.0 gets resumeAt 2.5 and ends in the
                // first frame after 10 whose time reaches that; the 1e-9 absorbs rounding. A zero
                // wait still takes one frame.
                ready = !endOfFrame && time.frameCount > entry->startedFrame &&
                        time.time + 1e-9 >= entry->resumeAt;
                break;
            case Routine::WaitKind::RealSeconds:
                ready = !endOfFrame && time.frameCount > entry->startedFrame &&
                        time.unscaledTime + 1e-9 >= entry->resumeAt;
                break;
            case Routine::WaitKind::Until:
                ready = !endOfFrame && promise.until && promise.until();
                break;
            case Routine::WaitKind::None:
                ready = !endOfFrame;
                break;
        }
        if (!ready) continue;
        // Stays false if the guarded call ends early, so such a routine is dropped as well.
        bool alive = false;
        engine_.Guard(*owner, "routine", [&] { alive = ResumeOne(*entry); });
        if (!alive) routines_[i].reset();
    }
    std::erase_if(routines_, [](const auto& r) { return !r; });
}

void Scheduler::Invoke(Component& owner, std::function<void()> fn, float delay) {
    if (owner.IsDestroying()) return;
    const Time& time = engine_.time();
    // A negative delay counts as zero, and even then the call waits for a later frame.
    delayedCalls_.push_back(
        {Ref<Component>(owner), std::move(fn), time.time + std::max(delay, 0.f), time.frameCount});
}

void Scheduler::RunDelayedCalls() {
    const Time& time = engine_.time();
    // Due calls are moved out before any of them runs, because a call may use Invoke and grow
    // delayedCalls_, which must not happen during the erase. They run in the order they were
    // scheduled, not by due time.
    std::vector<DelayedCall> due;
    std::erase_if(delayedCalls_, [&](DelayedCall& call) {
        Component* owner = call.owner.get();
        if (!owner || !owner->gameObject().activeInHierarchy()) return true;  // dropped
        if (call.scheduledFrame >= time.frameCount || time.time + 1e-9 < call.dueTime) return false;
        due.push_back(std::move(call));
        return true;
    });
    for (auto& call : due) {
        Component* owner = call.owner.get();
        // Checked again, since an earlier call in this batch may have destroyed or deactivated the
        // owner; the call is then lost.
        if (!owner || !owner->gameObject().activeInHierarchy()) continue;
        engine_.Guard(*owner, "delayed call", [&] { call.fn(); });
    }
}

Due Scheduler::NextDue() const {
    const Time& time = engine_.time();
    Due due;
    for (const auto& entry : routines_) {
        const Component* owner = entry ? entry->owner.get() : nullptr;
        // An inactive owner's routine is dropped, never resumed: nothing to wait for.
        if (!owner || !owner->gameObject().activeInHierarchy()) continue;
        switch (entry->routine.promise().wait) {
            case Routine::WaitKind::Seconds:
                due.time = std::min(due.time, entry->resumeAt);
                break;
            case Routine::WaitKind::RealSeconds:
                due.unscaledTime = std::min(due.unscaledTime, entry->resumeAt);
                break;
            default:  // the next frame, or a condition only a frame can test
                due.nextFrame = true;
                break;
        }
    }
    for (const auto& call : delayedCalls_) {
        const Component* owner = call.owner.get();
        if (!owner || !owner->gameObject().activeInHierarchy()) continue;
        // A call made this frame cannot run in it. With delay 0 at time 4 it is already due, so
        // the next frame is asked for; with delay 1 the due time of 5 is enough.
        if (call.scheduledFrame >= time.frameCount)
            due.nextFrame = due.nextFrame || call.dueTime <= time.time;
        due.time = std::min(due.time, call.dueTime);
    }
    return due;
}

}  // namespace ww::engine
