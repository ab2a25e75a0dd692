// Sound through the SDL backend: SDL's dummy driver for the bookkeeping, its disk driver to
// check what would actually be heard, and a driver that does not exist for the silent
// fallback of a machine without sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/sdl/SdlBackend.h"

namespace ww::engine::sdl {
namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    // Keeps the name pointer itself, so the name must outlive the object; the tests pass literals.
    // Declare it before the backend: locals are destroyed in reverse order, so the backend closes
    // while the variable is still set.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Copied into a string because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    // Puts the old value back, or removes the variable if there was none, so the next test starts
    // from the same environment.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    // Empty optional means the variable was not set, which differs from being set to an empty
    // string.
    std::optional<std::string> old_;
};

// Makes a mono sine at half of full scale, so it peaks near 16384 once converted to 16 bits. The
// mute test's thresholds depend on that amplitude.
AudioClipData Tone(std::string name, float seconds, float freq = 440) {
    AudioClipData clip;
    clip.name = std::move(name);
    clip.channels = 1;
    clip.sampleRate = 44100;
    // One sample per frame, as the clip is mono: 0.25 s gives 11025.
    clip.samples.resize(std::size_t(seconds * 44100));
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = 0.5f * std::sin(6.2831853f * freq * float(i) / 44100.f);
    return clip;
}

// Callers set SDL_AUDIODRIVER through a ScopedEnv first, as the driver is chosen while the backend
// opens.
std::unique_ptr<SdlBackend> OpenWithAudio() {
    SdlBackendOptions options;
    options.headless = true;  // sound opens headless because SDL_AUDIODRIVER is set
    return SdlBackend::Create(options);
}

TEST(SdlAudio, PlaysStopsAndKnowsItsClips) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto backend = OpenWithAudio();
    ASSERT_NE(backend, nullptr);
    AudioDevice& audio = backend->audio();
    ASSERT_TRUE(audio.available());

    audio.LoadClip(Tone("tone", 0.25f));
    EXPECT_NEAR(audio.ClipLength("tone"), 0.25f, 1e-4f);
    EXPECT_EQ(audio.ClipLength("nothing"), 0.f);

    audio.Play(3, "tone", true);
    EXPECT_TRUE(audio.IsPlaying(3));
    EXPECT_FALSE(audio.IsPlaying(4));
    audio.Stop(3);
    EXPECT_FALSE(audio.IsPlaying(3));

    // One-shots at many pitches and more at once than there are mixer channels.
    for (int i = 0; i < 80; ++i)
        audio.PlayOneShot(i % 5, "tone", 0.5f, 0.5f + 0.05f * float(i));
    EXPECT_FALSE(audio.IsPlaying(0)) << "one-shots are not the channel's own clip";

    // Replacing a clip while it plays is safe.
    audio.Play(3, "tone", true);
    audio.LoadClip(Tone("tone", 0.5f));
    EXPECT_NEAR(audio.ClipLength("tone"), 0.5f, 1e-4f);
}

TEST(SdlAudio, AClipLoadedForLaterIsMadeBetweenFramesWhenFirstPlayed) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto backend = OpenWithAudio();
    ASSERT_NE(backend, nullptr);
    AudioDevice& audio = backend->audio();
    int made = 0;
    // Builds a factory that counts its runs in `made`. The inner lambda copies `name`, because the
    // outer parameter is gone by the time the factory is called.
    auto later = [&made](const char* name) {
        return [&made, name] {
            ++made;
            return Tone(name, 0.5f);
        };
    };
    audio.LoadClipLater("music", 30.f, later("music"));
    // Never played, so a count of 1 further down shows that only the requested clip was made.
    audio.LoadClipLater("unused", 30.f, later("unused"));
    EXPECT_EQ(made, 0);
    EXPECT_EQ(audio.ClipLength("music"), 30.f) << "known before it is made";

    // Asked for during a frame: not made in that frame, made before the next one.
    audio.Play(0, "music", true);
    EXPECT_TRUE(audio.IsPlaying(0));
    // The first call ends the frame that asked for the clip; the second ends the following one,
    // and by then the clip must exist.
    backend->EndFrame();
    EXPECT_EQ(made, 0);
    backend->EndFrame();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(audio.IsPlaying(0));
    EXPECT_NEAR(audio.ClipLength("music"), 0.5f, 1e-3f) << "now the real clip";

    // Stopped before its time: never made. A one-shot cannot wait and is made at once.
    audio.LoadClipLater("effect", 1.f, later("effect"));
    audio.Play(1, "effect", false);
    // Cancels the pending request. The two EndFrame calls below are as many as "music" needed, so
    // an uncancelled request would raise `made` to 2.
    audio.Stop(1);
    EXPECT_FALSE(audio.IsPlaying(1));
    backend->EndFrame();
    backend->EndFrame();
    EXPECT_EQ(made, 1);
    audio.PlayOneShot(2, "effect", 1, 1);
    EXPECT_EQ(made, 2);
}

