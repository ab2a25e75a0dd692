// A component for a text label that always shows the ruby balance: it shows it once before
// its first frame and again after every change, and stops listening when its object is
// destroyed, so a label of an unloaded scene is never called. An object without a text
// label shows nothing.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"

namespace ww::game {

class CurrencyBallance : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;

  private:
    void ShowBalance();
    std::optional<engine::ListenerId> listener;
};

}  // namespace ww::game
