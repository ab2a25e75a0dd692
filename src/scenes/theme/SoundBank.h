// Every sound of the game, synthesised in memory at start-up (no audio files): short
// effects as mono clips, the two music loops as stereo clips that loop without a seam.
// The result is deterministic: the same samples on every run and every machine.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Audio.h"

namespace ww::scenes::theme {

// What each clip is meant to be: its name (see theme::clip), its length and whether it loops.
struct ClipInfo {
    std::string_view name;
    float seconds;
    bool loops;
};
const std::vector<ClipInfo>& SoundCatalogue();

// One clip by name; an empty clip (logged) for a name that is not in the catalogue.
engine::AudioClipData SynthesizeSound(std::string_view name);
// The whole catalogue, in its order.
std::vector<engine::AudioClipData> SynthesizeSounds();
// Hands every clip to the device, to be synthesised when it is first played. A device that
// plays nothing (no sound card, a silent run) gets silent clips of the same lengths instead.
void LoadSounds(engine::AudioDevice& device);

}  // namespace ww::scenes::theme
