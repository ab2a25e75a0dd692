// The background music: one track at a time on one channel, with a short fade-out of the
// old track before the new one starts. The saved switch "music_enabled" (encrypted bool,
// absent = on) decides whether a track is started at all. One per game, on the persistent
// services object, so a track plays on across scene changes; reached through `instance`.
//
// A track change is a routine on this component: while the channel is at volume 0.1 or more
// it drops by 0.2 every 0.1 s (about half a second from full volume), then the new track is
// installed at full volume. A Play during a change retargets that change rather than
// starting a second one, so the latest request decides the track (a quick scene change
// never leaves the previous scene's music playing).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace ww::framework {

class Music : public engine::Component {
  public:
    enum class Type { None = 0, Menu = 1, Main_0 = 2, Main_1 = 3, Main_2 = 4 };

    static constexpr const char* KEY_ENABLED = "music_enabled";
    static constexpr float FADE_STEP = 0.2f;
    static constexpr float FADE_INTERVAL = 0.1f;
    static Music* instance;

    // The music channel; the AudioSource on this object when not set.
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<std::string> musicClips;  // by the value of Music::Type; entry 0 is never played
    // When set, the clip of every play track (Main_*): the play music follows what is played
    // (its world), whichever of the play tracks was asked for.
    std::function<std::string()> playClip;
    Type currentType = Type::None;

    // Nothing for None, nothing when the clip of `type` already plays; otherwise a track
    // change.
    void Play(Type type);
    void Play() { Play(currentType); }

    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    // Saves the switch; with `updateMusic` also starts or stops the music at once.
    void SetEnabled(bool enabled, bool updateMusic);

    void Awake() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    std::string ClipFor(Type type) const;
    engine::Routine ChangeTrack();
    std::optional<Type> changingTo_;  // set while a track change runs
};

}  // namespace ww::framework
