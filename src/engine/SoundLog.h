// A record of what the audio sources played (effects, music starting and stopping), for the
// automation "sounds" command and tests. The engine keeps no record of its own: sources
// report to the log installed with Engine::SetSoundLog, and to nothing while none is, so an
// interactive game, or an automation run that never asks, keeps nothing.
#pragma once

#include <nlohmann/json.hpp>

namespace ww::engine {

class SoundLog {
  public:
    void Record(nlohmann::json event) { events_.push_back(std::move(event)); }
    // What was recorded since the last call, in order.
    nlohmann::json Take() {
        nlohmann::json out = nlohmann::json::array();
        out.swap(events_);
        return out;
    }

  private:
    nlohmann::json events_ = nlohmann::json::array();
};

}  // namespace ww::engine
