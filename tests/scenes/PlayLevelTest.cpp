// Plays the first level through the automation protocol, the way a player would: drag
// across the wheel's letters, watch the board fill, win, and find the progress saved.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Player.h"
#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

// Window positions of the wheel's letters, by letter.
TEST(PlayLevel, SolvingTheFirstLevelWinsItAndPaysTheReward) {
    GameProcess game;
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
    game.Send(R"({"cmd":"step","frames":40})");
    game.Send(R"({"cmd":"key","key":"back"})");  // close how-to-play
    game.Send(R"({"cmd":"step","frames":20})");

    auto letters = WheelLetters(game);
    ASSERT_EQ(letters.size(), 3u) << "the first level has a three-letter wheel";
    json state = game.Send(R"({"cmd":"state"})");
    EXPECT_EQ(ComponentOf(state, "MainControllerScript")["hasLevel"], true);

    // A word that is not in the level changes nothing.
    std::string wheel;
    for (auto& [c, p] : letters)
        wheel += c;
    EXPECT_EQ(DragLetters(game, letters, std::string{wheel[0], wheel[0]})["ok"], true);

    // The first level's answers are "act" and "cat".
    ASSERT_TRUE(letters.count('A') && letters.count('C') && letters.count('T'));
    game.Send(R"({"cmd":"sounds"})");  // the log starts here
    DragLetters(game, letters, "CAT");
    game.Send(R"({"cmd":"step","frames":60})");
    json sounds = game.Send(R"({"cmd":"sounds"})")["sounds"];
    bool matched = false;
    for (auto& s : sounds)
        matched = matched || s["clip"] == "answer";
    EXPECT_TRUE(matched) << sounds.dump();
    Saved saved = ReadSaved(game.dataDir());
    EXPECT_TRUE(saved.hasProgress) << "progress reaches the file after a found answer";

    DragLetters(game, letters, "ACT");
    game.Send(R"({"cmd":"step","frames":90})");  // the win dialog opens a second later
    state = game.Send(R"({"cmd":"state"})");
    EXPECT_EQ(ComponentOf(state, "MainControllerScript")["isGameComplete"], true);
    EXPECT_EQ(ComponentOf(state, "DialogController")["current"], "Win");
    json balance = game.Send(R"({"cmd":"find","name":"RubyBalance/Amount"})");
    ASSERT_EQ(balance["objects"].size(), 1u);
    EXPECT_EQ(balance["objects"][0]["text"], "12");
    saved = ReadSaved(game.dataDir());
    EXPECT_FALSE(saved.hasProgress) << "a completed level keeps no progress";
    EXPECT_EQ(saved.coins, 12);
    EXPECT_EQ(saved.unlocked, (Address{0, 0, 1}));
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace ww::test
