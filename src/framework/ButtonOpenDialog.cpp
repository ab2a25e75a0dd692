/*
 * Runs the base click handling first, then requests the configured dialog if a controller exists.
 */
#include "framework/ButtonOpenDialog.h"

#include "framework/DialogController.h"

namespace ww::framework {

void ButtonOpenDialog::OnButtonClick() {
    MyButton::OnButtonClick();
    if (DialogController::instance) DialogController::instance->ShowDialog(dialogType, dialogShow);
}

}  // namespace ww::framework
