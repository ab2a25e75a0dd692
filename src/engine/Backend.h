// The whole backend contract: a window (or none), input events, text metrics, drawing,
// sound and screenshots. The engine never sees a platform type; a backend translates
// platform events into Input and the DrawList into pixels. Implementations: NullBackend
// (unit tests: no window, no audio, real font metrics) and sdl::SdlBackend (window or
// headless offscreen rendering, SDL_mixer sound).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/Input.h"

namespace ww::engine {

struct TextMetrics {
    float width = 0;   // canvas px at scale 1: the widest line ('\n' breaks lines)
    float height = 0;  // the line height times the number of lines
};

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual TextMetrics Measure(std::string_view utf8, float fontSize, FontWeight weight,
                                FontFace face) = 0;
    // Whether the face's files are there; a face that is not measures and draws as the default.
    virtual bool HasFace(FontFace face) { return face == FontFace::Default; }
};

// What happened to the application while polling, delivered by the engine between frames.
struct AppEvents {
    bool quit = false;    // the window was closed
    bool pause = false;   // focus lost or minimised
    bool resume = false;  // focus regained
    bool redraw = false;  // the window lost its pixels (uncovered, resized, device reset)
    bool any = false;     // some event arrived, so the next frame may differ
};

class Backend {
  public:
    virtual ~Backend() = default;

    virtual Vec2 windowSize() const = 0;  // the space of pointer positions
    virtual Vec2 outputSize() const = 0;  // the pixels a frame is drawn at

    virtual void PollEvents(Input& input, AppEvents& events) = 0;
    // Like PollEvents, but first blocks until an event arrives or `timeoutSeconds` pass: the
    // frame loop sleeps here while the screen is still. A backend without events returns at
    // once.
    virtual void WaitEvents(Input& input, AppEvents& events, double timeoutSeconds) {
        (void)timeoutSeconds;
        PollEvents(input, events);
    }
    // Seconds between two refreshes of the display; the frame loop runs no faster.
    virtual double frameInterval() const { return 1.0 / 60.0; }
    virtual TextMeasurer& text() = 0;
    virtual AudioDevice& audio() = 0;

    // True when Render produces pixels (so screenshots work).
    virtual bool draws() const = 0;
    // Draws and presents a frame; the engine calls it only for a frame that differs from the
    // last one (or when asked to redraw).
    virtual void Render(const DrawList& frame) = 0;
    // False while the last frame used stand-ins that drawing the same frame again replaces
    // (textures made once a size holds still), so the engine keeps drawing until it is true.
    virtual bool settled() const { return true; }
    // The end of every frame, drawn or not.
    virtual void EndFrame() {}
    // Saves the last rendered frame as PNG. False with a reason when it cannot.
    virtual bool SaveScreenshot(const std::string& path, int& width, int& height,
                                std::string& error) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;

    // Puts `text` on the system clipboard; false where there is none (headless runs).
    virtual bool SetClipboardText(const std::string& text) = 0;
    // Draws `frame` off screen (the window keeps what it shows) and saves the part of it
    // inside `area` (window px, clipped to the window) as a PNG at output resolution,
    // written beside `path` first and then renamed over it. False with a reason.
    virtual bool SavePicture(const DrawList& frame, Rect area, const std::string& path,
                             std::string& error) = 0;

    // The window's size in points and whether it fills the screen, for remembering it.
    struct WindowState {
        Vec2 size;
        bool fullscreen = false;
    };
    virtual WindowState windowState() const { return {windowSize(), false}; }
    // Whether full screen can be had here at all: a desktop window can, a browser page only
    // where the browser lets a page fill the screen (not an iPhone's).
    virtual bool fullscreenAvailable() const { return false; }
    // Asks for full screen or back to the window. A browser may grant it only after this
    // returns, or refuse it (said in the log): windowState() tells what holds, and a change
    // of it, asked for here or made by the browser (its own Escape), counts as an event.
    virtual void SetFullscreen(bool /*on*/) {}
    // Resizes the window (automation, or a remembered size); false when it cannot.
    virtual bool ResizeWindow(Vec2) { return false; }
    // The pointing hand while the mouse is over something to click.
    virtual void SetPointerCursor(bool /*overButton*/) {}
};

}  // namespace ww::engine
