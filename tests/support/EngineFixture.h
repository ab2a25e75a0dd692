// A running engine on the null backend for unit tests: fresh services (in-memory
// preference store, seeded random source, manual wall clock), fixed 1/60 s frames, and a
// log of the sounds played.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/NullBackend.h"
#include "engine/Services.h"
#include "support/TestBackend.h"

namespace ww::test {

// A canvas root the way scenes build one: at depth 90, one canvas pixel per local unit.
engine::GameObject& MakeCanvas(engine::Scene& scene);

class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture();
    ~EngineFixture() override;

    engine::Engine& engine() { return *engine_; }
    engine::Services& services() { return *services_; }
    engine::NullBackend& backend() { return *backend_; }

    // Registers `build` as scene `index`, loads it and runs the frame that builds it.
    engine::Scene& LoadScene(std::function<void(engine::Scene&)> build, int index = 0,
                             const std::string& name = "Test");
    // What the audio sources played since the last call.
    nlohmann::json TakeSoundEvents() { return sounds_.Take(); }
    void Frames(int n) { engine_->RunFrames(n); }
    void Step(float seconds) { engine_->Step(seconds); }
    // A full press and release at a window position, over two frames.
    void Tap(engine::Vec2 windowPosition);
    // Ends the engine early (fixtures whose members components refer to call it first).
    void ResetEngine() { engine_.reset(); }

  private:
    std::unique_ptr<engine::Services> services_;
    engine::NullBackend* backend_ = nullptr;
    engine::SoundLog sounds_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace ww::test
