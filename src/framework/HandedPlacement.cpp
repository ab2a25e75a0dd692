/*
 * Sets local x from the handedness option at start and again when that option changes; a
 * rightHandedX of 120 becomes -120.
 */
#include "framework/HandedPlacement.h"

#include "engine/GameObject.h"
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
    gameObject().localPosition.x = AccessOptions::leftHanded() ? -rightHandedX : rightHandedX;
}

}  // namespace ww::framework
