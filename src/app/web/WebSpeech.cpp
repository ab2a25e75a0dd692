// The browser's speech synthesis behind the game's speech service: the page's glue
// (web/pre.js, Module.wordwheelSpeech) queues, cancels and tells whether it still speaks; a
// browser without speech synthesis is said once in the log and stays silent.
#include <emscripten.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Speech.h"

namespace ww::app {

namespace {

class WebSpeech : public engine::SpeechService {
  public:
    void Say(const std::string& text, engine::SpeechImportance) override {
        const int ok = EM_ASM_INT(
            { return Module.wordwheelSpeech ? Module.wordwheelSpeech.say(UTF8ToString($0)) : 0; },
            text.c_str());
        if (!ok && !told_)
            engine::Log::Info(
                "Read aloud: this browser has no speech synthesis; the game goes on "
                "silently");
        told_ = told_ || !ok;
    }
    void Cancel() override {
        EM_ASM({
            if (Module.wordwheelSpeech) Module.wordwheelSpeech.cancel();
        });
    }
    bool speaking() const override {
        return EM_ASM_INT(
            { return Module.wordwheelSpeech ? Module.wordwheelSpeech.speaking() : 0; });
    }

  private:
    bool told_ = false;
};

}  // namespace

std::unique_ptr<engine::SpeechService> CreateWebSpeech() {
    return std::make_unique<WebSpeech>();
}

}  // namespace ww::app
