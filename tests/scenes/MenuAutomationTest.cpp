// The menus through the automation protocol, as a player would: a short hint leads to the
// shop, a watched video pays 50 rubies that reach the file in the frame it ends, a video
// closed at once pays nothing, and the back key on home asks before quitting.
#include <gtest/gtest.h>

#include <string>

#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

// Gives the text of the first object found, or an empty string when there is none. This is the
// label on screen, which the shop test checks separately from the coins in the saved file.
std::string Balance(GameProcess& game) {
    json found = game.Send(R"({"cmd":"find","name":"RubyBalance/Amount"})")["objects"];
    return found.empty() ? "" : found[0].value("text", "");
}

// An empty string here means that no dialog is open, which the quit test relies on after answering
// No.
std::string Front(GameProcess& game) {
    return ComponentOf(game.Send(R"({"cmd":"state"})"), "DialogController")["current"];
}

TEST(MenuAutomation, AVideoFromTheShopPaysFiftyOnlyWhenWatchedToTheEnd) {
    GameProcess game;
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
    game.Send(R"({"cmd":"step","frames":60})");
    ASSERT_EQ(game.Send(R"({"cmd":"key","key":"back"})")["ok"], true);  // closes how-to-play
    game.Send(R"({"cmd":"step","frames":20})");
    ASSERT_EQ(Balance(game), "10");

    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonHint"})")["ok"], true);
    game.Send(R"({"cmd":"step","frames":20})");
    ASSERT_EQ(Front(game), "Shop");
    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonWatchVideo"})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"cmd":"find","name":"AdCard"})")["objects"].size(), 1u);
    // A click is refused while the card lies over the button, so ok is false although ButtonHint
    // still exists.
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"ButtonHint"})")["ok"], false)
        << "the card covers the game";
    // 299 frames and the single one below make 300, five seconds at 60 frames per second, so the
    // two checks stand on either side of the last frame.
    game.Send(R"({"cmd":"step","frames":299})");
    EXPECT_EQ(Balance(game), "10") << "not before the five seconds are over";
    game.Send(R"({"cmd":"step","frames":1})");
    // The file is read before any further frame runs: 10 rubies plus 50 are already saved, while
    // the label gets 30 more frames to show 60.
    EXPECT_EQ(ReadSaved(game.dataDir()).coins, 60) << "saved in the frame the video ended";
    game.Send(R"({"cmd":"step","frames":30})");
    EXPECT_EQ(Balance(game), "60");
    EXPECT_EQ(Front(game), "Shop");

    // Again, closing the card at once.
    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonWatchVideo"})")["ok"], true);
    game.Send(R"({"cmd":"step","frames":2})");
    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonCloseAd"})")["ok"], true);
    // 400 frames outlast the 300 of a full video, so a payment still running behind the closed
    // card would show up here.
    game.Send(R"({"cmd":"step","frames":400})");
    EXPECT_EQ(Balance(game), "60");
    EXPECT_EQ(Front(game), "Shop");
    game.Kill();
    EXPECT_EQ(ReadSaved(game.dataDir()).coins, 60);
}

TEST(MenuAutomation, TheBackKeyOnHomeAsksBeforeQuitting) {
    GameProcess game;
    game.Send(R"({"cmd":"step","frames":30})");
    ASSERT_EQ(game.Send(R"({"cmd":"key","key":"back"})")["ok"], true);
    game.Send(R"({"cmd":"step","frames":20})");
    ASSERT_EQ(Front(game), "QuitGame");
    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonNo"})")["ok"], true);
    // The reply to a step carries the current scene, and 0 is home: No leaves the player there.
    json after = game.Send(R"({"cmd":"step","frames":20})");
    EXPECT_EQ(after["scene"], 0);
    EXPECT_EQ(Front(game), "");

    // Yes ends the game the way closing its window does.
    game.Send(R"({"cmd":"key","key":"back"})");
    game.Send(R"({"cmd":"step","frames":20})");
    ASSERT_EQ(Front(game), "QuitGame");
    game.Send(R"({"cmd":"click","name":"ButtonYes"})");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(MenuAutomation, TheBannerIsOffByDefaultAndTheCommandLineCanDecide) {
    struct Case {
        std::vector<std::string> args;
        size_t banners;
    };
    // The last case gives both switches, and --no-ads wins over the --ads before it.
    for (const auto& c : std::vector<Case>{
             {{}, 0}, {{"--ads"}, 1}, {{"--no-ads"}, 0}, {{"--ads", "--no-ads"}, 0}}) {
        std::string name;
        for (auto& a : c.args)
            name += a + " ";
        SCOPED_TRACE(name.empty() ? "a fresh game" : name);
        GameProcess game(c.args);
        game.Send(R"({"cmd":"step","frames":40})");
        EXPECT_EQ(game.Send(R"({"cmd":"find","name":"HouseBanner"})")["objects"].size(), c.banners);
        EXPECT_EQ(game.Finish(), 0);
    }
}

}  // namespace
}  // namespace ww::test
