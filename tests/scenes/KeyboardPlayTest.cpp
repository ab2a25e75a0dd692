// The whole game by keyboard, through the automation protocol and nothing but `key` and
// `step`: from a fresh start through two levels, the win dialog, the pause menu and the
// settings, and the music switch still off after a restart. The answers come from the
// shipped catalogue, so the test follows it when the levels change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeyboardPlay.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

// What covers the board takes the keyboard as it takes touches: typed words behind the share
// panel or the "While you were away" card spell nothing, and spell again once it closes.
TEST(KeyboardPlay, TypedWordsNeverReachTheBoardBehindAnOverlay) {
    const auto answers = Answers("World_0/SubWorld_0/Level_0");
    struct Case {
        const char* overlay;
        const char* component;
        std::vector<std::string> open;
    };
    const std::vector<Case> cases{
        {"the share panel", "SocialRegionScript", {R"({"cmd":"click","name":"ButtonSocial"})"}},
        {"the away card",
         "AwayCardScript",
         {R"({"cmd":"pause"})", R"({"cmd":"clock","advance":360000})", R"({"cmd":"resume"})"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overlay);
        GameProcess game({"--no-ads"});  // no in-between card when the game comes back
        KeyboardPlay play(game);
        ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
        play.Step(40);
        if (play.Dialog() == "HowtoPlay") play.Key("back");
        play.Step(30);
        for (const auto& line : c.open)
            game.Send(line);
        play.Step(30);
        ASSERT_EQ(ComponentOf(play.State(), c.component)["isShowing"], true);
        for (const std::string& answer : answers)
            play.Type(answer);
        play.Step(90);
        json state = play.State();
        EXPECT_EQ(ComponentOf(state, "MainControllerScript")["isGameComplete"], false);
        EXPECT_EQ(play.Dialog(), "") << "a win behind the overlay";
        ASSERT_EQ(ComponentOf(state, c.component)["isShowing"], true);

        play.Key("back");
        play.Step(40);
        ASSERT_EQ(ComponentOf(play.State(), c.component)["isShowing"], false);
        for (const std::string& answer : answers)
            play.Type(answer);
        play.Step(90);
        EXPECT_EQ(ComponentOf(play.State(), "MainControllerScript")["isGameComplete"], true);
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST(KeyboardPlay, FromAFreshStartThroughTwoLevelsAndTheSettingsWithoutAPointer) {
    GameProcess game;
    KeyboardPlay play(game);
    play.Step(60);
    play.Press("ButtonPlay");
    play.Step(90);
    ASSERT_EQ(game.Send(R"({"cmd":"step"})")["scene"], 3) << "a new player goes straight in";
    if (play.Dialog() == "HowtoPlay") {
        play.Press("ButtonOk");
        play.Step(30);
    }

    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        // Space shuffles and the level goes on as before.
        play.Key("space");
        play.Step(30);
        for (const std::string& answer :
             Answers("World_0/SubWorld_0/Level_" + std::to_string(level)))
            play.Type(answer);
        play.Step(90);
        json state = play.State();
        EXPECT_EQ(ComponentOf(state, "MainControllerScript")["isGameComplete"], true);
        ASSERT_EQ(play.Dialog(), "Win");
        play.Press("ButtonNext");
        play.Step(90);
        ASSERT_EQ(play.Dialog(), "") << "the next level is on";
    }
    json title = game.Send(R"({"cmd":"find","name":"LevelName"})");
    ASSERT_EQ(title["objects"].size(), 1u);
    EXPECT_EQ(title["objects"][0]["text"], "Level 3");

    play.Key("back");
    play.Step(30);
    ASSERT_EQ(play.Dialog(), "Pause");
    play.Press("ButtonSettings");
    play.Step(30);
    ASSERT_EQ(play.Dialog(), "Settings");
    EXPECT_EQ(ComponentOf(play.State(), "SettingsDialog")["ToggleMusic"], true);
    play.Press("ToggleMusic");
    play.Step(5);
    EXPECT_EQ(ComponentOf(play.State(), "SettingsDialog")["ToggleMusic"], false);
    play.Key("back");
    play.Step(30);
    EXPECT_EQ(play.Dialog(), "Pause") << "the menu comes back when the settings close";
    EXPECT_EQ(game.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(game.Finish(), 0);

    GameProcess again({}, game.dataDir());
    EXPECT_EQ(again.Send(R"({"cmd":"sounds"})")["sounds"], json::array()) << "nothing kept yet";
    again.Send(R"({"cmd":"step","frames":120})");
    json sounds = again.Send(R"({"cmd":"sounds"})")["sounds"];
    for (const json& s : sounds)
        EXPECT_FALSE(s["kind"] == "music" && s.value("action", "") == "play" &&
                     s.value("muted", false) == false)
            << "music after a restart with music off: " << s.dump();
    EXPECT_EQ(ComponentOf(again.Send(R"({"cmd":"state"})"), "Music")["isEnabled"], false);
    EXPECT_EQ(again.Finish(), 0);
}

// Enter alone presses what a dialog is there for, and the ring, when a focus key shows it,
// starts on that button.
TEST(KeyboardPlay, EnterPressesTheMainButtonOfTheDialogInFront) {
    GameProcess game;
    KeyboardPlay play(game);
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
    play.Step(40);
    ASSERT_EQ(play.Dialog(), "HowtoPlay");
    play.Key("enter");
    play.Step(30);
    ASSERT_EQ(play.Dialog(), "") << "GOT IT";

    play.Key("back");
    play.Step(30);
    ASSERT_EQ(play.Dialog(), "Pause");
    play.Key("tab");
    EXPECT_EQ(play.Focused(), "ButtonContinue");
    play.Key("enter");
    play.Step(30);
    EXPECT_EQ(play.Dialog(), "") << "CONTINUE";

    for (const std::string& answer : Answers("World_0/SubWorld_0/Level_0"))
        play.Type(answer);
    play.Step(90);
    ASSERT_EQ(play.Dialog(), "Win");
    play.Key("enter");
    play.Step(90);
    EXPECT_EQ(play.Dialog(), "");
    json title = game.Send(R"({"cmd":"find","name":"LevelName"})");
    ASSERT_EQ(title["objects"].size(), 1u);
    EXPECT_EQ(title["objects"][0]["text"], "Level 2") << "Next";
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace ww::test
