#include "app/App.h"

#include <cmath>

#include "engine/sdl/SdlBackend.h"
#include "scenes/theme/Theme.h"

namespace ww::app {

std::unique_ptr<engine::Backend> CreateBackend(const Options& options) {
    engine::sdl::SdlBackendOptions sdl;
    sdl.windowSize = options.window;
    sdl.fullscreen = options.fullscreen;
    sdl.headless = options.headless;
    sdl.appId = WW_APP_ID;
#ifdef __EMSCRIPTEN__
    // The page's viewport sizes the canvas; a phone's is narrower than a desktop window's
    // least width, and the layout stays legible there.
    sdl.minimumWindowSize = {1, 1};
#endif
    // The window icon is the letter wheel: rim, disc and three letter dots.
    namespace color = scenes::theme::color;
    using Layer = engine::sdl::SdlBackendOptions::IconLayer;
    engine::ShapeStyle circle;
    circle.kind = engine::ShapeKind::Circle;
    sdl.icon = {Layer{circle, color::WHEEL_DISC_EDGE, {0.5f, 0.5f}, 1.f},
                Layer{circle, color::WHEEL_DISC, {0.5f, 0.5f}, 0.86f}};
    for (float angle : {90.f, 210.f, 330.f}) {
        float r = angle * engine::DEG2RAD;
        sdl.icon.push_back(Layer{circle,
                                 color::WHEEL_LETTER,
                                 {0.5f + 0.25f * std::cos(r), 0.5f - 0.25f * std::sin(r)},
                                 0.2f});
    }
    return engine::sdl::CreateBackend(sdl);
}

}  // namespace ww::app
