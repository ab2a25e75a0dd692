// The rating request: Yes clicks, closes and then sends the player to the store page
// (CUtils::RateGame); No only closes.
#pragma once

#include "framework/YesNoDialog.h"

namespace ww::game {

class RateDialog : public framework::YesNoDialog {
  public:
    void OnYesClick() override;
};

}  // namespace ww::game
