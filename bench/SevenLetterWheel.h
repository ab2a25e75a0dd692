// The drag benchmarks' field: an engine of their own with the game's scenes and the shipped
// assets, on the gameplay scene of a real level with a 7-letter wheel (world 7, sub-world 1,
// level 14), settled past its fade-in. Only errors are logged: a benchmark's output is its
// figures.
#pragma once

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NullBackend.h"
#include "engine/Services.h"
#include "engine/sdl/FontLibrary.h"
#include "framework/ScreenFader.h"
#include "game/board/GameStateScript.h"
#include "game/wheel/PanScript.h"
#include "scenes/Scenes.h"

namespace ww::bench {

struct SevenLetterWheel {
    // On the null backend at 540x960 with the real fonts: what play costs without drawing.
    SevenLetterWheel()
        : SevenLetterWheel(std::make_unique<engine::NullBackend>(
              std::make_unique<engine::sdl::FontLibrary>(), engine::Vec2{540, 960})) {}
    explicit SevenLetterWheel(std::unique_ptr<engine::Backend> backend)
        : engine(std::move(backend)) {
        engine::Log::SetLevel(engine::LogLevel::Error);
        services.resources.SetRoot(WW_BENCH_ASSETS_DIR);
        scenes::RegisterScenes(engine);
        game::GameStateScript::currentWorld = 6;
        game::GameStateScript::currentSubWorld = 0;
        game::GameStateScript::currentLevel = 13;
        engine.LoadScene(scenes::GAMEPLAY_SCENE);
        engine.RunFrames(5);
        for (int i = 0; i < 600 && framework::ScreenFader::instance &&
                        framework::ScreenFader::instance->IsBusy();
             ++i)
            engine.RunFrame();
        engine.RunFrames(120);
        auto* pan = game::PanScript::instance;
        if (!pan || pan->letterPositions->size() != 7) {
            std::fprintf(stderr, "world 7, sub-world 1, level 14 has no 7-letter wheel\n");
            return;
        }
        for (const engine::Vec3& p : *pan->letterPositions)
            slots.push_back(engine.camera().WorldToScreenPoint(p));
    }

    engine::Services services;  // made before the engine and outliving it
    engine::Engine engine;
    // The window positions of the wheel's letters; none (and a line on stderr) when the scene
    // has no 7-letter wheel.
    std::vector<engine::Vec2> slots;
};

}  // namespace ww::bench
