// From the world selection to a level, through the automation protocol as a player would:
// touch a sub-world, touch a level, arrive in gameplay on that level.
#include <gtest/gtest.h>

#include <string>

#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

TEST(NavigationAutomation, ASubWorldAndALevelLeadIntoGameplay) {
    GameProcess game;
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":1})")["scene"], 1);
    game.Send(R"({"cmd":"step","frames":10})");
    json entries = game.Send(R"({"cmd":"find","name":"WorldItem"})")["objects"];
    ASSERT_EQ(entries.size(), 50u) << "five entries on each of the ten world pages";

    // A locked entry takes no touch.
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"WorldItem","index":1})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"cmd":"step","frames":30})")["scene"], 1);

    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"WorldItem","index":0})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"cmd":"step","frames":40})")["scene"], 2);
    json title = game.Send(R"({"cmd":"find","name":"LevelName"})")["objects"];
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]["text"], "DEWDROP");
    json buttons = game.Send(R"({"cmd":"find","name":"LevelButton"})")["objects"];
    EXPECT_EQ(buttons.size(), 14u);
    // The disk's order is saved before gameplay ever shows the level.
    EXPECT_FALSE(ReadSaved(game.dataDir()).wheel.empty());

    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"LevelButton","index":0})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"cmd":"step","frames":40})")["scene"], 3);
    json controller = ComponentOf(game.Send(R"({"cmd":"state"})"), "MainControllerScript");
    EXPECT_EQ(controller["world"], 0);
    EXPECT_EQ(controller["subWorld"], 0);
    EXPECT_EQ(controller["level"], 0);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(NavigationAutomation, TheArrowsTurnTheWorldPages) {
    GameProcess game;
    game.Send(R"({"cmd":"scene","index":1})");
    auto page = [&] { return ComponentOf(game.Send(R"({"cmd":"state"})"), "ScrollRect")["page"]; };
    EXPECT_EQ(page(), 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(game.Send(R"({"cmd":"click","name":"ButtonNextWorld"})")["ok"], true);
        game.Send(R"({"cmd":"step","frames":30})");
    }
    EXPECT_EQ(page(), 2);
    // The third world's first entry is now the one on screen (and locked).
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"WorldItem","index":10})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"cmd":"step","frames":30})")["scene"], 1);
    game.Send(R"({"cmd":"click","name":"ButtonPrevious"})");
    game.Send(R"({"cmd":"step","frames":30})");
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(NavigationAutomation, TheBackButtonReturnsToTheWorlds) {
    GameProcess game;
    game.Send(R"({"cmd":"scene","index":2})");
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"ButtonBack"})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"cmd":"step","frames":40})")["scene"], 1);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace ww::test
