// The backend for unit tests and runs that draw nothing: no window, no audio device, and the
// text metrics of the measurer it is given (the SDL backend's font library gives real ones,
// so layouts match the drawn game).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace ww::engine {

class NullAudioDevice : public AudioDevice {
  public:
    bool available() const override { return false; }
    void LoadClip(const AudioClipData& clip) override;
    float ClipLength(std::string_view clip) const override;
    void PlayOneShot(int, std::string_view, float, float) override {}
    void Play(int channel, std::string_view clip, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int, float) override {}
    void SetMute(int, bool) override {}

  private:
    std::vector<std::pair<std::string, float>> lengths_;
    std::vector<int> playing_;
};

class NullBackend : public Backend {
  public:
    explicit NullBackend(std::unique_ptr<TextMeasurer> text, Vec2 windowSize = {540, 960});
    ~NullBackend() override;

    Vec2 windowSize() const override { return window_; }
    Vec2 outputSize() const override { return window_; }
    void SetWindowSize(Vec2 size) { window_ = size; }
    bool ResizeWindow(Vec2 size) override {
        window_ = size;
        return true;
    }
    void PollEvents(Input&, AppEvents&) override {}
    TextMeasurer& text() override { return *text_; }
    AudioDevice& audio() override { return audio_; }
    bool draws() const override { return false; }
    void Render(const DrawList& frame) override { lastFrame_ = frame; }
    bool SaveScreenshot(const std::string&, int&, int&, std::string& error) override {
        error = "this run draws nothing (screenshots need the SDL backend)";
        return false;
    }
    bool OpenUrl(const std::string&) override { return true; }
    bool SetClipboardText(const std::string& text) override {
        if (hasClipboard) clipboard = text;
        return hasClipboard;
    }
    bool SavePicture(const DrawList&, Rect, const std::string&, std::string& error) override {
        error = "this run draws nothing (pictures need the SDL backend)";
        return false;
    }

    // A clipboard for tests: off unless switched on; holds the last text put on it.
    bool hasClipboard = false;
    std::string clipboard;

    // The last frame handed to Render, for tests of the draw walk.
    const DrawList& lastFrame() const { return lastFrame_; }

  private:
    Vec2 window_;
    std::unique_ptr<TextMeasurer> text_;
    NullAudioDevice audio_;
    DrawList lastFrame_;
};

}  // namespace ww::engine
