/*
 * Registers the four scenes with the engine, pairing an identifier and a name with the function
 * that builds the scene, and fixes the drawing order of the layers.
 */
#include "scenes/Scenes.h"

#include "engine/Engine.h"
#include "scenes/GameplayScene.h"
#include "scenes/HomeScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PersistentServices.h"
#include "scenes/SceneFramework.h"
#include "scenes/WorldScene.h"
#include "scenes/gameplay/WheelTemplates.h"

namespace ww::scenes {

void RegisterScenes(engine::Engine& engine, const SceneSettings& settings) {
    // Listed from back to front: the fader comes last so that it covers everything, even the focus
    // frame.
    engine.SetSortingLayers({"Default", "MyLineRenderer", WHEEL_LETTER_LAYER, CELEBRATION_LAYER,
                             DIALOG_LAYER, TOAST_LAYER, FOCUS_LAYER, FADER_LAYER});
    // The settings are copied into the builders, which run after this function has returned.
    engine.RegisterScene(HOME_SCENE, "Home",
                         [settings](engine::Scene& s) { BuildHomeScene(s, settings); });
    engine.RegisterScene(WORLD_SCENE, "World",
                         [settings](engine::Scene& s) { BuildWorldScene(s, settings); });
    engine.RegisterScene(LEVEL_SCENE, "Level",
                         [settings](engine::Scene& s) { BuildLevelScene(s, settings); });
    engine.RegisterScene(GAMEPLAY_SCENE, "Main",
                         [settings](engine::Scene& s) { BuildGameplayScene(s, settings); });
}

}  // namespace ww::scenes
