#include "game/rewards/CurrencyBallance.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/rewards/CurrencyController.h"

namespace ww::game {

void CurrencyBallance::Start() {
    ShowBalance();
    // Owned by this component too, so the event drops it even if OnDestroy never ran.
    listener = CurrencyController::onBalanceChanged.AddListener([this] { ShowBalance(); }, this);
}

void CurrencyBallance::OnDestroy() {
    if (listener) CurrencyController::onBalanceChanged.RemoveListener(*listener);
    listener.reset();
}

void CurrencyBallance::ShowBalance() {
    if (auto* label = gameObject().GetComponent<engine::Text>())
        label->text = std::to_string(CurrencyController::GetShownBalance());
}

}  // namespace ww::game
