// Going on in one tap, through the automation protocol as a player would: the continue
// button on the home screen and the world map opens the furthest unlocked level, also right
// after a sub-world's end and after a restart, and says how far the player has come.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "Player.h"
#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test starts the real game as a separate process on its own temporary data folder, taps the
// continue button and checks where it leads. Where a test needs an advanced position, it seeds the
// folder before the process starts, since the game takes its position from there. Player sends the
// taps and frame steps, and the replies to find, state and step commands are what the tests
// compare. Nothing moves on by itself between commands, so taps are followed by enough stepped
// frames for the scene or dialog to appear. The process objects are locals of the test bodies and
// are gone before the fixture's destructor deletes the folder.
class ContinueTest : public ::testing::Test {
  protected:
    ContinueTest() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("wordwheel-continue-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    ~ContinueTest() override { fs::remove_all(dir); }

    // Where the gameplay scene is: {world, sub-world, level}, or {-1, -1, -1} elsewhere.
    static Address InPlay(GameProcess& game) {
        // The controller is missing from the state outside the gameplay scene, and the -1 address
        // then makes a comparison fail with readable values instead of a JSON type error.
        json controller = ComponentOf(game.Send(R"({"cmd":"state"})"), "MainControllerScript");
        if (!controller.is_object()) return {-1, -1, -1};
        return {controller["world"], controller["subWorld"], controller["level"]};
    }
    static std::string ContinueText(GameProcess& game) {
        // A missing button gives an empty text, so the list is not indexed while empty.
        json found = game.Send(R"({"cmd":"find","name":"ButtonContinue/Label"})")["objects"];
        return found.empty() ? "" : found[0].value("text", "");
    }

    fs::path dir;
};

TEST_F(ContinueTest, AFreshGameContinuesIntoTheFirstLevelWithHowToPlay) {
    GameProcess game({}, dir);
    Player player(game);
    player.StepFrames(30);
    // The two escaped bytes are the UTF-8 middle dot. The space after them also ends the hex
    // escape, which would otherwise swallow a following hex digit.
    EXPECT_EQ(ContinueText(game), "Continue \xC2\xB7 Level 1 of 895");
    player.Click("ButtonContinue");
    player.StepFrames(40);
    EXPECT_EQ(game.Send(R"({"cmd":"step"})")["scene"], 3);
    EXPECT_EQ(InPlay(game), (Address{0, 0, 0}));
    // The position is checked before the dialog is due; the dialog needs these further frames on
    // top of the scene change.
    player.StepFrames(60);
    EXPECT_EQ(player.DialogInFront(), "HowtoPlay");
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(ContinueTest, AfterASubWorldsEndTheMapHighlightsTheNextAndContinueOpensIt) {
    // Indexes count from zero while the label counts from one over the whole game: the last level
    // here has index 13 and reads "Level 14", so {0, 1, 0} reads "Level 15".
    const Address last{0, 0, LevelCount(0, 0) - 1};
    Seed(dir, 10, last, 0);
    {
        // The enclosing block destroys this process before the second one opens the same folder.
        GameProcess game({}, dir);
        Player player(game);
        player.StepFrames(30);
        EXPECT_EQ(ContinueText(game), "Continue \xC2\xB7 Level 14 of 895");
        player.Click("ButtonContinue");
        player.StepFrames(40);
        // Stops here on a wrong level, because the answers spelled next belong to this address
        // only.
        ASSERT_EQ(InPlay(game), last);
        for (const std::string& answer : LevelRecord(last).answers)
            player.Spell(answer);
        player.StepFrames(160);  // the sub-world's celebration, then the win dialog
        ASSERT_EQ(player.DialogInFront(), "Win");
        player.Click("ButtonNext");
        player.StepFrames(40);
        EXPECT_EQ(game.Send(R"({"cmd":"step"})")["scene"], 1) << "the map, as before";
        json entries = game.Send(R"({"cmd":"state"})")["tree"];
        // The count is needed besides the checks in the loop: with no item highlighted those
        // checks would not run, and the test would pass without it.
        int highlighted = 0;
        for (const json& o : entries) {
            if (!o["components"].contains("WorldItemScript")) continue;
            const json& item = o["components"]["WorldItemScript"];
            if (item["highlighted"] == true) {
                ++highlighted;
                EXPECT_EQ(item["world"], 0);
                EXPECT_EQ(item["subWorld"], 1);
            }
        }
        EXPECT_EQ(highlighted, 1);
        EXPECT_EQ(ContinueText(game), "Continue \xC2\xB7 Level 15 of 895");
        player.Click("ButtonContinue");
        player.StepFrames(40);
        EXPECT_EQ(InPlay(game), (Address{0, 1, 0}));
        EXPECT_EQ(game.Finish(), 0);
    }
    // A new run starts from the saved position.
    GameProcess again({}, dir);
    // Nothing is seeded again, so level 15 can only come from what the first run saved when it
    // finished the sub-world.
    Player player(again);
    player.StepFrames(30);
    EXPECT_EQ(ContinueText(again), "Continue \xC2\xB7 Level 15 of 895");
    player.Click("ButtonContinue");
    player.StepFrames(40);
    EXPECT_EQ(InPlay(again), (Address{0, 1, 0}));
    EXPECT_EQ(again.Finish(), 0);
}

TEST_F(ContinueTest, WithEveryLevelSolvedItSaysSoAndOpensTheMap) {
    // Worlds run from 0 to 9, so world 10 is one past the end and stands for a finished game, with
    // no level left to open.
    Seed(dir, 10, {10, 0, 0}, 0);
    GameProcess game({}, dir);
    Player player(game);
    player.StepFrames(30);
    EXPECT_EQ(ContinueText(game), "Every level solved");
    json found = game.Send(R"({"cmd":"find","name":"ProgressText"})")["objects"];
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["text"], "895 of 895 levels solved");
    player.Click("ButtonContinue");
    player.StepFrames(40);
    EXPECT_EQ(game.Send(R"({"cmd":"step"})")["scene"], 1);
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(ContinueTest, TheLastLevelEndsTheGameWithTheTotalsAndTheDailyPuzzle) {
    // The last level of the last sub-world of the last world; solving it leaves nothing to unlock.
    const Address last{9, 4, LevelCount(9, 4) - 1};
    Seed(dir, 10, last, 0);
    GameProcess game({}, dir);
    Player player(game);
    ASSERT_TRUE(player.OpenLevel(last));
    for (const std::string& answer : LevelRecord(last).answers)
        player.Spell(answer);
    // Two checks in time: after 120 frames the celebration must still hold back the win dialog,
    // and after 360 more, 480 in all, the dialog must be there. The sub-world's end above needs
    // only 160.
    player.StepFrames(120);
    json celebration = ComponentOf(game.Send(R"({"cmd":"state"})"), "Celebration");
    EXPECT_EQ(celebration["kind"], "Game") << celebration.dump();
    EXPECT_NE(player.DialogInFront(), "Win") << "the end of the game is celebrated longer";
    player.StepFrames(360);
    ASSERT_EQ(player.DialogInFront(), "Win");
    json win = ComponentOf(game.Send(R"({"cmd":"state"})"), "WinDialogScript");
    EXPECT_EQ(win["finishedGame"], true);
    // Looks the text up on each call, and returns an empty string for a missing object so that the
    // comparison reports it.
    auto text = [&](const char* name) {
        json found = game.SendJson({{"cmd", "find"}, {"name", name}})["objects"];
        return found.empty() ? std::string() : found[0].value("text", "");
    };
    EXPECT_EQ(text("Win/Panel/Title"), "Every level solved!");
    // The space after "level" rejects a wrong plural such as "1 levels". The count is one because
    // a single level was solved on this seeded save, however far its position is.
    EXPECT_NE(text("Win/Panel/Streak").find("1 level "), std::string::npos)
        << text("Win/Panel/Streak");
    EXPECT_NE(text("Win/Panel/Streak").find("words"), std::string::npos);
    EXPECT_EQ(text("Win/Panel/ButtonNext/Label"), "Daily puzzle");
    EXPECT_EQ(text("Win/Panel/ButtonMenu/Label"), "Replay");
    player.Click("ButtonNext");
    player.StepFrames(40);
    json controller = ComponentOf(game.Send(R"({"cmd":"state"})"), "MainControllerScript");
    EXPECT_EQ(game.Send(R"({"cmd":"step"})")["scene"], 3);
    // Scene 3 also serves the main levels, so the scene index alone would not show that the daily
    // puzzle opened.
    EXPECT_EQ(controller["isDaily"], true) << controller.dump();
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace ww::test
