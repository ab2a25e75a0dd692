/*
 * Sets the object's side at start and again when the left-handed option changes, through its
 * layout component or directly.
 */
#include "framework/HandedPlacement.h"

#include "engine/GameObject.h"
#include "engine/ui/OrientationLayout.h"
#include "framework/AccessOptions.h"

namespace ww::framework {

void HandedPlacement::Start() {
    Apply();
    AccessOptions::onChanged().AddListener(
        [this](AccessOptions::Option o) {
            if (o == AccessOptions::Option::LeftHanded) Apply();
        },
        this);
}

void HandedPlacement::Apply() {
    if (auto* layout = gameObject().GetComponent<engine::OrientationLayout>()) {
        layout->SetMirrored(AccessOptions::leftHanded());
        return;
    }
    // Computed from rightHandedX, not the current x, so repeated calls cannot flip it back.
    gameObject().localPosition.x = AccessOptions::leftHanded() ? -rightHandedX : rightHandedX;
}

}  // namespace ww::framework
