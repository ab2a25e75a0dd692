// The generic two-button confirmation. The manager fills its title, message and the two
// callbacks (ShowYesNoDialog); the scene binds ButtonYes and ButtonNo to OnYesClick and
// OnNoClick. Either button runs its callback, plays the click sound and closes the dialog.
#pragma once

#include <functional>

#include "framework/Dialog.h"

namespace ww::framework {

class YesNoDialog : public Dialog {
  public:
    std::function<void()> onYesClick;
    std::function<void()> onNoClick;

    virtual void OnYesClick();
    virtual void OnNoClick();
};

}  // namespace ww::framework
