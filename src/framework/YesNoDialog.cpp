/*
 * Runs the button's callback, if one is set, before the click sound and Close.
 */
#include "framework/YesNoDialog.h"

namespace ww::framework {

void YesNoDialog::OnYesClick() {
    if (onYesClick) onYesClick();
    PlayButton();
    Close();
}

void YesNoDialog::OnNoClick() {
    if (onNoClick) onNoClick();
    PlayButton();
    Close();
}

}  // namespace ww::framework
