/*
 * Plays the engine's sounds through SDL_mixer, or only tracks them when no device opens. Clips are
 * converted to the device's format when loaded, or on first use when registered with
 * LoadClipLater. The mixer's channels are split in two: the first ones carry each engine channel's
 * long-running sound, the rest are a pool for one-shots. Play puts off a clip that is not made
 * yet, and StartPending begins it once the frame counter has moved on. Without a device, calls
 * still keep volumes, clip lengths and a playing flag, so callers need no special case.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/Log.h"

namespace ww::engine::sdl {

namespace {

constexpr int ONE_SHOT_GROUP = 1;

// Sound libraries below SDL (ALSA on a machine without a sound card) print their failures
// straight to stderr, a dozen lines for one missing device. While a device is opened they
// are sent nowhere; SDL's own error text still reaches our one log line.
class QuietStderr {
  public:
    // Text still buffered is flushed first, or it would go to /dev/null with the library's
    // messages. If the duplicate cannot be made, stderr stays as it is, since there would be no
    // way back.
    QuietStderr() {
#if defined(__unix__)
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
#endif
    }
    ~QuietStderr() {
#if defined(__unix__)
        // The flush comes before the switch back, so leftover library text still ends in
        // /dev/null.
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
#endif
    }
    // A copy would restore and close the same descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace

SdlAudioDevice::SdlAudioDevice(bool enabled) {
    if (!enabled) {
        Log::Info("Audio: no sound device in this run; sounds are tracked but not heard");
        return;
    }
    // Held in an optional so the redirection can end before the result is logged, not at the end
    // of the constructor.
    std::optional<QuietStderr> quiet(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        quiet.reset();
        Log::Info(std::string("Audio: no sound device (") + SDL_GetError() +
                  "); the game runs silently");
        return;
    }
    audioInit_ = true;
    int opened = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
    quiet.reset();
    if (opened != 0) {
        Log::Info(std::string("Audio: no sound device (") + Mix_GetError() +
                  "); the game runs silently");
        // The subsystem is released here and the flag cleared, so the destructor does not release
        // it again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInit_ = false;
        return;
    }
    // The device may run at other figures than those asked for; Convert works from the ones read
    // here.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(PLAY_CHANNELS + ONE_SHOT_CHANNELS);
    // Reserved channels are left out when the mixer picks a free channel itself. The one-shot
    // group covers the rest, so a burst of effects cannot cut off music.
    Mix_ReserveChannels(PLAY_CHANNELS);
    Mix_GroupChannels(PLAY_CHANNELS, PLAY_CHANNELS + ONE_SHOT_CHANNELS - 1, ONE_SHOT_GROUP);
    // One entry per pool channel, indexed by mixer channel minus PLAY_CHANNELS; -1 means no engine
    // channel has used it yet.
    oneShotOwner_.assign(ONE_SHOT_CHANNELS, -1);
    oneShotScale_.assign(ONE_SHOT_CHANNELS, 1.f);
    open_ = true;
    Log::Info("Audio: " + std::string(SDL_GetCurrentAudioDriver()) + " device, " +
              std::to_string(frequency_) + " Hz, " + std::to_string(channels_) + " channels");
}

SdlAudioDevice::~SdlAudioDevice() {
    // Chunks go while the mixer is still open, so none is playing when its buffer is freed.
    clips_.clear();
    // Undone in the reverse order of opening, each step only if the constructor got that far.
    if (open_) Mix_CloseAudio();
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Gives the clip in the device's rate, format and channel count, or null on failure. The clip must
// have at least one whole frame and a positive rate, which LoadClip checks; with no frames,
// inFrames - 1 would wrap around.
std::unique_ptr<SdlAudioDevice::Sound> SdlAudioDevice::Convert(const AudioClipData& clip,
                                                               float pitch) const {
    auto sound = std::make_unique<Sound>();
    if (format_ == AUDIO_S16SYS) {
        // The usual case, done by hand in one pass: SDL's general converter resamples far
        // more slowly, and the music alone is millions of samples at start-up. Playing a
        // clip as if it had been recorded at a higher rate raises its pitch.
        const double step = double(clip.sampleRate) * pitch / double(frequency_);
        const std::size_t inFrames = clip.samples.size() / std::size_t(clip.channels);
        // The last output frame never reads past the last input frame: 100 frames at step 0.5 give
        // 99 / 0.5 + 1 = 199, and frame 198 reads position 99.
        const std::size_t outFrames = std::size_t(double(inFrames - 1) / step) + 1;
        sound->buffer.resize(outFrames * std::size_t(channels_) * sizeof(std::int16_t));
        auto* out = reinterpret_cast<std::int16_t*>(sound->buffer.data());
        const float* in = clip.samples.data();
        const std::size_t inCh = std::size_t(clip.channels), outCh = std::size_t(channels_);
        auto toS16 = [](float v) {
            // The half added away from zero makes the cast round to nearest: 0.5 becomes 16383.5,
            // then 16384. Clamping first keeps full scale at 32767 either way.
            v = std::clamp(v, -1.f, 1.f) * 32767.f;
            return std::int16_t(v + (v >= 0 ? 0.5f : -0.5f));
        };
        // The read position in 32.32 fixed point: exact for the usual 1:1 and 1:2 rates.
        const std::uint64_t advance = std::uint64_t(step * 4294967296.0 + 0.5);
        std::uint64_t pos = 0;
        for (std::size_t i = 0; i < outFrames; ++i, pos += advance) {
            // The high 32 bits are the input frame and the low 32 the fraction between it and the
            // next. Both indexes stop at the last frame, where the sample is blended with itself.
            std::size_t j = std::min(std::size_t(pos >> 32), inFrames - 1);
            std::size_t k = std::min(j + 1, inFrames - 1);
            float t = float(pos & 0xffffffffu) * (1.f / 4294967296.f);
            const float* a = in + j * inCh;
            const float* b = in + k * inCh;
            for (std::size_t c = 0; c < outCh; ++c) {
                // A mono clip feeds every output channel; a clip with more channels than the
                // device loses the extra ones.
                std::size_t sc = std::min(c, inCh - 1);
                out[i * outCh + c] = toS16(a[sc] + (b[sc] - a[sc]) * t);
            }
        }
    } else {
        // Pitch is again a claimed source rate: 44100 Hz at pitch 1.5 is declared as 66150 Hz.
        int sourceRate = std::max(1, int(std::lround(float(clip.sampleRate) * pitch)));
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, Uint8(clip.channels), sourceRate, format_,
                              Uint8(channels_), frequency_) < 0) {
            Log::Error("Audio: cannot convert the clip \"" + clip.name + "\": " + SDL_GetError());
            return nullptr;
        }
        std::size_t bytes = clip.samples.size() * sizeof(float);
        // SDL converts in place, so the buffer needs room for the largest intermediate size; it is
        // cut to the real length afterwards.
        sound->buffer.resize(bytes * std::size_t(std::max(1, cvt.len_mult)));
        std::memcpy(sound->buffer.data(), clip.samples.data(), bytes);
        cvt.len = int(bytes);
        cvt.buf = sound->buffer.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("Audio: cannot convert the clip \"" + clip.name + "\": " + SDL_GetError());
            return nullptr;
        }
        sound->buffer.resize(std::size_t(cvt.needed ? cvt.len_cvt : cvt.len));
        sound->buffer.shrink_to_fit();
    }
    // The chunk points into the buffer without copying it, so the buffer must not be resized from
    // here on and must live as long as the chunk.
    sound->chunk.reset(Mix_QuickLoad_RAW(sound->buffer.data(), Uint32(sound->buffer.size())));
    if (!sound->chunk) {
        Log::Error("Audio: cannot load the clip \"" + clip.name + "\": " + Mix_GetError());
        return nullptr;
    }
    return sound;
}

void SdlAudioDevice::LoadClip(const AudioClipData& data) {
    Clip clip;
    bool valid = data.channels >= 1 && data.channels <= 8 && data.sampleRate > 0 &&
                 !data.samples.empty() && data.samples.size() % std::size_t(data.channels) == 0;
    if (!valid) {
        Log::Error("Audio: the clip \"" + data.name + "\" has no usable samples (" +
                   std::to_string(data.samples.size()) + " samples, " +
                   std::to_string(data.channels) + " channels, " + std::to_string(data.sampleRate) +
                   " Hz); it plays as silence");
        // Stored empty all the same, so playing the name later is silent and not reported as
        // unknown.
        clips_.insert_or_assign(data.name, std::move(clip));
        return;
    }
    clip.length = data.Length();
    if (open_) {
        clip.sound = Convert(data, 1.f);
        // The samples are kept only for short clips, since Pitched needs them to make copies;
        // longer clips play at their own pitch.
        if (clip.length <= PITCHABLE_SECONDS) clip.source = data;
    }
    clips_.insert_or_assign(data.name, std::move(clip));
}

void SdlAudioDevice::LoadClipLater(const std::string& name, float length,
                                   std::function<AudioClipData()> make) {
    Clip clip;
    // The length is given up front, so ClipLength can answer before any samples exist.
    clip.length = std::max(0.f, length);
    if (open_) clip.make = std::move(make);  // a silent device never needs the samples
    clips_.insert_or_assign(name, std::move(clip));
}

void SdlAudioDevice::Realize(Clip& clip, const std::string& name) {
    if (!clip.make) return;
    // The maker is moved out first because LoadClip overwrites the whole entry. It then goes back
    // as `remake`, which lets ReleaseIdleMusic drop the samples and have them made again.
    std::function<AudioClipData()> make = std::exchange(clip.make, nullptr);
    AudioClipData data = make();
    data.name = name;
    LoadClip(data);  // replaces `clip`'s contents in the map
    clips_.find(name)->second.remake = std::move(make);
}

void SdlAudioDevice::ReleaseIdleMusic(const Clip& keep) {
    for (auto& entry : clips_) {
        Clip& clip = entry.second;
        // Passes over the clip just started, clips that cannot be made again, those without
        // samples and the short ones.
        if (&clip == &keep || !clip.remake || !clip.sound || !clip.sound->chunk ||
            clip.length <= PITCHABLE_SECONDS)
            continue;
        bool playing = false;
        // Mix_GetChunk still returns a channel's last chunk after it has ended, so Mix_Playing is
        // asked first.
        for (int mixer = 0; mixer < PLAY_CHANNELS && !playing; ++mixer)
            playing = Mix_Playing(mixer) && Mix_GetChunk(mixer) == clip.sound->chunk.get();
        if (playing) continue;
        clip.sound.reset();
        // With the maker back in place, the next Play takes the deferred path again.
        clip.make = clip.remake;
    }
}

void SdlAudioDevice::StartPending() {
    if (!open_) return;
    for (auto& entry : engineChannels_) {
        Channel& ch = entry.second;
        // A play asked for in frame 10 is passed over while the counter is 10 and starts when it
        // is 11.
        if (ch.pendingSince < 0 || ch.pendingSince >= frame_) continue;
        ch.pendingSince = -1;
        auto it = clips_.find(ch.pendingClip);
        if (it == clips_.end()) continue;
        // If two channels wait for the same clip, the second finds it already made and just starts
        // it.
        Realize(it->second, it->first);
        StartPlay(ch, it->second, ch.pendingLoop);
        ReleaseIdleMusic(it->second);
    }
}

float SdlAudioDevice::ClipLength(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? 0.f : it->second.length;
}

SdlAudioDevice::Channel& SdlAudioDevice::ChannelOf(int channel) {
    return engineChannels_[channel];
}

// The product is clamped, not the scale: volume 0.5 at scale 1.5 gives 0.75, or 96 of the mixer's
// 128.
int SdlAudioDevice::MixVolume(const Channel& ch, float scale) const {
    if (ch.mute) return 0;
    return int(std::lround(std::clamp(ch.volume * scale, 0.f, 1.f) * MIX_MAX_VOLUME));
}

SdlAudioDevice::Sound* SdlAudioDevice::Pitched(Clip& clip, float pitch) {
    pitch = std::clamp(pitch, 0.25f, 4.f);
    // Pitches are shared in steps of a hundredth: 1.004 gives key 100 and plays the original,
    // 1.256 gives 126. The copy is made from the key, so it does not depend on which caller came
    // first.
    int key = int(std::lround(pitch * 100.f));
    if (key == 100 || clip.source.samples.empty()) return clip.sound.get();
    auto it = clip.pitched.find(key);
    if (it != clip.pitched.end()) return it->second.get();
    // A game uses a few pitches per clip; anything beyond that is a caller sweeping
    // continuously, and the oldest copies go.
    if (clip.pitched.size() >= 24) clip.pitched.erase(clip.pitched.begin());
    auto sound = Convert(clip.source, float(key) / 100.f);
    Sound* raw = sound.get();
    clip.pitched.emplace(key, std::move(sound));
    return raw ? raw : clip.sound.get();
}

void SdlAudioDevice::PlayOneShot(int channel, std::string_view name, float volumeScale,
                                 float pitch) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Error("Audio: no clip named \"" + std::string(name) + "\"");
        return;
    }
    if (!open_) return;
    Realize(it->second, it->first);
    // Realize may have replaced the entry's contents, so the clip is looked up afresh.
    it = clips_.find(name);
    Sound* sound = Pitched(it->second, pitch);
    if (!sound || !sound->chunk) return;
    // When the whole pool is busy, the oldest one-shot is cut off for the new one.
    int mixer = Mix_GroupAvailable(ONE_SHOT_GROUP);
    if (mixer < 0) {
        mixer = Mix_GroupOldest(ONE_SHOT_GROUP);
        if (mixer < 0) return;
        Mix_HaltChannel(mixer);
    }
    Channel& ch = ChannelOf(channel);
    Mix_Volume(mixer, MixVolume(ch, volumeScale));
    if (Mix_PlayChannel(mixer, sound->chunk.get(), 0) < 0) return;
    // Noted only once the sound has started, so SetVolume can find it and apply its own scale
    // again.
    oneShotOwner_[std::size_t(mixer - PLAY_CHANNELS)] = channel;
    oneShotScale_[std::size_t(mixer - PLAY_CHANNELS)] = volumeScale;
}

void SdlAudioDevice::Play(int channel, std::string_view name, bool loop) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Error("Audio: no clip named \"" + std::string(name) + "\"");
        return;
    }
    Channel& ch = ChannelOf(channel);
    if (!open_) {
        // Nothing runs to an end without a device, so even an unlooped clip counts as playing
        // until Stop.
        ch.silentPlaying = true;
        return;
    }
    if (it->second.make) {
        // Made between frames, so the frame that asked for it is not held up.
        if (ch.mixer >= 0) Mix_HaltChannel(ch.mixer);
        ch.pendingClip = it->first;
        ch.pendingLoop = loop;
        ch.pendingSince = frame_;
        return;
    }
    // Cancels an earlier play still waiting, which would otherwise replace this one in a later
    // frame.
    ch.pendingSince = -1;
    StartPlay(ch, it->second, loop);
}

// The mixer channel is picked in turn on the first start and then kept. Starting halts whatever
// that channel holds, even another source's sound when they share it. A loop count of -1 repeats
// until halted.
void SdlAudioDevice::StartPlay(Channel& ch, Clip& clip, bool loop) {
    if (!clip.sound) return;
    if (ch.mixer < 0) {
        // More sources than reserved channels share them; each still has its own volume.
        ch.mixer = nextPlayChannel_++ % PLAY_CHANNELS;
    }
    Mix_HaltChannel(ch.mixer);
    Mix_Volume(ch.mixer, MixVolume(ch, 1.f));
    Mix_PlayChannel(ch.mixer, clip.sound->chunk.get(), loop ? -1 : 0);
}

void SdlAudioDevice::Stop(int channel) {
    Channel& ch = ChannelOf(channel);
    ch.silentPlaying = false;
    // Without this, a clip still waiting would start after the stop. One-shots already sounding
    // play on.
    ch.pendingSince = -1;
    if (open_ && ch.mixer >= 0) Mix_HaltChannel(ch.mixer);
}

bool SdlAudioDevice::IsPlaying(int channel) const {
    auto it = engineChannels_.find(channel);
    if (it == engineChannels_.end()) return false;
    if (!open_) return it->second.silentPlaying;
    if (it->second.pendingSince >= 0) return true;  // about to start
    return it->second.mixer >= 0 && Mix_Playing(it->second.mixer) != 0;
}

void SdlAudioDevice::SetVolume(int channel, float volume) {
    Channel& ch = ChannelOf(channel);
    ch.volume = std::clamp(volume, 0.f, 1.f);
    if (!open_) return;
    if (ch.mixer >= 0) Mix_Volume(ch.mixer, MixVolume(ch, 1.f));
    for (std::size_t i = 0; i < oneShotOwner_.size(); ++i) {
        int mixer = PLAY_CHANNELS + int(i);
        // An owner stays noted after its sound ends, so only channels still playing are changed.
        if (oneShotOwner_[i] == channel && Mix_Playing(mixer))
            Mix_Volume(mixer, MixVolume(ch, oneShotScale_[i]));
    }
}

void SdlAudioDevice::SetMute(int channel, bool mute) {
    ChannelOf(channel).mute = mute;
    // Sends the stored volume through SetVolume again, where MixVolume turns it to 0 while muted.
    // The volume itself is untouched, so unmuting brings it back.
    SetVolume(channel, ChannelOf(channel).volume);
}

}  // namespace ww::engine::sdl
