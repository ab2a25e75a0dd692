// The window's size and full-screen state, remembered between runs in the preference store
// (plain ints). A size is only kept while windowed, so leaving full screen next time opens
// the window the player had. A stored size out of range is ignored, never trusted.
#pragma once

#include <optional>

#include "engine/Backend.h"
#include "engine/PreferenceStore.h"

namespace ww::app {

class WindowMemory {
  public:
    static constexpr const char* WIDTH_KEY = "window_width";
    static constexpr const char* HEIGHT_KEY = "window_height";
    static constexpr const char* FULLSCREEN_KEY = "window_fullscreen";
    static constexpr int MIN_SIDE = 200;
    static constexpr int MAX_SIDE = 16384;

    static std::optional<engine::Backend::WindowState> Load(const engine::PreferenceStore& store);
    // Stores what changed since the last call (nothing on the first: that is the start).
    void Track(const engine::Backend& backend, engine::PreferenceStore& store);

  private:
    std::optional<engine::Backend::WindowState> last_;
};

}  // namespace ww::app
