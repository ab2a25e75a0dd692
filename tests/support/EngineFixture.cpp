/*
 * Sets up an engine on a null backend with a fixed random seed and clock, so runs repeat.
 * LoadScene and Tap also run the frames that act on what they queued.
 */
#include "support/EngineFixture.h"

namespace ww::test {

engine::GameObject& MakeCanvas(engine::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.localPosition = {0, 0, engine::CANVAS_DEPTH};
    canvas.localScale = {1 / engine::CANVAS_PX_PER_UNIT, 1 / engine::CANVAS_PX_PER_UNIT, 1};
    return canvas;
}

EngineFixture::EngineFixture() : services_(std::make_unique<engine::Services>()) {
    services_->random.Seed(12345);
    services_->clock.Set(1'700'000'000.0);
    services_->resources.SetRoot(WW_TEST_ASSETS_DIR);
    auto backend = MakeNullBackend();
    // Taken before the move empties the unique_ptr; the engine holds the backend from then on.
    backend_ = backend.get();
    engine_ = std::make_unique<engine::Engine>(std::move(backend));
    engine_->SetSoundLog(&sounds_);
}

EngineFixture::~EngineFixture() {
    // The engine ends while sounds_, whose address it was given, is still alive.
    engine_.reset();
    services_.reset();
}

engine::Scene& EngineFixture::LoadScene(std::function<void(engine::Scene&)> build, int index,
                                        const std::string& name) {
    engine_->RegisterScene(index, name, std::move(build));
    engine_->LoadScene(index);
    engine_->RunFrame();
    return *engine_->activeScene();
}

void EngineFixture::Tap(engine::Vec2 p) {
    // Press and release get a frame each, so they are never queued together.
    engine_->input().QueuePointerDown(p);
    engine_->RunFrame();
    engine_->input().QueuePointerUp(p);
    engine_->RunFrame();
}

}  // namespace ww::test
