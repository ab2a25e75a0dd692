// What every scene carries from the framework, added first so the other components find it
// awake: the configuration (the scene's defaults, maybe replaced by the saved text), the
// scene controller (it creates the persistent services on the first visit), the dialog
// manager with every dialog template, and the overlay that dims the scene under dialogs.
//
//   auto& controller = AddSceneFramework<HomeControllerScript>(scene, settings,
//                                                              {"Home", Music::Type::Menu});
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/BaseController.h"
#include "framework/Music.h"
#include "scenes/SceneSettings.h"

namespace ww::scenes {

struct SceneInfo {
    std::string sceneName;
    framework::Music::Type music = framework::Music::Type::None;
};

inline constexpr const char* DIALOG_LAYER = "Dialog";
inline constexpr const char* CELEBRATION_LAYER = "Celebration";  // above play, below dialogs

// The root "SceneServices" with the configuration on it.
engine::GameObject& BeginSceneServices(engine::Scene& scene);
void ConfigureController(framework::BaseController& controller, const SceneSettings& settings,
                         const SceneInfo& info);
// The dialog manager on `services` and the overlay root.
void EndSceneServices(engine::Scene& scene, engine::GameObject& services);

template <class Controller = framework::BaseController>
Controller& AddSceneFramework(engine::Scene& scene, const SceneSettings& settings,
                              const SceneInfo& info) {
    engine::GameObject& services = BeginSceneServices(scene);
    auto& controller = services.AddComponent<Controller>();
    ConfigureController(controller, settings, info);
    EndSceneServices(scene, services);
    return controller;
}

}  // namespace ww::scenes
