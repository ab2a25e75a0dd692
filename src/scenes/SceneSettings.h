// What the app tells the scenes about this run: the development aids asked for on the
// command line. All off in a normal run.
#pragma once

#include <optional>

namespace ww::scenes {

struct SceneSettings {
    std::optional<int> devRuby;  // set the ruby balance to this
    bool devUnlockAll = false;
    bool devClearPrefs = false;

    bool development() const { return devRuby.has_value() || devUnlockAll || devClearPrefs; }
};

}  // namespace ww::scenes
