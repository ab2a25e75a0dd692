/*
 * Runs the base dialog's Yes handling first, then the rating request.
 */
#include "game/navigation/RateDialog.h"

#include "framework/CUtils.h"

namespace ww::game {

void RateDialog::OnYesClick() {
    YesNoDialog::OnYesClick();
    framework::CUtils::RateGame();
}

}  // namespace ww::game
