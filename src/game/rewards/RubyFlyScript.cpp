/*
 * Ends a ruby's flight by shrinking and removing it and showing the ruby it holds. Both the
 * landing and the later destruction call ShowRuby, and clearing `holdsRuby` makes the second call
 * do nothing.
 */
#include "game/rewards/RubyFlyScript.h"

#include "engine/Engine.h"
#include "framework/AccessOptions.h"
#include "game/rewards/CurrencyController.h"

namespace ww::game {

void RubyFlyScript::OnMoveComplete() {
    auto& self = gameObject();
    engine().tweens().ScaleTo(self, {0, 0, 0},
                              framework::AccessOptions::MotionSeconds(SHRINK_TIME));
    engine().Destroy(self, REMOVE_DELAY);
    ShowRuby();
    if (onLanded) onLanded();
}

void RubyFlyScript::OnDestroy() {
    ShowRuby();
}

void RubyFlyScript::ShowRuby() {
    if (!holdsRuby) return;
    holdsRuby = false;
    CurrencyController::ShowHeld(1);
}

}  // namespace ww::game
