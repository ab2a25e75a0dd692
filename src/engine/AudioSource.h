// An audio channel on an object: a clip to play (looping or not), one-shot effects, a
// volume, the player's level and a mute switch. What every source plays also goes to the engine's
// sound log while one is installed, so automation and tests can tell what the player would have
// heard, device or not.
#pragma once

#include <string>

#include "engine/Component.h"

namespace ww::engine {

class AudioSource : public Component {
  public:
    std::string clip;
    bool loop = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(const std::string& clipName, float volumeScale = 1.f, float pitch = 1.f);

    // What the game's own fades and effects set, 0..1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // The player's level for the channel, 0..1: the device plays at volume() * level().
    float level() const { return level_; }
    void SetLevel(float level);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Awake() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;
    int channel() const { return channel_; }

  private:
    int channel_ = -1;
    float volume_ = 1;
    float level_ = 1;
    bool mute_ = false;
};

}  // namespace ww::engine
