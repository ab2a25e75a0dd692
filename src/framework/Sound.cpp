/*
 * Plays clicks and effects as one-shots on one shared channel. The play methods do not check the
 * saved switch or level: UpdateSetting copies both to the channel, at Start and after each setter.
 * A saved value changed by other means is not heard until UpdateSetting runs again.
 */
#include "framework/Sound.h"

#include <nlohmann/json.hpp>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/Volume.h"
#include "storage/CSecurePrefs.h"

namespace ww::framework {

Sound* Sound::instance = nullptr;

namespace {

// Returns null after logging when the list has no such entry, and the callers then play nothing.
const std::string* ClipAt(const std::vector<std::string>& clips, int index, const char* kind) {
    if (index >= 0 && index < int(clips.size())) return &clips[size_t(index)];
    engine::Log::Error(std::string("Sound: no clip for ") + kind + " " + std::to_string(index));
    return nullptr;
}

}  // namespace

void Sound::Awake() {
    instance = this;
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void Sound::Start() {
    UpdateSetting();
}

void Sound::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool Sound::IsEnabled() {
    return storage::CSecurePrefs::GetBool(KEY_ENABLED, true);
}

void Sound::SetEnabled(bool enabled) {
    // Saved first, because UpdateSetting reads the switch back from storage.
    storage::CSecurePrefs::SetBool(KEY_ENABLED, enabled);
    UpdateSetting();
}

int Sound::Level() {
    return Volume::Read(KEY_VOLUME);
}

void Sound::SetLevel(int percent) {
    Volume::Write(KEY_VOLUME, percent);
    UpdateSetting();
}

void Sound::UpdateSetting() {
    if (!audioSource) return;
    // Mute and level are set separately, so switching sound off and on again keeps the chosen
    // level.
    audioSource->SetMute(!IsEnabled());
    audioSource->SetLevel(float(Level()) / float(Volume::MAX));
}

void Sound::PlayButton(Button type) {
    if (!audioSource) return;
    if (auto* clip = ClipAt(buttonClips, int(type), "button")) audioSource->PlayOneShot(*clip);
}

void Sound::Play(Others type, float volume) {
    if (!audioSource) return;
    audioSource->SetVolume(volume);
    if (auto* clip = ClipAt(otherClips, int(type), "effect")) audioSource->PlayOneShot(*clip);
}

void Sound::DescribeFields(nlohmann::json& out) const {
    out["isEnabled"] = IsEnabled();
    out["level"] = Level();
}

}  // namespace ww::framework
