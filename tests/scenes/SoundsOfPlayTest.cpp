// What the player hears, through the automation protocol's sound log: the menus and the
// worlds each have their own music, and the game's moments each have an effect of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "Player.h"
#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Clip names only, as sets: a clip played twice counts once, and the order of playing is lost.
struct Heard {
    std::set<std::string> music, effects;
};

Heard Sounds(GameProcess& game) {
    Heard heard;
    const json answer = game.Send(R"({"cmd":"sounds"})");
    // An entry of a kind other than music, or of no kind, counts as an effect; one without a clip
    // goes in as an empty name.
    for (const json& s : answer["sounds"])
        (s.value("kind", "") == "music" ? heard.music : heard.effects).insert(s.value("clip", ""));
    return heard;
}

class SoundsOfPlayTest : public ::testing::Test {
  protected:
    SoundsOfPlayTest() {
        std::random_device rd;
        // The random suffix keeps test runs side by side out of each other's save folder.
        dir = fs::temp_directory_path() / ("wordwheel-sounds-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    ~SoundsOfPlayTest() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(SoundsOfPlayTest, EachWorldPlaysInItsOwnLookAndMusicAndTheMenusInTheirs) {
    struct Case {
        Address level;
        std::string music;
    };
    auto palette = [](GameProcess& game) {
        return ComponentOf(game.Send(R"({"cmd":"state"})"), "AccessController")["palette"];
    };
    std::set<std::string> plays, looks;
    // An address is world, sub-world, level, so these are the first levels of worlds 0 and 9.
    for (const Case& c : {Case{{0, 0, 0}, "music_game"}, Case{{9, 0, 0}, "music_stars"}}) {
        SCOPED_TRACE(c.music);
        // Both cases share the fixture's folder; emptying it keeps the first case's save out of
        // the second.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Must come before the game starts. It saves 10 coins and the case's level as the unlocked
        // one, so that world 9 can be opened at once.
        Seed(dir, 10, c.level, 0);
        GameProcess game({}, dir);
        Sounds(game);  // the log starts with the first call
        game.Send(R"({"cmd":"step","frames":60})");
        EXPECT_EQ(Sounds(game).music, std::set<std::string>{"music_menu"});
        EXPECT_EQ(palette(game), "default");
        Player player(game);
        ASSERT_TRUE(player.OpenLevel(c.level));
        player.StepFrames(60);
        Heard heard = Sounds(game);
        // Membership, not equality as for the menu above: the menu's clip may still be logged from
        // before the level opened.
        EXPECT_TRUE(heard.music.count(c.music)) << *heard.music.begin();
        plays.insert(c.music);
        looks.insert(palette(game).get<std::string>());
        // Leaving play takes the world's look away again.
        game.Send(R"({"cmd":"scene","index":0})");
        player.StepFrames(10);
        EXPECT_EQ(palette(game), "default");
        EXPECT_EQ(game.Finish(), 0);
    }
    EXPECT_EQ(plays.size(), 2u);
    EXPECT_EQ(looks, (std::set<std::string>{"meadow", "summit"}));
}

TEST_F(SoundsOfPlayTest, EachMomentHasAnEffectOfItsOwn) {
    // The coins pay for the hint, which costs 150 (UnwritableSaveTest goes from 1000 to 850); the
    // 5 is saved extra-word progress, there for the claim.
    Seed(dir, 1000, {0, 0, 0}, 5);
    GameProcess game({}, dir);
    Player player(game);
    Sounds(game);  // the log starts with the first call
    game.Send(R"({"cmd":"scene","index":1})");
    game.Send(R"({"cmd":"step","frames":30})");
    // The result is dropped, so that sounds of entering the scene don't count for the click.
    Sounds(game);
    // A locked sub-world.
    game.Send(R"({"cmd":"click","name":"WorldItem","index":1})");
    player.StepFrames(5);
    EXPECT_TRUE(Sounds(game).effects.count("locked"));

    ASSERT_TRUE(player.OpenLevel({0, 0, 0}));
    Sounds(game);
    struct Moment {
        std::string what, effect;
        std::function<void()> act;
    };
    // The order matters: the second CAT is a repeat only because the row before found it. CAT is
    // one of the level's two answers, so ACT is still open when the hint is clicked.
    const std::vector<Moment> moments = {
        {"shuffle", "shuffle", [&] { player.Click("ButtonShuffle"); }},
        {"an answer", "answer", [&] { player.Spell("CAT"); }},
        {"the answer again", "again", [&] { player.Spell("CAT"); }},
        {"a hint", "hint", [&] { player.Click("ButtonHint"); }},
        {"a claim", "claim",
         [&] {
             player.Click("ButtonExtraWord");
             player.StepFrames(30);
             player.Click("ButtonClaim");
         }},
    };
    std::set<std::string> effects;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        m.act();
        player.StepFrames(10);
        Heard heard = Sounds(game);
        EXPECT_TRUE(heard.effects.count(m.effect)) << "heard " << heard.effects.size();
        effects.insert(m.effect);
    }
    // Fails if two rows name the same effect, since the set then holds fewer than the five
    // moments.
    EXPECT_EQ(effects.size(), moments.size());
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace ww::test
