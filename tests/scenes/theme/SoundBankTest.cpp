/*
 * Checks the synthesised sounds and music by measuring their raw samples, with nothing played. The
 * fixture synthesises the clips once, and its tests read that shared list alongside
 * SoundCatalogue(), where entry i describes clip i. Length, loudness, silent edges, loop seams and
 * repeatability are all judged from those samples. Two tests outside the fixture cover an unknown
 * name and loading into a device that reports itself unavailable.
 */
#include "scenes/theme/SoundBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/NullBackend.h"
#include "scenes/theme/MusicComposer.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::theme {
namespace {

struct Levels {
    float peak = 0;
    float rms = 0;
};
// The samples of all channels are pooled, so a stereo clip gets one peak and one RMS for both
// sides. For the samples 0.3 and -0.4 the peak is 0.4 and the RMS is sqrt(0.25 / 2), about 0.354.
Levels Measure(const engine::AudioClipData& clip) {
    Levels l;
    double sum = 0;
    for (float v : clip.samples) {
        l.peak = std::max(l.peak, std::fabs(v));
        // Squares are added in double, because over a long clip a float total would lose the small
        // ones.
        sum += double(v) * v;
    }
    // An empty clip would divide zero by zero, so it reads as level 0 instead.
    l.rms = clip.samples.empty() ? 0.f : float(std::sqrt(sum / double(clip.samples.size())));
    return l;
}

// Every clip is synthesised once for the whole suite.
class SoundBankTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { clips_ = SynthesizeSounds(); }
    static void TearDownTestSuite() { clips_.clear(); }
    static inline std::vector<engine::AudioClipData> clips_;
};

TEST_F(SoundBankTest, EveryClipIsThereWithItsLengthAndIsHeard) {
    const auto& catalogue = SoundCatalogue();
    // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(clips_.size(), catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const auto& info = catalogue[i];
        const auto& clip = clips_[i];
        SCOPED_TRACE(std::string(info.name));
        EXPECT_EQ(clip.name, info.name);
        EXPECT_GE(clip.sampleRate, 22050);
        EXPECT_EQ(clip.samples.size() % std::size_t(clip.channels), 0u);
        // Two milliseconds leave room for rounding to whole frames: at 22050 Hz they are about 44
        // frames.
        EXPECT_NEAR(clip.Length(), info.seconds, 0.002f);
        Levels l = Measure(clip);
        EXPECT_GT(l.rms, 0.02f) << "audible";
        EXPECT_LE(l.peak, 0.6f) << "moderate, with headroom for several at once";
        EXPECT_GT(l.peak, 0.2f);
    }
    for (std::string_view name :
         {clip::CLICK, clip::LETTER, clip::ANSWER, clip::WRONG, clip::EXTRA, clip::COINS, clip::WIN,
          clip::WHOOSH, clip::SHUFFLE, clip::HINT, clip::AGAIN, clip::LOCKED, clip::CLAIM,
          clip::MUSIC_MENU, clip::MUSIC_GAME, clip::MUSIC_STARS}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(std::any_of(catalogue.begin(), catalogue.end(),
                                [&](const ClipInfo& c) { return c.name == name; }));
    }
}

TEST_F(SoundBankTest, EffectsStartAndEndInSilenceSoNothingClicks) {
    for (const auto& clip : clips_) {
        // Only the mono effects are held to silent edges; the music loops are stereo and get the
        // seam check in the next test.
        if (clip.channels != 1) continue;
        SCOPED_TRACE(clip.name);
        const auto& s = clip.samples;
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
        // The first millisecond rises, it does not jump.
        for (std::size_t i = 1; i < std::size_t(clip.sampleRate / 1000); ++i)
            EXPECT_LT(std::fabs(s[i] - s[i - 1]), 0.08f) << i;
    }
}

TEST_F(SoundBankTest, MusicLoopsWithoutASeamAndIsGentle) {
    const auto& catalogue = SoundCatalogue();
    int loops = 0;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (!catalogue[i].loops) continue;
        ++loops;
        const auto& clip = clips_[i];
        SCOPED_TRACE(clip.name);
        // The arithmetic below needs interleaved stereo, with channel ch of frame f at f * 2 + ch,
        // so another channel count ends the test.
        ASSERT_EQ(clip.channels, 2);
        const auto& s = clip.samples;
        const std::size_t frames = s.size() / 2;
        for (int ch = 0; ch < 2; ++ch) {
            // Across the loop point the wave moves no more than it does anywhere else.
            float largestStep = 0;
            for (std::size_t f = 1; f < frames; ++f)
                largestStep = std::max(largestStep, std::fabs(s[f * 2 + std::size_t(ch)] -
                                                              s[(f - 1) * 2 + std::size_t(ch)]));
            float seam = std::fabs(s[std::size_t(ch)] - s[(frames - 1) * 2 + std::size_t(ch)]);
            EXPECT_LE(seam, largestStep);
        }
        Levels l = Measure(clip);
        EXPECT_LT(l.rms, 0.15f) << "background music stays in the background";
        // Never silent for long: a pad holds under the whole loop.
        const std::size_t second = std::size_t(clip.sampleRate) * 2;
        // Each window is one second of both channels, 44100 values at 22050 Hz. A shorter
        // remainder at the end is not measured.
        for (std::size_t at = 0; at + second <= s.size(); at += second) {
            double sum = 0;
            for (std::size_t k = at; k < at + second; ++k)
                sum += double(s[k]) * s[k];
            EXPECT_GT(std::sqrt(sum / double(second)), 0.01) << "second " << at / second;
        }
    }
    // Catches a music piece that the loop above skipped because its catalogue entry is not marked
    // as looping.
    EXPECT_EQ(loops, int(MusicPieces().size()));
}

TEST_F(SoundBankTest, SynthesisIsTheSameEveryTime) {
    auto again = SynthesizeSound(clip::EXTRA);
    auto it = std::find_if(clips_.begin(), clips_.end(),
                           [](const auto& c) { return c.name == clip::EXTRA; });
    ASSERT_NE(it, clips_.end());
    // Compared sample for sample with no tolerance, so synthesis that varied between calls would
    // show up here.
    EXPECT_EQ(again.samples, it->samples);
}

TEST(SoundBank, UnknownNameGivesAnEmptyClipAndAnError) {
    engine::LogCapture log;
    auto clip = SynthesizeSound("trumpet");
    EXPECT_TRUE(clip.samples.empty());
    EXPECT_EQ(clip.Length(), 0.f);
    EXPECT_TRUE(log.Contains("trumpet"));
}

TEST(SoundBank, ASilentDeviceGetsEveryClipWithItsLength) {
    engine::NullAudioDevice device;
    ASSERT_FALSE(device.available());
    LoadSounds(device);
    for (const ClipInfo& info : SoundCatalogue()) {
        SCOPED_TRACE(std::string(info.name));
        // The lengths have to be right even though this device cannot play anything.
        EXPECT_NEAR(device.ClipLength(info.name), info.seconds, 0.002f);
    }
}

}  // namespace
}  // namespace ww::scenes::theme
