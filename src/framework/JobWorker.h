// Hooks for outside listeners on the persistent services object: onEnterScene (the scene's
// name, raised at every scene controller's start) and onLink2Store (the player was sent to
// the store page). Nothing inside the game listens.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace ww::framework {

class JobWorker : public engine::Component {
  public:
    static JobWorker* instance;

    engine::Event<const std::string&> onEnterScene;
    engine::Event<> onLink2Store;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ww::framework
