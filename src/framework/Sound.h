// Short sound effects: button clicks and the game's feedback sounds, all one-shots on one
// audio channel. The saved switch "sound_enabled" (encrypted bool, absent = on) mutes that
// channel; effects are started either way, so a muted click is silent and turning the
// switch on later replays nothing. One per game, on the persistent services object; reached
// through `instance`.
#pragma once

#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"

namespace ww::framework {

class Sound : public engine::Component {
  public:
    enum class Button { Default = 0 };
    enum class Others {
        Match = 0,
        Win = 1,
        Fanfare = 2,
        Shuffle = 3,  // the wheel's letters change places
        Hint = 4,     // a hint revealed a letter
        Again = 5,    // an answer found before
        Locked = 6,   // a tap on something locked
        Claim = 7,    // rubies claimed
    };

    static constexpr const char* KEY_ENABLED = "sound_enabled";
    // The effects' level in percent (Volume); the switch above mutes whatever it is.
    static constexpr const char* KEY_VOLUME = "sound_volume";
    static Sound* instance;

    // The channel for every effect; the AudioSource on this object when not set.
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<std::string> buttonClips;  // by Sound::Button
    std::vector<std::string> otherClips;   // by Sound::Others

    void PlayButton(Button type);
    // Sets the channel's volume (it stays so for later effects), then plays the effect.
    void Play(Others type, float volume = 1.f);

    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    void SetEnabled(bool enabled);
    static int Level();
    void SetLevel(int percent);
    // Applies the saved switch and level to the channel.
    void UpdateSetting();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::framework
