// Marks the persistent services object. The first one becomes `instance` and moves to the
// engine's persistent scene, so no scene change destroys it; a later copy destroys itself at
// once, before any of its other components wake, so there is never a second music player or
// fader.
#pragma once

#include "engine/Component.h"

namespace ww::framework {

class KeepAcrossScenes : public engine::Component {
  public:
    static KeepAcrossScenes* instance;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ww::framework
