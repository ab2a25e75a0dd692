// The home scene, where the game starts: the title over a little wheel of letters, the
// ruby balance, the big play button, and the rate and social buttons below it.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenes/SceneSettings.h"

namespace ww::scenes {

void BuildHomeScene(engine::Scene& scene, const SceneSettings& settings);

// The game's emblem, centred on `object`: a small wheel with its letters, the way a level
// shows them, on a soft shadow. The home screen shows it above the title, and the
// application icon is drawn from it.
void BuildEmblem(engine::GameObject& object);
inline constexpr float EMBLEM_RADIUS = 230;
// The shadow reaches this far beyond the disc, and sits this much lower.
inline constexpr float EMBLEM_SHADOW_SPREAD = 20;
inline constexpr float EMBLEM_SHADOW_DROP = 14;

}  // namespace ww::scenes
