// Marks a dialog's main button (Next, Continue, Yes, OK): the keyboard focus lands on it when
// its dialog comes to the front, so Enter presses it straight away.
#pragma once

#include "engine/Component.h"

namespace ww::framework {

class DefaultButton : public engine::Component {};

}  // namespace ww::framework
