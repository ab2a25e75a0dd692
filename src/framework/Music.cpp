/*
 * Swaps tracks through one shared slot, `changingTo_`. Play puts the wanted track there and starts
 * ChangeTrack only when the slot was empty; the routine fades the channel, then takes whatever the
 * slot holds by that time. ClipFor serves both ends: it tells Play whether the right clip already
 * sounds and gives the routine the clip to install.
 */
#include "framework/Music.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "storage/CSecurePrefs.h"

namespace ww::framework {

Music* Music::instance = nullptr;

void Music::Awake() {
    instance = this;
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void Music::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool Music::IsEnabled() {
    return storage::CSecurePrefs::GetBool(KEY_ENABLED, true);
}

void Music::Play(Type type) {
    if (type == Type::None) return;
    if (changingTo_) {
        changingTo_ = type;
        return;
    }
    // The clip is compared as well as the type, since `playClip` can return another clip for the
    // same play track.
    if (type == currentType && audioSource && audioSource->isPlaying() &&
        audioSource->clip == ClipFor(type))
        return;
    changingTo_ = type;
    StartCoroutine(ChangeTrack());
}

engine::Routine Music::ChangeTrack() {
    // Ends the change however the routine ends, also when the engine drops it (this object
    // deactivated or destroyed); the handle reads null once the component is gone.
    struct Done {
        engine::Ref<Music> self;
        ~Done() {
            if (Music* music = self.getEvenIfDestroying()) music->changingTo_.reset();
        }
    } done{engine::Ref<Music>(*this)};

    // From 1 the volume goes 0.8, 0.6, 0.4, 0.2 and about 0, so five waits. The channel is tested
    // on each pass because it may vanish during a wait.
    while (audioSource && audioSource->volume() >= 0.1f) {
        audioSource->SetVolume(audioSource->volume() - FADE_STEP);
        co_await engine::WaitForSeconds{FADE_INTERVAL};
    }
    engine::AudioSource* channel = audioSource.get();
    if (!channel || !changingTo_) co_return;
    Type type = *changingTo_;
    channel->Stop();
    currentType = type;
    channel->clip = ClipFor(type);
    // Full volume first, so what the channel records for the new track is what is heard.
    channel->SetVolume(1);
    // With music off the track is still installed, so SetEnabled(true, true) can later start
    // `currentType`.
    if (IsEnabled()) channel->Play();
}

std::string Music::ClipFor(Type type) const {
    const bool play = type == Type::Main_0 || type == Type::Main_1 || type == Type::Main_2;
    if (play && playClip) return playClip();
    // Main_2 is index 4, so without `playClip` the list needs five entries to cover it.
    int index = int(type);
    if (index >= 0 && index < int(musicClips.size())) return musicClips[size_t(index)];
    engine::Log::Error("Music: no clip for track " + std::to_string(index));
    return {};
}

void Music::SetEnabled(bool enabled, bool updateMusic) {
    storage::CSecurePrefs::SetBool(KEY_ENABLED, enabled);
    if (!updateMusic || !audioSource) return;
    if (enabled)
        Play(currentType);
    else
        audioSource->Stop();
}

void Music::DescribeFields(nlohmann::json& out) const {
    out["currentType"] = int(currentType);
    out["isEnabled"] = IsEnabled();
}

}  // namespace ww::framework
