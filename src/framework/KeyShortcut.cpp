/*
 * Turns a key event into a click on the same object's button, once the pointer, dialog and button
 * checks pass.
 */
#include "framework/KeyShortcut.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/DialogController.h"

namespace ww::framework {

void KeyShortcut::Update() {
    const engine::Input& input = engine().input();
    // Several events of the key in one frame still give a single click.
    bool down = false;
    for (const engine::KeyEvent& k : input.keys())
        down = down || k.code == key;
    if (!down || input.pointer().held) return;
    // Without a DialogController, no dialog can block the key.
    if (DialogController::instance && DialogController::instance->IsDialogShowing()) return;
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (!button || !button->enabled || !button->IsInteractable()) return;
    engine().Guard(*button, "onClick", [button] { button->onClick.Invoke(); });
}

void KeyShortcut::DescribeFields(nlohmann::json& out) const {
    out["key"] = int(key);
}

}  // namespace ww::framework
