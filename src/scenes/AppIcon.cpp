#include "scenes/AppIcon.h"

#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/NullBackend.h"
#include "engine/Services.h"
#include "scenes/Builder.h"
#include "scenes/HomeScene.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

engine::Rect AppIconRegion() {
    // The shadow fades out within its quad, which reaches past the disc by the spread and,
    // below, by the drop as well; the square keeps the disc centred.
    const float half = EMBLEM_RADIUS + EMBLEM_SHADOW_SPREAD + EMBLEM_SHADOW_DROP;
    return {engine::CANVAS_WIDTH * 0.5f - half, engine::CANVAS_HEIGHT * 0.5f - half, 2 * half,
            2 * half};
}

engine::DrawList AppIconDrawing(std::unique_ptr<engine::TextMeasurer> text) {
    // The icon tool has no game around it, so it brings the services an engine expects.
    std::unique_ptr<engine::Services> services;
    if (!engine::Services::Exists()) services = std::make_unique<engine::Services>();
    engine::Engine engine(std::make_unique<engine::NullBackend>(std::move(text)));
    engine.RegisterScene(0, "AppIcon", [](engine::Scene& scene) {
        BuildEmblem(Ui::CanvasRoot(scene, "Canvas").Child("Emblem").object());
    });
    engine.LoadScene(0);
    engine.RunFrame();
    return engine.BuildDrawList();
}

}  // namespace ww::scenes
