// The generic one-button message. The manager fills its title, message and callback
// (ShowOkDialog); the scene binds ButtonOk to OnOkClick, which clicks, runs the callback,
// clicks again and closes the dialog.
#pragma once

#include <functional>

#include "framework/Dialog.h"

namespace ww::framework {

class OkDialog : public Dialog {
  public:
    std::function<void()> onOkClick;

    virtual void OnOkClick();
};

}  // namespace ww::framework