TEST(SdlAudio, BadClipsAndUnknownNamesAreLoggedAndPlayNothing) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto backend = OpenWithAudio();
    ASSERT_NE(backend, nullptr);
    AudioDevice& audio = backend->audio();
    LogCapture log;
    AudioClipData broken = Tone("broken", 0.1f);
    // The samples stay valid; the channel count alone must get the clip refused.
    broken.channels = 0;
    audio.LoadClip(broken);
    EXPECT_TRUE(log.Contains("broken"));
    EXPECT_EQ(audio.ClipLength("broken"), 0.f);
    audio.Play(0, "broken", false);
    EXPECT_FALSE(audio.IsPlaying(0));

    log.Clear();
    audio.PlayOneShot(0, "missing", 1, 1);
    audio.Play(1, "missing", true);
    EXPECT_TRUE(log.Contains("missing"));
    EXPECT_FALSE(audio.IsPlaying(1));
}

TEST(SdlAudio, WithoutADeviceTheGameRunsSilentlyAfterOneInfoLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // Starts before the backend opens, because the expected line is logged during opening.
    LogCapture log;
    auto backend = OpenWithAudio();
    ASSERT_NE(backend, nullptr) << "no sound is no reason to stop the game";
    AudioDevice& audio = backend->audio();
    EXPECT_FALSE(audio.available());
    int audioLines = 0;
    for (const auto& line : log.lines())
        if (line.text.rfind("Audio:", 0) == 0) {
            ++audioLines;
            EXPECT_EQ(line.level, LogLevel::Info) << line.text;
        }
    EXPECT_EQ(audioLines, 1);

    audio.LoadClip(Tone("tone", 0.2f));
    // Clip lengths and channel state are still tracked without a device, so game code that asks
    // about them behaves the same.
    EXPECT_NEAR(audio.ClipLength("tone"), 0.2f, 1e-4f);
    audio.Play(2, "tone", true);
    EXPECT_TRUE(audio.IsPlaying(2));
    audio.PlayOneShot(2, "tone", 1, 2);
    audio.SetVolume(2, 0.3f);
    audio.SetMute(2, true);
    audio.Stop(2);
    EXPECT_FALSE(audio.IsPlaying(2));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// What the mixer wrote to the disk driver's file, as 16-bit samples, from `from` on.
std::vector<std::int16_t> Heard(const std::filesystem::path& file, std::size_t from = 0) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::int16_t> samples;
    // Clearing the lowest bit keeps byte pairs aligned: an offset of 4411 becomes 4410. The i + 1
    // test drops a lone last byte, which can occur while the driver is still writing.
    for (std::size_t i = from & ~std::size_t(1); i + 1 < bytes.size(); i += 2)
        samples.push_back(std::int16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8));
    return samples;
}

// Waits (in real time: the disk driver writes at playback speed) until the file has grown
// by `bytes`.
std::size_t WaitForMore(const std::filesystem::path& file, std::size_t bytes) {
    // The driver may not have created the file yet, which counts as zero bytes.
    std::size_t start = std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
    // Bounds the wait, so a driver that stalls fails the test instead of hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
        std::size_t now = std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
        // With `bytes` 0 this holds on the first pass, so the call just returns the current size.
        if (now >= start + bytes) return now;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "the disk audio driver wrote nothing";
    return start;
}

// Largest absolute sample, 0 for an empty list. Widening to int first lets -32768 become 32768
// without overflow.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(SdlAudio, MuteSilencesWhatAChannelPlaysOneShotsIncluded) {
    // The process id keeps test processes running side by side from sharing a file.
    auto file = std::filesystem::temp_directory_path() /
                ("ww_audio_" + std::to_string(::getpid()) + ".raw");
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    {
        auto backend = OpenWithAudio();
        ASSERT_NE(backend, nullptr);
        AudioDevice& audio = backend->audio();
        ASSERT_TRUE(audio.available());
        // Longer than the roughly one second of waits below, so the one-shot, which does not loop,
        // still sounds at the last measurement.
        audio.LoadClip(Tone("long", 3.f));
        // Evaluated left to right: 11025 frames times 4 bytes (two channels of two bytes) is 44100
        // bytes.
        const std::size_t quarterSecond = 44100 / 4 * 4;  // stereo 16-bit

        audio.SetMute(0, true);
        audio.SetMute(1, true);
        audio.Play(0, "long", true);
        audio.PlayOneShot(1, "long", 1, 1);
        // A byte offset into the file, used below to leave the muted part out of the measurement.
        std::size_t unmutedAt = WaitForMore(file, quarterSecond);
        EXPECT_EQ(Peak(Heard(file)), 0) << "muted channels are silent";

        audio.SetMute(1, false);  // the one-shot already playing becomes audible
        WaitForMore(file, quarterSecond);
        int oneShot = Peak(Heard(file, unmutedAt));
        // About half the tone's expected peak of 16384, so the check does not hang on exact
        // mixing.
        EXPECT_GT(oneShot, 8000);

        std::size_t quieterAt = WaitForMore(file, 0);
        audio.SetVolume(1, 0.25f);
        WaitForMore(file, quarterSecond * 2);
        // Skips the first quarter second after the change, as sound mixed at the old volume may
        // still be reaching the file. The half second waited for leaves a quarter second to
        // measure.
        std::vector<std::int16_t> later = Heard(file, quieterAt + quarterSecond);
        // With a peak of 16384 this expects 4096, give or take 1638.
        EXPECT_NEAR(Peak(later), oneShot / 4, oneShot / 10) << "volume follows the channel";
    }
    // Runs after the inner block has closed the backend, so the driver no longer writes to the
    // file.
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace ww::engine::sdl
