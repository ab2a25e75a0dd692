// The speech service for this run: none in a headless run (nothing may reach a service
// there), speech-dispatcher on the desktop where the build has it (else none, said once in
// the log), the page's speech synthesis in the browser build.
#pragma once

#include <memory>

#include "engine/Speech.h"

namespace ww::app {

struct Options;

std::unique_ptr<engine::SpeechService> CreateSpeechService(const Options& options);

// speech-dispatcher through libspeechd, connected when the first sentence is said (a player
// who never turns reading aloud on never starts the daemon). When no daemon answers, the log
// says so once and the game stays silent. Null where the build has no libspeechd.
std::unique_ptr<engine::SpeechService> CreateSpeechDispatcher(const char* clientName);

}  // namespace ww::app
