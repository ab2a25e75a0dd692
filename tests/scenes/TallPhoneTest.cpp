// A phone taller than 9:16 (400x866, 9:19.5): the top bar stays at the window's top edge,
// the wheel and its buttons at the bottom, the board takes the height between, and level 1
// is played by drags from the letters' positions.
#include <gtest/gtest.h>

#include <string>

#include "Player.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

constexpr double WIDTH = 400, HEIGHT = 866;
// How far from its window edge an anchored part may stand (window px).
constexpr double EDGE_REACH = 60;

struct Box {
    double top, bottom, height;
};

Box BoxOf(GameProcess& game, const std::string& name) {
    json found = game.SendJson({{"cmd", "find"}, {"name", name}})["objects"];
    EXPECT_FALSE(found.empty()) << name;
    if (found.empty()) return {0, 0, 0};
    const json& r = found[0]["rect"];
    const double y = r[1], h = r[3];
    return {y, y + h, h};
}

// Every screen's top bar stands near the window's top, whichever screen it is.
TEST(TallPhone, TopBarsKeepToTheWindowsTopEdge) {
    GameProcess game({"--window", "400x866"});
    game.Send(R"({"cmd":"step","frames":60})");
    struct Screen {
        int index;
        const char* part;
    };
    for (const Screen& s :
         {Screen{0, "ButtonSettings"}, Screen{0, "RubyBalance"}, Screen{1, "ButtonBack"},
          Screen{2, "ButtonBack"}, Screen{2, "LevelName"}}) {
        SCOPED_TRACE(std::string("scene ") + std::to_string(s.index) + " " + s.part);
        game.SendJson({{"cmd", "scene"}, {"index", s.index}});
        game.Send(R"({"cmd":"step","frames":30})");
        EXPECT_LT(BoxOf(game, s.part).top, EDGE_REACH);
    }
    EXPECT_EQ(game.Finish(), 0);
}

TEST(TallPhone, PlaysLevelOneByDragsWithTheWheelAtTheBottomAndATallerBoard) {
    GameProcess game({"--window", "400x866"});
    Player player(game);
    ASSERT_TRUE(player.OpenLevel({0, 0, 0}));

    for (const char* part : {"ButtonPause", "RubyBalance"}) {
        SCOPED_TRACE(part);
        EXPECT_LT(BoxOf(game, part).top, EDGE_REACH);
    }
    for (const char* part : {"Wheel", "ButtonShuffle", "ButtonHint"}) {
        SCOPED_TRACE(part);
        const Box box = BoxOf(game, part);
        EXPECT_GT(box.bottom, HEIGHT - EDGE_REACH);
        EXPECT_LE(box.bottom, HEIGHT);
    }
    // The board is as tall as it is on a 9:16 window of this width and more: it has the
    // phone's extra height (a 9:16 canvas here is 711 px high).
    const double canvasHeight = WIDTH * 16 / 9;
    const Box board = BoxOf(game, "Board");
    EXPECT_GT(board.height, 760.0 / 1920 * canvasHeight + (HEIGHT - canvasHeight) * 0.9);
    EXPECT_GT(board.top, BoxOf(game, "SubWorldName").bottom);
    EXPECT_LT(board.bottom, BoxOf(game, "ButtonExtraWord").top);

    // A press on each letter starts a word with it: no button lies over a letter.
    const auto letters = player.Letters();
    ASSERT_EQ(letters.size(), LevelRecord({0, 0, 0}).word.size());
    for (const auto& [letter, at] : letters) {
        SCOPED_TRACE(std::string(1, letter));
        game.SendJson({{"cmd", "pointer"}, {"action", "down"}, {"x", at[0]}, {"y", at[1]}});
        game.Send(R"({"cmd":"step","frames":2})");
        EXPECT_EQ(ComponentOf(game.Send(R"({"cmd":"state"})"), "TextPreviewScript")["text"],
                  std::string(1, letter));
        game.SendJson({{"cmd", "pointer"}, {"action", "up"}, {"x", at[0]}, {"y", at[1]}});
        game.Send(R"({"cmd":"step","frames":60})");
    }
    for (const std::string& answer : LevelRecord({0, 0, 0}).answers) {
        player.Spell(answer, &letters);
        player.StepFrames(40);
    }
    player.StepFrames(120);
    EXPECT_EQ(
        ComponentOf(game.Send(R"({"cmd":"state"})"), "MainControllerScript")["isGameComplete"],
        true);
    EXPECT_EQ(player.DialogInFront(), "Win");
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace ww::test
