// Puts its object on the side that suits the player's hand: at `rightHandedX` normally, at
// the mirror image about the vertical centre line of its parent with the left-handed layout
// on. It follows the option at once (before the first frame and on every change). An object
// that is also placed for the window's orientation is mirrored through its OrientationLayout,
// so the landscape placement applies to the handed one.
#pragma once

#include "engine/Component.h"

namespace ww::framework {

class HandedPlacement : public engine::Component {
  public:
    float rightHandedX = 0;  // local x in the default layout

    void Start() override;
    void Apply();
};

}  // namespace ww::framework
