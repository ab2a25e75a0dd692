#include "game/rewards/RubyFlyScript.h"

#include "engine/Engine.h"
#include "game/rewards/CurrencyController.h"

namespace ww::game {

void RubyFlyScript::OnMoveComplete() {
    auto& self = gameObject();
    engine().tweens().ScaleTo(self, {0, 0, 0}, SHRINK_TIME);
    engine().Destroy(self, REMOVE_DELAY);
    CurrencyController::CreditBalance(1);
    if (onLanded) onLanded();
}

}  // namespace ww::game
