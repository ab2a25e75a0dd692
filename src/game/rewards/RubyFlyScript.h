// A ruby flying from the extra-word dialog to the ruby balance. When its flight ends it
// shrinks away, removes itself and credits one ruby, so the balance rises as each ruby
// arrives. It lives on its own, not in the dialog: a ruby in the air still lands and pays
// after the dialog has gone.
#pragma once

#include <functional>

#include "engine/Component.h"

namespace ww::game {

class RubyFlyScript : public engine::Component {
  public:
    static constexpr float SHRINK_TIME = 0.15f;
    static constexpr float REMOVE_DELAY = 0.2f;

    // Scene feedback (a sound) when the ruby lands, after the credit; unset does nothing.
    std::function<void()> onLanded;

    void OnMoveComplete();
};

}  // namespace ww::game
