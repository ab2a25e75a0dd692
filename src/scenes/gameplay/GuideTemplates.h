// The look of the gameplay screen's guidance (game::PlayGuideScript): a hand that drags over
// the first level's first answer, and, for reduced motion, a still arrow over the shuffle and
// hint buttons. Built after the wheel's buttons, which it finds by name.
#pragma once

#include "scenes/Builder.h"

namespace ww::scenes {

void BuildPlayGuide(Ui canvas);

}  // namespace ww::scenes
