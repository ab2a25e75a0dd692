/*
 * Keeps the volume, level and mute on the source and pushes them to one device channel, which
 * Awake allocates. Until then Play, Stop and PlayOneShot do nothing, while the setters still store
 * their values for Awake to send. Plays go to the sound log even when muted, with the mute state
 * beside them.
 */
#include "engine/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace ww::engine {

void AudioSource::Awake() {
    channel_ = engine().AllocateAudioChannel();
    auto& audio = engine().backend().audio();
    // Brings the new channel up to date with values set earlier: volume 0.5 at level 0.4 is sent
    // as 0.2.
    audio.SetVolume(channel_, volume_ * level_);
    audio.SetMute(channel_, mute_);
}

void AudioSource::OnDestroy() {
    // A negative channel means Awake never ran, so there is nothing to stop.
    if (channel_ >= 0) engine().backend().audio().Stop(channel_);
}

void AudioSource::Play() {
    if (channel_ < 0 || clip.empty()) return;
    engine().backend().audio().Play(channel_, clip, loop);
    if (SoundLog* log = engine().soundLog())
        log->Record({{"kind", "music"},
                     {"action", "play"},
                     {"clip", clip},
                     {"muted", mute_},
                     {"volume", volume_ * level_},
                     {"frame", engine().time().frameCount}});
}

void AudioSource::Stop() {
    if (channel_ < 0) return;
    // Asked before the device stops, as the answer is lost afterwards; stopping a silent source
    // logs nothing.
    bool wasPlaying = isPlaying();
    engine().backend().audio().Stop(channel_);
    SoundLog* log = engine().soundLog();
    if (wasPlaying && log)
        log->Record({{"kind", "music"},
                     {"action", "stop"},
                     {"clip", clip},
                     {"frame", engine().time().frameCount}});
}

bool AudioSource::isPlaying() const {
    return channel_ >= 0 && engine().backend().audio().IsPlaying(channel_);
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale, float pitch) {
    if (channel_ < 0) return;
    engine().backend().audio().PlayOneShot(channel_, clipName, volumeScale, pitch);
    // The device gets volumeScale alone, since the channel already carries volume_ * level_; the
    // log gets the full product, so 0.5 * 0.8 * 0.5 is recorded as 0.2.
    if (SoundLog* log = engine().soundLog())
        log->Record({{"kind", "effect"},
                     {"clip", clipName},
                     {"volume", volume_ * level_ * volumeScale},
                     {"pitch", pitch},
                     {"muted", mute_},
                     {"frame", engine().time().frameCount}});
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    if (channel_ >= 0) engine().backend().audio().SetVolume(channel_, volume_ * level_);
}

void AudioSource::SetLevel(float level) {
    // Clamped like the volume (1.5 becomes 1) but stored apart, so a fade and the player's setting
    // do not overwrite each other; either setter resends the product.
    level_ = level < 0 ? 0 : (level > 1 ? 1 : level);
    if (channel_ >= 0) engine().backend().audio().SetVolume(channel_, volume_ * level_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (channel_ >= 0) engine().backend().audio().SetMute(channel_, mute_);
}

void AudioSource::DescribeFields(nlohmann::json& out) const {
    out["clip"] = clip;
    out["volume"] = volume_;
    out["level"] = level_;
    out["mute"] = mute_;
    out["isPlaying"] = isPlaying();
}

}  // namespace ww::engine
