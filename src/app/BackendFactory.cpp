#include "app/App.h"
#include "engine/sdl/SdlBackend.h"

namespace ww::app {

std::unique_ptr<engine::Backend> CreateBackend(const Options& options) {
    engine::sdl::SdlBackendOptions sdl;
    sdl.windowSize = options.window;
    sdl.fullscreen = options.fullscreen;
    sdl.headless = options.headless;
    sdl.appId = WW_APP_ID;
    return engine::sdl::CreateBackend(sdl);
}

}  // namespace ww::app
