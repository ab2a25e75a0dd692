/*
 * Switches one image on and off by following the dialog manager's opened and closed events, with a
 * scene load as a further reason to switch off. It keeps no flag of its own: the image's enabled
 * state is the answer isOn gives.
 */
#include "framework/DialogOverlay.h"

#include "engine/Engine.h"
#include "framework/DialogController.h"

namespace ww::framework {

void DialogOverlay::Awake() {
    if (!overlay) overlay = gameObject().GetComponent<engine::Image>();
    sceneLoadedListener_ =
        engine().sceneLoaded.AddListener([this](engine::Scene&) { SetOn(false); }, this);
}

// The manager sets its instance in Awake, so subscribing waits until Start. A scene without a
// manager leaves the image as it is.
void DialogOverlay::Start() {
    DialogController* manager = DialogController::instance;
    if (!manager) return;
    openedListener_ = manager->onDialogsOpened.AddListener([this] { SetOn(true); }, this);
    closedListener_ = manager->onDialogsClosed.AddListener([this] { SetOn(false); }, this);
    // A dialog opened by a component that started before this one is already showing.
    SetOn(manager->IsDialogShowing());
}

void DialogOverlay::OnDestroy() {
    engine().sceneLoaded.RemoveListener(sceneLoadedListener_);
    // The manager may have been destroyed first and have cleared its instance, in which case there
    // is nothing to unsubscribe from.
    if (DialogController* manager = DialogController::instance) {
        manager->onDialogsOpened.RemoveListener(openedListener_);
        manager->onDialogsClosed.RemoveListener(closedListener_);
    }
}

bool DialogOverlay::isOn() const {
    engine::Image* image = overlay.get();
    return image && image->enabled;
}

void DialogOverlay::SetOn(bool on) {
    if (engine::Image* image = overlay.get()) image->enabled = on;
}

}  // namespace ww::framework
