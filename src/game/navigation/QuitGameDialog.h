// The quit confirmation (the back key on the home screen opens it): Yes ends the game the
// way closing its window does (quit hooks, then a save), No only closes the dialog.
#pragma once

#include "framework/YesNoDialog.h"

namespace ww::game {

class QuitGameDialog : public framework::YesNoDialog {
  public:
    void Start() override;
};

}  // namespace ww::game
