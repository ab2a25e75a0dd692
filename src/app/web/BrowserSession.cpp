#include "app/web/BrowserSession.h"

#include <emscripten.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "app/web/BrowserFileExchange.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "storage/SqlitePreferenceStore.h"

namespace ww::app {

namespace {

engine::FrameLoop::Clock BrowserClock() {
    // The browser decides when the next frame comes: nothing here ever sleeps.
    return {[] { return emscripten_get_now() / 1000.0; }, [](double) {}};
}

engine::FrameLoop::Options LoopOptions(const Options& options) {
    engine::FrameLoop::Options loop;
    loop.fixedStep = options.automation;
    return loop;
}

}  // namespace

BrowserSession::BrowserSession(App& app)
    : app_(app),
      loop_(*app.engine(), LoopOptions(app.options()), BrowserClock()),
      driver_(*app.engine(), app.AutomationHooks()) {
    app.services().SetFiles(std::make_unique<BrowserFileExchange>());
}

void BrowserSession::Run() {
    // The page's side (web/pre.js): the automation call, the visibility and leave
    // listeners, a refusal of storage found while the page was loading, onReady.
    EM_ASM({ Module.wordwheelStart($0); }, this);
    emscripten_set_main_loop_arg(
        [](void* session) { static_cast<BrowserSession*>(session)->Frame(); }, this, 0, 1);
    __builtin_unreachable();
}

void BrowserSession::Frame() {
    if (stopped_) return;
    loop_.Iterate();
    if (loop_.ranFrame()) Flush();
    if (app_.services().quitRequested()) Stop();
}

const char* BrowserSession::Automation(const char* line) {
    if (stopped_) {
        const engine::Engine& engine = *app_.engine();
        answer_ = nlohmann::json{{"ok", false},
                                 {"error", "the game has quit"},
                                 {"frame", engine.time().frameCount},
                                 {"scene", engine.activeSceneIndex()}}
                      .dump();
        return answer_.c_str();
    }
    bool quit = false;
    // Texts from the game may hold bytes that are not UTF-8; they are replaced.
    answer_ = driver_.Execute(line ? line : "", quit)
                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (quit || app_.services().quitRequested())
        Stop();
    else
        Flush();
    return answer_.c_str();
}

void BrowserSession::VisibilityChanged(bool hidden) {
    if (stopped_ || hidden == hidden_) return;
    hidden_ = hidden;
    // Pausing commits the saved state; the flush takes it to IndexedDB before the page may
    // be closed or frozen.
    app_.engine()->SendApplicationPause(hidden);
    Flush();
}

void BrowserSession::StorageRefused(const std::string& why) {
    if (refusalTold_) return;
    refusalTold_ = true;
    engine::Log::Error("Saving: the browser does not keep the saved state (" + why +
                       "); playing on in memory");
    if (auto* store = dynamic_cast<storage::SqlitePreferenceStore*>(&app_.services().prefs()))
        store->NoticeCannotSave("storage refused: " + why);
}

void BrowserSession::Gesture() {
    Frame();
}

void BrowserSession::Flush() {
    EM_ASM({ Module.wordwheelFlush(false); });
}

void BrowserSession::Stop() {
    stopped_ = true;
    app_.Quit();
    EM_ASM({ Module.wordwheelFlush(true); });
    emscripten_cancel_main_loop();
}

}  // namespace ww::app

// The page calls these with the session it was handed at start.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* wordwheel_automation(void* session, const char* line) {
    return static_cast<ww::app::BrowserSession*>(session)->Automation(line);
}
EMSCRIPTEN_KEEPALIVE void wordwheel_visibility(void* session, int hidden) {
    static_cast<ww::app::BrowserSession*>(session)->VisibilityChanged(hidden != 0);
}
EMSCRIPTEN_KEEPALIVE void wordwheel_gesture(void* session) {
    static_cast<ww::app::BrowserSession*>(session)->Gesture();
}
EMSCRIPTEN_KEEPALIVE void wordwheel_storage_refused(void* session, const char* why) {
    static_cast<ww::app::BrowserSession*>(session)->StorageRefused(why ? why : "");
}
}
