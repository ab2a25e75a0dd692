// Sound contract between the engine and a backend. Clips are made by the game at start-up
// (synthesised PCM, no files) and handed to the device by name. Channels are numbered by
// the engine, one per audio source; a channel has a volume and a mute switch that apply to
// what it plays, one-shots included.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ww::engine {

struct AudioClipData {
    std::string name;
    int sampleRate = 44100;
    int channels = 2;            // interleaved
    std::vector<float> samples;  // -1..1
    float Length() const {
        return samples.empty() ? 0.f : float(samples.size()) / float(channels) / float(sampleRate);
    }
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // False when no device could be opened: everything still works, silently.
    virtual bool available() const = 0;
    virtual void LoadClip(const AudioClipData& clip) = 0;
    // A clip made only when it is first played (long music), so start-up does not wait for
    // it; its length is known at once. A device may as well make it right away.
    virtual void LoadClipLater(const std::string& name, float length,
                               std::function<AudioClipData()> make) {
        (void)length;
        AudioClipData clip = make();
        clip.name = name;
        LoadClip(clip);
    }
    virtual float ClipLength(std::string_view clip) const = 0;  // seconds; 0 if unknown

    virtual void PlayOneShot(int channel, std::string_view clip, float volumeScale,
                             float pitch) = 0;
    virtual void Play(int channel, std::string_view clip, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void SetMute(int channel, bool mute) = 0;
};

}  // namespace ww::engine
