/*
 * Picks the speech service when compiling for the browser and at run time on the desktop, where a
 * headless run gets the null service.
 */
#include "app/SpeechServices.h"

#include "app/CommandLine.h"

namespace ww::app {

#ifdef __EMSCRIPTEN__
std::unique_ptr<engine::SpeechService> CreateWebSpeech();  // src/app/web/WebSpeech.cpp
#endif

std::unique_ptr<engine::SpeechService> CreateSpeechService(const Options& options) {
#ifdef __EMSCRIPTEN__
    (void)options;
    return CreateWebSpeech();
#else
    if (options.headless) return std::make_unique<engine::NullSpeechService>();
    return CreateSpeechDispatcher("wordwheel");
#endif
}

}  // namespace ww::app
