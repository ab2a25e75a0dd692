// The game in a browser page: the browser calls Frame() once per animation frame (the
// engine never blocks), the saved state's folder is flushed to IndexedDB after every frame
// that changed it and when the page is hidden or left, the page's visibility pauses and
// resumes the game, and the page gets window.wordwheel.automation(line): one command of the
// desktop automation protocol in, its one-line JSON answer out.
//
// With --automation (the page's ?automation=1) every animation frame runs one fixed 1/60 s
// frame, as a headless automation run does, and the automation calls run frames of their
// own on top; otherwise frames follow the display and none runs while the screen is still.
// Storage the browser refuses (private browsing, a full quota, a flush that never answers) is
// told to the player once, and again only after it has kept the saved state in between;
// play goes on in memory.
#pragma once

#include <string>

#include "app/App.h"
#include "app/AutomationDriver.h"
#include "engine/FrameLoop.h"

namespace ww::app {

class BrowserSession {
  public:
    explicit BrowserSession(App& app);
    BrowserSession(const BrowserSession&) = delete;
    BrowserSession& operator=(const BrowserSession&) = delete;

    // Hands the loop to the browser; never returns (main's frame, and so the app and this
    // session, stay alive for the page's lifetime).
    [[noreturn]] void Run();

    void Frame();
    // One automation command; the answer lives until the next call.
    const char* Automation(const char* line);
    void VisibilityChanged(bool hidden);
    void StorageRefused(const std::string& why);
    // A flush worked after a refusal: a new refusal is told again.
    void StorageKept();
    // A release or a key just reached the input queue: its frame runs now, inside the page's
    // event, so what it asks of the browser that needs a gesture (the file picker, full
    // screen) gets one.
    void Gesture();

  private:
    void Flush();
    void Stop();

    App& app_;
    engine::FrameLoop loop_;
    AutomationDriver driver_;
    std::string answer_;
    bool hidden_ = false;
    bool stopped_ = false;
    bool refusalTold_ = false;
};

}  // namespace ww::app
