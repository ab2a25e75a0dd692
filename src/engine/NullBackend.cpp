/*
 * Gives the silent audio device just enough memory to answer questions: clip lengths noted at
 * loading, and the channels that were started.
 */
#include "engine/NullBackend.h"

#include <algorithm>

namespace ww::engine {

void NullAudioDevice::LoadClip(const AudioClipData& clip) {
    lengths_.emplace_back(clip.name, clip.Length());
}

// An unknown clip has length 0; of clips sharing a name, the first loaded counts.
float NullAudioDevice::ClipLength(std::string_view clip) const {
    for (auto& [name, length] : lengths_)
        if (name == clip) return length;
    return 0;
}

void NullAudioDevice::Play(int channel, std::string_view, bool) {
    // Each channel is listed once at most, and stays listed until Stop(), as no playback time
    // passes here.
    if (!IsPlaying(channel)) playing_.push_back(channel);
}

void NullAudioDevice::Stop(int channel) {
    std::erase(playing_, channel);
}

bool NullAudioDevice::IsPlaying(int channel) const {
    return std::find(playing_.begin(), playing_.end(), channel) != playing_.end();
}

NullBackend::NullBackend(std::unique_ptr<TextMeasurer> text, Vec2 windowSize)
    : window_(windowSize), text_(std::move(text)) {}

NullBackend::~NullBackend() = default;

}  // namespace ww::engine
