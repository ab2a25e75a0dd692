/*
 * Checks the sound effects and their saved on/off switch. Tests build a scene with a Sound and a
 * button, trigger effects, and read the resulting events with their clip, volume and muted flag.
 * Muted effects still produce events, so the tests check the flag and not whether an event is
 * missing. Sounds empties the queue on every call, so each check sees only the newest effects.
 */
#include "framework/Sound.h"

#include <gtest/gtest.h>

#include "FrameworkTestKit.h"
#include "engine/Log.h"
#include "framework/Music.h"
#include "framework/MyButton.h"

namespace ww::framework {
namespace {

using namespace testkit;

class SoundTest : public FrameworkFixture {
  protected:
    // Called by the tests themselves and not by a constructor, so that one can read the switch
    // before any scene exists and another can load the scene a second time. The last line drops
    // events left from loading.
    void Build() {
        LoadScene([](Scene& s) {
            BuildSound(s.CreateObject("Sound"));
            auto& b = s.CreateObject("ButtonPlay");
            MakeCanvas(b);
            b.AddComponent<Image>();
            b.AddComponent<Button>();
            b.AddComponent<MyButton>();
        });
        Sounds("effect");
    }
    Sound& sound() { return *Sound::instance; }
};

TEST_F(SoundTest, AFreshInstallPlaysSoundAndMusic) {
    EXPECT_TRUE(Sound::IsEnabled());
    EXPECT_TRUE(Music::IsEnabled());
    Build();
    TapObject("ButtonPlay");
    auto effects = Sounds("effect");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]["clip"], "click");
    EXPECT_EQ(effects[0]["muted"], false);
}

TEST_F(SoundTest, TheSwitchIsSavedAndMutesEffectsWithoutReplayingThem) {
    Build();
    sound().SetEnabled(false);
    EXPECT_FALSE(Sound::IsEnabled());
    EXPECT_TRUE(Sound::IsMuted());
    // Kept encrypted, as 0.
    EXPECT_EQ(services().prefs().Get("sound_enabled")->type, PrefType::String);
    // With 7 as the default, a result of 0 can only come from the saved entry.
    EXPECT_EQ(storage::CSecurePrefs::GetInt("sound_enabled", 7), 0);

    sound().PlayButton(Sound::Button::Default);
    sound().Play(Sound::Others::Win, 1);
    // Both effects are reported although the sound is off, each marked as muted.
    auto muted = Sounds("effect");
    ASSERT_EQ(muted.size(), 2u);
    EXPECT_EQ(muted[0]["muted"], true);
    EXPECT_EQ(muted[1]["clip"], "win");
    EXPECT_EQ(muted[1]["muted"], true);

    sound().SetEnabled(true);
    // A few frames give any held-back effect the chance to appear before the queue is checked.
    Frames(5);
    EXPECT_TRUE(Sounds("effect").empty());  // nothing replayed
    sound().PlayButton(Sound::Button::Default);
    EXPECT_EQ(Sounds("effect").at(0)["muted"], false);

    // A new scene's Sound reads the saved switch before its first frame.
    sound().SetEnabled(false);
    // Loads a fresh scene while the switch is off. No frame is run before the effect, so the new
    // Sound must already know the saved state.
    Build();
    sound().PlayButton(Sound::Button::Default);
    EXPECT_EQ(Sounds("effect").at(0)["muted"], true);
}

TEST_F(SoundTest, OnExactlyWhenTheStoredIntegerIsOne) {
    LogCapture log;
    struct Case {
        int stored;
        bool enabled;
    };
    // Only a stored 1 counts as on. The values 2 and -1 are there to rule out a test for non-zero.
    for (const auto& c : std::vector<Case>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
        SCOPED_TRACE(c.stored);
        storage::CSecurePrefs::SetInt("sound_enabled", c.stored);
        EXPECT_EQ(Sound::IsEnabled(), c.enabled);
    }
    // A damaged entry reads as the default (on), logged.
    services().prefs().SetString("sound_enabled", "not base64!");
    EXPECT_TRUE(Sound::IsEnabled());
    EXPECT_TRUE(log.Contains("sound_enabled"));
}

TEST_F(SoundTest, EffectVolumeStaysForLaterEffects) {
    Build();
    sound().Play(Sound::Others::Match, 0.5f);
    // PlayButton is given no volume, so the 0.5 in its event is left over from the Match effect
    // before it.
    sound().PlayButton(Sound::Button::Default);
    auto effects = Sounds("effect");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]["clip"], "match");
    EXPECT_FLOAT_EQ(effects[0]["volume"].get<float>(), 0.5f);
    EXPECT_FLOAT_EQ(effects[1]["volume"].get<float>(), 0.5f);
}

}  // namespace
}  // namespace ww::framework
