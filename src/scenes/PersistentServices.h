// The template of the persistent services object that the first scene controller creates
// and every later scene shares: the job hooks, the screen fader, the music player, the sound
// effects, the reminder scheduler with its "While you were away" card, the toast bubble and,
// in a development run only, the development aids.
#pragma once

#include "engine/Scene.h"
#include "scenes/SceneSettings.h"

namespace ww::scenes {

inline constexpr const char* FADER_LAYER = "Fader";
inline constexpr const char* TOAST_LAYER = "Toast";
inline constexpr const char* FOCUS_LAYER = "Focus";

engine::Template PersistentServicesTemplate(const SceneSettings& settings);

}  // namespace ww::scenes
