/*
 * Checks how the music player changes tracks and obeys its saved switch. Each test asks for
 * tracks, advances time with Step and reads the clips started since the last look. Because reading
 * empties the event queue, every check of Started covers only the time since the previous one.
 */
#include "framework/Music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTestKit.h"

namespace ww::framework {
namespace {

using namespace testkit;

class MusicTest : public FrameworkFixture {
  protected:
    MusicTest() {
        LoadScene([](Scene& s) { BuildMusic(s.CreateObject("Music")); });
        // Discards the sound events left from building the scene, so that a test sees only what it
        // causes itself.
        Sounds("music");
    }
    Music& music() { return *Music::instance; }
    AudioSource& channel() { return *music().audioSource; }
    // The clips started since the last call.
    std::vector<std::string> Started() {
        std::vector<std::string> clips;
        for (auto& e : Sounds("music"))
            if (e["action"] == "play") clips.push_back(e["clip"]);
        return clips;
    }
};

TEST_F(MusicTest, ATrackChangeFadesOutForHalfASecondThenStartsAtFullVolume) {
    music().Play(Music::Type::Menu);
    // Asking for the same track again during the fade must neither restart the fade nor start the
    // clip twice.
    music().Play(Music::Type::Menu);
    // At 0.45 s the half-second fade is nearly over but nothing has started; the next step takes
    // the time to 0.55 s, past its end.
    Step(0.45f);
    EXPECT_TRUE(Started().empty());
    EXPECT_LT(channel().volume(), 0.1f);
    Step(0.1f);
    EXPECT_EQ(Started(), (std::vector<std::string>{"menu"}));
    EXPECT_EQ(music().currentType, Music::Type::Menu);
    EXPECT_FLOAT_EQ(channel().volume(), 1.f);
    EXPECT_TRUE(channel().loop);

    // The same track again, or None, changes nothing and restarts nothing.
    music().Play(Music::Type::Menu);
    music().Play(Music::Type::None);
    music().Play();
    Step(1.f);
    EXPECT_TRUE(Started().empty());
    EXPECT_TRUE(channel().isPlaying());
    EXPECT_FLOAT_EQ(channel().volume(), 1.f);

    music().Play(Music::Type::Main_1);
    Step(0.6f);
    EXPECT_EQ(Started(), (std::vector<std::string>{"main1"}));
}

// A scene change in the middle of a track change: the newest request decides the track.
TEST_F(MusicTest, ThePlayRequestedLastDecidesTheTrack) {
    // The second request comes halfway through the fade. Menu must never start, so main0 is the
    // only clip reported.
    music().Play(Music::Type::Menu);
    Step(0.25f);
    music().Play(Music::Type::Main_0);
    Step(2.f);
    EXPECT_EQ(Started(), (std::vector<std::string>{"main0"}));
    EXPECT_EQ(music().currentType, Music::Type::Main_0);
}

TEST_F(MusicTest, TheSwitchIsSavedAndDecidesWhetherATrackStarts) {
    music().SetEnabled(false, true);
    EXPECT_FALSE(Music::IsEnabled());
    // The default of 7 could not be mistaken for a stored 0, so this proves that the entry was
    // really written.
    EXPECT_EQ(storage::CSecurePrefs::GetInt("music_enabled", 7), 0);
    music().Play(Music::Type::Menu);
    Step(1.f);
    EXPECT_TRUE(Started().empty());
    EXPECT_EQ(music().currentType, Music::Type::Menu);  // remembered for later
    EXPECT_FALSE(channel().isPlaying());

    music().SetEnabled(true, false);  // saved, not applied
    Step(1.f);
    EXPECT_TRUE(Started().empty());
    // Applying the switch starts the track that was requested while the music was off, with no new
    // call to Play.
    music().SetEnabled(true, true);
    Step(1.f);
    EXPECT_EQ(Started(), (std::vector<std::string>{"menu"}));

    music().SetEnabled(false, true);
    EXPECT_FALSE(channel().isPlaying());
}

}  // namespace
}  // namespace ww::framework
