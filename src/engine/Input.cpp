/*
 * Turns queued raw events into one frame's state: BeginFrame clears the per-frame values, then
 * takes events from the front until the queue is empty or a button change must wait. `held` and
 * the pointer position carry over between frames.
 */
#include "engine/Input.h"

namespace ww::engine {

void Input::QueuePointerDown(Vec2 p) {
    queue_.push_back({Kind::Down, p, {}, 0});
}
void Input::QueuePointerMove(Vec2 p) {
    queue_.push_back({Kind::Move, p, {}, 0});
}
void Input::QueuePointerUp(Vec2 p) {
    queue_.push_back({Kind::Up, p, {}, 0});
}
void Input::QueueKey(KeyEvent key) {
    queue_.push_back({Kind::Key, {}, key, 0});
}
void Input::QueueScroll(float amount) {
    queue_.push_back({Kind::Scroll, {}, {}, amount});
}

// Down, Up, Down queued together take three calls: press, release, press again. Stopping early
// also holds back the keys, moves and scrolls queued behind the waiting event, which keeps arrival
// order.
void Input::BeginFrame() {
    pointer_.pressedThisFrame = false;
    pointer_.releasedThisFrame = false;
    backKeyDown_ = false;
    keys_.clear();
    scroll_ = 0;
    while (!queue_.empty()) {
        Event e = queue_.front();
        if (e.kind == Kind::Down) {
            // A second change of the button in one frame waits for the next frame.
            if (pointer_.pressedThisFrame || pointer_.releasedThisFrame) break;
            // A repeated Down while held moves the pointer without reporting a new press.
            if (!pointer_.held) {
                pointer_.pressedThisFrame = true;
                pointer_.held = true;
            }
            pointer_.position = e.position;
        } else if (e.kind == Kind::Up) {
            if (pointer_.pressedThisFrame || pointer_.releasedThisFrame) break;
            if (pointer_.held) {
                pointer_.releasedThisFrame = true;
                pointer_.held = false;
            }
            pointer_.position = e.position;
        } else if (e.kind == Kind::Move) {
            pointer_.position = e.position;
        } else if (e.kind == Kind::Key) {
            if (e.key.code == KeyCode::Back) backKeyDown_ = true;
            keys_.push_back(e.key);
        } else {
            scroll_ += e.amount;
        }
        queue_.pop_front();
    }
}

}  // namespace ww::engine
