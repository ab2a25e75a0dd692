// The configuration every scene starts from, before a text saved under "game_config" may
// replace it. Zero font sizes mean "the scene's own size" (see GameConfig::FontSizeOr). The
// outside links come from the settings file's "links" section.
#pragma once

#include "framework/GameConfig.h"

namespace ww::scenes {

framework::GameConfig DefaultGameConfig();

}  // namespace ww::scenes
