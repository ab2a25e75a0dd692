// The whole game by keyboard: a focus ring over one push button of the screen. Tab (Shift+Tab
// back) walks the buttons in reading order, the arrows go to the nearest button that way,
// Enter or Space presses the focused one; a dialog that comes to the front gives the focus to
// its DefaultButton (its main one), so Enter presses that at once, the ring shown or not
// (unless letters were typed there: then Enter ends a word). Only
// buttons a finger could press count: active, interactable and the topmost target at their centre,
// so while a dialog shows only its own buttons take the focus. Where a button has Space as its
// shortcut, Space is left to it. The ring stays hidden until a focus key is used, and a touch or a
// typed letter hides it again, so pointer players never see it.
//
// Lives on the persistent services object (one for the whole run, reached through
// `instance`); `ring`, a child of a canvas root, is the visible frame, drawn above the
// dialogs.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace ww::framework {

class KeyboardFocus : public engine::Component {
  public:
    static KeyboardFocus* instance;

    static constexpr float RING_MARGIN = 14;  // canvas px around the button

    engine::Ref<engine::GameObject> ring;   // sized and moved over the focused button
    engine::Ref<engine::GameObject> inner;  // a second tone inside the ring, `innerInset` in
    float innerInset = 0;                   // canvas px, so it shows on light and dark alike

    // The focused button while the ring shows, else nullptr.
    engine::Button* focused() const;
    bool isShowing() const { return focused() != nullptr; }
    // Moves the focus to `button` (something that just appeared for the key's user to press),
    // leaving the ring shown or hidden as it was.
    void Focus(engine::Button& button) { focused_ = button; }
    // Buttons that can take the focus now, in reading order (top to bottom, left to right).
    std::vector<engine::Button*> Candidates() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void Move(const engine::KeyEvent& key, const std::vector<engine::Button*>& candidates);
    void Press();
    void PlaceRing();
    // A button of the screen in front has Space as its shortcut (the wheel's shuffle).
    static bool SpaceIsAShortcut(const std::vector<engine::Button*>& candidates);

    engine::Ref<engine::Button> focused_;
    bool visible_ = false;
    bool typed_ = false;  // letters typed since the screen in front came
};

}  // namespace ww::framework
