// Engine-owned input state for one frame: the primary pointer, the back key and typed keys.
// The backend (or the automation driver) queues raw events; BeginFrame() turns the queue
// into this frame's state. A press and a release that arrive in the same frame are split
// over two frames, so every press is seen held for at least one frame and every release
// is seen on its own, as on a phone.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace ww::engine {

struct PointerState {
    bool pressedThisFrame = false;
    bool held = false;
    bool releasedThisFrame = false;
    Vec2 position;  // window pixels, origin top left
};

// Enter and Space press the focused control; Tab and the arrows move the focus; Question
// asks for help where a screen offers it.
enum class KeyCode { Back, Enter, Backspace, Letter, Space, Tab, Up, Down, Left, Right, Question };

struct KeyEvent {
    KeyCode code = KeyCode::Letter;
    char letter = 0;     // 'A'..'Z' for KeyCode::Letter
    bool shift = false;  // Tab with Shift goes backwards; Shift with a letter asks aloud
};

class Input {
  public:
    // Raw events, in arrival order.
    void QueuePointerDown(Vec2 position);
    void QueuePointerMove(Vec2 position);
    void QueuePointerUp(Vec2 position);
    void QueueKey(KeyEvent key);
    void QueueScroll(float amount);  // positive scrolls content up (towards later items)
    // Where a mouse rests (buttons show they can be clicked); a touch or leaving the window
    // clears it, so touch screens never show a hover.
    void SetHover(std::optional<Vec2> position) { hover_ = position; }
    const std::optional<Vec2>& hover() const { return hover_; }

    // Called once at the start of every frame.
    void BeginFrame();
    // Events are queued that a later frame takes (a release split from its press).
    bool pending() const { return !queue_.empty(); }

    const PointerState& pointer() const { return pointer_; }
    bool backKeyDown() const { return backKeyDown_; }
    const std::vector<KeyEvent>& keys() const { return keys_; }
    float scroll() const { return scroll_; }

  private:
    enum class Kind { Down, Move, Up, Key, Scroll };
    struct Event {
        Kind kind;
        Vec2 position;
        KeyEvent key;
        float amount = 0;
    };
    std::deque<Event> queue_;
    PointerState pointer_;
    bool backKeyDown_ = false;
    std::vector<KeyEvent> keys_;
    float scroll_ = 0;
    std::optional<Vec2> hover_;
};

}  // namespace ww::engine
