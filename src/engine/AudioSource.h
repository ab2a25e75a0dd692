// An audio channel on an object: a clip to play (looping or not), one-shot effects, a
// volume and a mute switch. What every source plays also goes to the engine's sound log
// while one is installed, so automation and tests can tell what the player would have heard,
// device or not.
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

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Awake() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;
    int channel() const { return channel_; }

  private:
    int channel_ = -1;
    float volume_ = 1;
    bool mute_ = false;
};

}  // namespace ww::engine
