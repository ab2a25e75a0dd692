// The AudioDevice on SDL_mixer. Clips are converted once to the device's format; a pitched
// one-shot plays a copy resampled once per pitch step and kept. Each engine channel gets a
// mixer channel of its own for Play (music, loops) and shares a pool of mixer channels for
// one-shots, whose volume and mute follow the engine channel that started them. A clip
// loaded for later is made when first played, between two frames (so never in the frame
// that asked for it); once another such clip starts, a long one that no channel plays is let go
// and made again if it is played again. When no
// device opens (a machine without sound), it logs one info line and runs silently: every
// call still works and lengths and playing state are still reported.
// Internal to engine/sdl (SdlBackend owns one).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/sdl/SdlHandles.h"

namespace ww::engine::sdl {

class SdlAudioDevice : public AudioDevice {
  public:
    // Opens the mixer on the SDL audio subsystem (SDL_INIT_AUDIO is done here). With
    // `enabled` false it stays silent without trying a device.
    explicit SdlAudioDevice(bool enabled);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool available() const override { return open_; }
    void LoadClip(const AudioClipData& clip) override;
    void LoadClipLater(const std::string& name, float length,
                       std::function<AudioClipData()> make) override;
    float ClipLength(std::string_view clip) const override;
    void PlayOneShot(int channel, std::string_view clip, float volumeScale, float pitch) override;
    void Play(int channel, std::string_view clip, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;
    void SetMute(int channel, bool mute) override;

    // Frame boundaries, from the backend: plays asked for before the current frame start
    // now (their clips made first); then the next frame begins.
    void StartPending();
    void NextFrame() { ++frame_; }

    // Mixer channels reserved for Play, and the pool one-shots share.
    static constexpr int PLAY_CHANNELS = 16;
    static constexpr int ONE_SHOT_CHANNELS = 32;
    // Clips up to this length keep their source samples so they can be played pitched.
    static constexpr float PITCHABLE_SECONDS = 4.f;

  private:
    struct Sound {
        std::vector<Uint8> buffer;  // in the device format; the chunk points into it
        ChunkPtr chunk;
    };
    struct Clip {
        float length = 0;
        std::function<AudioClipData()> make;  // set until a clip loaded for later is made
        // A clip loaded for later can be made again: long music is let go while another
        // plays, so only the pieces in use take memory.
        std::function<AudioClipData()> remake;
        AudioClipData source;  // kept only for short clips
        std::unique_ptr<Sound> sound;
        std::map<int, std::unique_ptr<Sound>> pitched;  // by pitch in hundredths
    };
    struct Channel {
        float volume = 1;
        bool mute = false;
        int mixer = -1;  // its Play channel, once it has one
        bool silentPlaying = false;
        // A Play waiting for its clip to be made.
        std::string pendingClip;
        bool pendingLoop = false;
        long pendingSince = -1;  // the frame it was asked in; -1: none
    };

    std::unique_ptr<Sound> Convert(const AudioClipData& clip, float pitch) const;
    void Realize(Clip& clip, const std::string& name);
    void ReleaseIdleMusic(const Clip& keep);
    void StartPlay(Channel& ch, Clip& clip, bool loop);
    Sound* Pitched(Clip& clip, float pitch);
    Channel& ChannelOf(int channel);
    int MixVolume(const Channel& ch, float scale) const;

    bool open_ = false;
    bool audioInit_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    std::map<std::string, Clip, std::less<>> clips_;
    std::map<int, Channel> engineChannels_;
    std::vector<int> oneShotOwner_;    // engine channel per pool channel, -1 when idle
    std::vector<float> oneShotScale_;  // the volume scale each pool channel was started at
    int nextPlayChannel_ = 0;
    long frame_ = 0;
};

}  // namespace ww::engine::sdl
