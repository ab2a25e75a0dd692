/*
 * Runs the callback before closing; an unset one is skipped.
 */
#include "framework/OkDialog.h"

namespace ww::framework {

void OkDialog::OnOkClick() {
    PlayButton();
    if (onOkClick) onOkClick();
    PlayButton();
    Close();
}

}  // namespace ww::framework
