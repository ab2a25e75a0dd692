// A push button that opens a dialog of a configured type with a configured show mode.
#pragma once

#include "framework/DialogType.h"
#include "framework/MyButton.h"

namespace ww::framework {

class ButtonOpenDialog : public MyButton {
  public:
    DialogType dialogType = DialogType::Ok;
    DialogShow dialogShow = DialogShow::REPLACE_CURRENT;

    void OnButtonClick() override;
};

}  // namespace ww::framework
