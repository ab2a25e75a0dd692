// The drag benchmarks' field: the gameplay scene of a real level with a 7-letter wheel
// (world 7, sub-world 1, level 14), opened on an engine whose scenes are registered and
// settled past its fade-in.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "framework/ScreenFader.h"
#include "game/board/GameStateScript.h"
#include "game/wheel/PanScript.h"
#include "scenes/Scenes.h"

namespace ww::bench {

// The window positions of the wheel's letters, or none when the scene has no 7-letter wheel.
inline std::vector<engine::Vec2> OpenSevenLetterWheel(engine::Engine& engine) {
    game::GameStateScript::currentWorld = 6;
    game::GameStateScript::currentSubWorld = 0;
    game::GameStateScript::currentLevel = 13;
    engine.LoadScene(scenes::GAMEPLAY_SCENE);
    engine.RunFrames(5);
    for (int i = 0;
         i < 600 && framework::ScreenFader::instance && framework::ScreenFader::instance->IsBusy();
         ++i)
        engine.RunFrame();
    engine.RunFrames(120);
    auto* pan = game::PanScript::instance;
    if (!pan || pan->letterPositions->size() != 7) return {};
    std::vector<engine::Vec2> slots;
    for (const engine::Vec3& p : *pan->letterPositions)
        slots.push_back(engine.camera().WorldToScreenPoint(p));
    return slots;
}

}  // namespace ww::bench
