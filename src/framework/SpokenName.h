// What a control is called aloud when its label alone would not say it (a switch's caption
// and state, a slider's level). ReadAloud::NameOf asks it first.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace ww::framework {

class SpokenName : public engine::Component {
  public:
    std::function<std::string()> text;
};

}  // namespace ww::framework
