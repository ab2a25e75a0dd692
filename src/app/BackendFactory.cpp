#include "app/App.h"
#include "engine/Log.h"
#include "engine/NullBackend.h"

namespace ww::app {

std::unique_ptr<engine::Backend> CreateBackend(const Options& options) {
    if (!options.headless)
        engine::Log::Error("No window backend is built in; running without a window");
    return std::make_unique<engine::NullBackend>(options.window);
}

}  // namespace ww::app
