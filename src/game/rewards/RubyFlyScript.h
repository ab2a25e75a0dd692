// A ruby flying from the extra-word dialog to the ruby balance. The claim has already
// credited and saved it; the ruby holds one of the rubies held back from the labels and
// shows it when its flight ends (then it shrinks away and removes itself), so the balance
// label rises as each ruby arrives. Destroyed before it lands (a scene change), it shows
// its ruby at once. It lives on its own, not in the dialog.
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

    // Set by whoever launches it: it carries one held-back ruby.
    bool holdsRuby = false;

    void OnMoveComplete();
    void OnDestroy() override;

  private:
    void ShowRuby();
};

}  // namespace ww::game
