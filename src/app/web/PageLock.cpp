// The browser's lock on the saved state: the page takes it (web/pre.js, the Web Locks API,
// held for the page's life) before it mounts the data folder, and starts the game only once
// it holds it, so a second tab waits in the page and never gets here. What reaches the game
// is whether the page holds the lock or plays unguarded in a browser without Web Locks.
// The game is the one caller here: the page passes no progress command (web/main.cpp only
// starts the game), and the game's own import runs inside the tab that holds the lock.
#include <emscripten.h>

#include "app/InstanceLock.h"

namespace ww::app {

namespace {

class PageLock final : public InstanceLock {
  public:
    PageLock(State state, std::string reason) : state_(state), reason_(std::move(reason)) {}
    State state() const override { return state_; }
    std::string reason() const override { return reason_; }

  private:
    State state_;
    std::string reason_;
};

}  // namespace

std::unique_ptr<InstanceLock> LockDataFolder(const std::filesystem::path&) {
    // 1: held, 2: another tab holds it, 0: the browser has no lock to take. (No "===":
    // the formatter splits it, and the script reaches the page as written here.)
    const int lock = EM_ASM_INT({
        const lock = Module.wordwheelData && Module.wordwheelData.lock;
        return lock == 'held' ? 1 : lock == 'elsewhere' ? 2 : 0;
    });
    if (lock == 1) return std::make_unique<PageLock>(InstanceLock::State::Held, "");
    if (lock == 2) return std::make_unique<PageLock>(InstanceLock::State::TakenElsewhere, "");
    return std::make_unique<PageLock>(InstanceLock::State::Unavailable,
                                      "this browser has no lock for the saved state");
}

}  // namespace ww::app
