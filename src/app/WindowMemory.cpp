/*
 * Reads the window's state back from the store, and writes it by comparing each Track call's state
 * with the one before, so an unchanged window writes nothing.
 */
#include "app/WindowMemory.h"

namespace ww::app {

std::optional<engine::Backend::WindowState> WindowMemory::Load(
    const engine::PreferenceStore& store) {
    if (!store.HasKey(WIDTH_KEY) || !store.HasKey(HEIGHT_KEY)) return std::nullopt;
    int w = store.GetInt(WIDTH_KEY, 0), h = store.GetInt(HEIGHT_KEY, 0);
    // Both sides must lie in 200 to 16384: a stored 150 by 600 gives no state at all, not a
    // corrected one.
    if (w < MIN_SIDE || h < MIN_SIDE || w > MAX_SIDE || h > MAX_SIDE) return std::nullopt;
    return engine::Backend::WindowState{{float(w), float(h)}, store.GetInt(FULLSCREEN_KEY, 0) != 0};
}

void WindowMemory::Track(const engine::Backend& backend, engine::PreferenceStore& store) {
    engine::Backend::WindowState now = backend.windowState();
    if (!last_) {
        last_ = now;
        return;
    }
    // The call that first sees full screen end stores this flag alone; sizes wait for two windowed
    // calls in a row.
    if (now.fullscreen != last_->fullscreen) store.SetInt(FULLSCREEN_KEY, now.fullscreen ? 1 : 0);
    // Going full screen changes the size too; that size is the screen's, not the window's.
    if (!now.fullscreen && !last_->fullscreen &&
        (now.size.x != last_->size.x || now.size.y != last_->size.y)) {
        store.SetInt(WIDTH_KEY, int(now.size.x));
        store.SetInt(HEIGHT_KEY, int(now.size.y));
    }
    last_ = now;
}

}  // namespace ww::app
