// The gameplay scene in a landscape window, through the automation protocol: the board in
// the left half, the wheel in the right, and a turn of the window mid-drag that keeps the
// chain, the found answers and the level going.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Player.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

// A rectangle in window pixels, with y growing downwards: bottom() is the larger y, and what lies
// beneath has the greater y.
struct ScreenRect {
    double x, y, w, h;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

// For names that should occur once. Several matches fail the test and yield the first; none fails
// it and yields a rectangle of zeros, so the caller can go on.
ScreenRect RectOf(GameProcess& game, const std::string& name) {
    json found = game.SendJson({{"cmd", "find"}, {"name", name}});
    EXPECT_EQ(found["objects"].size(), 1u) << name << ": " << found.dump();
    if (found["objects"].empty()) return {};
    auto r = found["objects"][0]["rect"];
    return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
}

// `at` must hold x and y. A drag is built from down, move and up with frames stepped between them,
// which lets a test act in the middle of it.
json Pointer(GameProcess& game, const std::string& action, const std::vector<double>& at) {
    return game.SendJson({{"cmd", "pointer"}, {"action", action}, {"x", at[0]}, {"y", at[1]}});
}

// The 40 frames let the how-to-play dialog open first; with nothing open, the back key would bring
// up the pause menu instead. A failed ASSERT leaves only this helper, not the calling test.
void OpenLevelOne(GameProcess& game) {
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
    game.Send(R"({"cmd":"step","frames":40})");
    game.Send(R"({"cmd":"key","key":"back"})");  // close how-to-play
    game.Send(R"({"cmd":"step","frames":20})");
}

// One process goes through all the sizes, so each case also tests the change from the one before,
// into portrait and back out of it.
TEST(Landscape, EachOrientationPlacesTheBoardAndTheWheel) {
    GameProcess game({"--window", "1280x720"});
    OpenLevelOne(game);
    struct Case {
        int w, h;
        bool landscape;
    };
    for (const auto& c : std::vector<Case>{
             {1280, 720, true}, {1920, 1080, true}, {540, 960, false}, {800, 600, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        json resized = game.SendJson({{"cmd", "window"}, {"width", c.w}, {"height", c.h}});
        ASSERT_EQ(resized["ok"], true) << resized.dump();
        EXPECT_EQ(resized["width"], c.w);
        // No step is sent after the resize, so the new layout must already be there when these are
        // read.
        ScreenRect board = RectOf(game, "Board"), wheel = RectOf(game, "Wheel");
        ScreenRect hint = RectOf(game, "ButtonHint"), pause = RectOf(game, "ButtonPause");
        for (const ScreenRect& b : {board, wheel, hint, pause}) {
            EXPECT_GE(b.x, 0);
            EXPECT_GE(b.y, 0);
            EXPECT_LE(b.right(), c.w);
            EXPECT_LE(b.bottom(), c.h);
        }
        if (c.landscape) {
            EXPECT_LE(board.right(), c.w / 2.0) << "the board keeps to the left half";
            EXPECT_GE(wheel.x, c.w / 2.0) << "the wheel keeps to the right half";
            EXPECT_GE(hint.x, c.w / 2.0);
            EXPECT_LT(pause.x, c.w / 4.0) << "the pause button goes to the window's corner";
        } else {
            // Portrait as it always was: the board across the top, the wheel beneath it.
            double scale = std::min(c.w / 1080.0, c.h / 1920.0);
            // At 540x960 the scale is 0.5, which makes the board 500 by 380 with its middle at x =
            // 270. One pixel is allowed for rounding.
            EXPECT_NEAR(board.w, 1000 * scale, 1);
            EXPECT_NEAR(board.h, 760 * scale, 1);
            EXPECT_NEAR(board.x + board.w / 2, c.w / 2.0, 1);
            EXPECT_GT(wheel.y, board.bottom());
        }
    }
    // A size without area is refused, and the game must still end normally afterwards.
    EXPECT_EQ(game.Send(R"({"cmd":"window","width":0,"height":5})")["ok"], false);
    EXPECT_EQ(game.Finish(), 0);
}

std::vector<ScreenRect> RectsOf(GameProcess& game, const std::string& name) {
    std::vector<ScreenRect> rects;
    // Held in a variable because looping straight over a member of the temporary answer would
    // leave the reference dangling. No match gives an empty list.
    const json found = game.SendJson({{"cmd", "find"}, {"name", name}});
    for (const json& o : found["objects"]) {
        const json& r = o["rect"];
        rects.push_back(
            {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()});
    }
    return rects;
}

// The level grid takes more columns in a wide window, in even centred rows, and a world page
// sets its sub-worlds in two columns; a turn of the window lays both out again.
TEST(Landscape, SelectionScreensUseTheWindowsWidth) {
    GameProcess game({"--window", "540x960"});
    game.Send(R"({"cmd":"step","frames":30})");
    struct Case {
        int w, h;
        size_t firstRow;       // of the first sub-world's 14 tiles
        bool besideEachOther;  // the world page's first and fourth sub-worlds
    };
    // The portrait size comes again at the end, so the wide layout has to give way to the first
    // one.
    const std::vector<Case> cases{
        {540, 960, 5, false}, {1920, 1080, 14, true}, {1024, 768, 7, true}, {540, 960, 5, false}};
    // Scene 2 is the level grid and scene 1 the world page. The numbers are text because they are
    // spliced into the command.
    for (const char* screen : {"2", "1"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(screen) + " at " + std::to_string(c.w) + "x" +
                         std::to_string(c.h));
            game.SendJson({{"cmd", "window"}, {"width", c.w}, {"height", c.h}});
            // Only the first size loads the scene; at the others the same scene must lay itself
            // out again. The address comparison works because `c` is a reference into `cases`.
            if (&c == &cases.front()) {
                ASSERT_EQ(game.Send(std::string(R"({"cmd":"scene","index":)") + screen + "}")["ok"],
                          true);
                game.Send(R"({"cmd":"step","frames":30})");
            }
            game.Send(R"({"cmd":"step","frames":2})");
            // Compared as a std::string, since two char pointers would compare by address.
            if (screen == std::string("2")) {
                const std::vector<ScreenRect> tiles = RectsOf(game, "LevelButton");
                ASSERT_EQ(tiles.size(), 14u);
                size_t firstRow = 0;
                // Tiles level with the first one, within a pixel, make up its row. 14 tiles at
                // five to a row stand as 5, 5 and 4; at seven, as two full rows.
                for (const ScreenRect& t : tiles)
                    firstRow += std::abs(t.y - tiles[0].y) < 1 ? 1 : 0;
                EXPECT_EQ(firstRow, c.firstRow);
                // Relies on the tiles coming row by row from the left. The first tile always
                // counts itself, so the index cannot go below zero.
                const double left = tiles[0].x, right = tiles[firstRow - 1].right();
                // The margin on the left must equal the one on the right, with two pixels of
                // tolerance.
                EXPECT_NEAR(left, c.w - right, 2) << "the row stands in the middle";
            } else {
                const std::vector<ScreenRect> entries = RectsOf(game, "WorldItem");
                ASSERT_GE(entries.size(), 5u);
                const ScreenRect first = entries[0], fourth = entries[3];
                // Side by side means the same height and a start beyond the first one's right
                // edge. In one column both comparisons are false, which is what the portrait cases
                // expect.
                EXPECT_EQ(std::abs(first.y - fourth.y) < 1, c.besideEachOther);
                EXPECT_EQ(fourth.x >= first.right(), c.besideEachOther);
                for (size_t i = 0; i < 5; ++i)  // the page shown: the first world's
                    EXPECT_TRUE(entries[i].x >= 0 && entries[i].right() <= c.w) << i;
            }
        }
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Landscape, PlaysByDragAndTurningTheWindowKeepsTheChainAndTheBoard) {
    GameProcess game({"--window", "1280x720"});
    OpenLevelOne(game);
    ScreenRect board = RectOf(game, "Board"), wheel = RectOf(game, "Wheel");
    // 640 is half of the 1280 pixel width.
    EXPECT_LE(board.right(), 640);
    EXPECT_GE(wheel.x, 640);

    auto letters = WheelLetters(game);
    ASSERT_TRUE(letters.count('A') && letters.count('C') && letters.count('T'));
    // This drag spells CAT and fills one line. The drag broken by the turn spells ACT, the answer
    // still missing.
    json points = json::array({letters['C'], letters['A'], letters['T']});
    game.SendJson({{"cmd", "drag"}, {"points", points}, {"frames_per_point", 4}});
    game.Send(R"({"cmd":"step","frames":60})");

    // Half a word, then the window turns to portrait under the finger.
    Pointer(game, "down", letters['A']);
    game.Send(R"({"cmd":"step","frames":3})");
    Pointer(game, "move", letters['C']);
    game.Send(R"({"cmd":"step","frames":3})");
    ASSERT_EQ(game.Send(R"({"cmd":"window","width":540,"height":960})")["ok"], true);
    json state = game.Send(R"({"cmd":"state"})");
    // The chain and the preview are checked separately: both must still hold A and C after the new
    // layout.
    EXPECT_EQ(ComponentOf(state, "LineDrawerScript")["currentIndexes"].size(), 2u);
    EXPECT_EQ(ComponentOf(state, "TextPreviewScript")["text"], "AC");
    // Counts the lines already found: one for CAT, as ACT is only half spelled.
    int shown = 0;
    for (auto& o : state["tree"])
        if (o["components"].contains("LineWordScript"))
            shown += o["components"]["LineWordScript"]["isShown"].get<bool>() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "the answer found in landscape is still on the board";
    board = RectOf(game, "Board");
    // 1000 units at the portrait scale of 540 / 1080.
    EXPECT_NEAR(board.w, 500, 1) << "the board is laid out for portrait";

    // The finger goes on to the T where it now stands and lifts: the level is finished.
    letters = WheelLetters(game);
    Pointer(game, "move", letters['T']);
    game.Send(R"({"cmd":"step","frames":3})");
    Pointer(game, "up", letters['T']);
    // Time for the last word to be taken and for the win dialog to come up.
    game.Send(R"({"cmd":"step","frames":90})");
    state = game.Send(R"({"cmd":"state"})");
    EXPECT_EQ(ComponentOf(state, "MainControllerScript")["isGameComplete"], true);
    EXPECT_EQ(ComponentOf(state, "DialogController")["current"], "Win");
    EXPECT_EQ(game.Finish(), 0);
}

// At the desktop's usual window sizes a mouse plays whole levels: a press on any letter of
// the wheel starts a word (no button lies over one), and the answers spelled by drags from
// the letters' positions finish the level.
TEST(Landscape, EveryLetterStartsADragAndLevelsArePlayedByDragsAtDesktopSizes) {
    const Address levels[] = {{0, 0, 0}, {3, 4, 15}};  // 3 letters; 7 letters, 12 answers
    std::random_device random;
    for (const char* window : {"800x600", "1024x768", "1280x720"}) {
        for (const Address& level : levels) {
            SCOPED_TRACE(std::string(window) + " level " + std::to_string(level[0]) + "/" +
                         std::to_string(level[1]) + "/" + std::to_string(level[2]));
            // Each combination gets a directory of its own, so no progress carries over from one
            // round to the next.
            const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                              ("wordwheel-landscape-" + std::to_string(random()));
            std::filesystem::create_directories(dir);
            // The save has to be written before the process is started on its directory.
            Seed(dir, 10, level, 0);
            GameProcess game({}, dir);
            Player player(game);
            ASSERT_TRUE(player.OpenLevel(level));  // chosen in the portrait window
            const std::string size(window);
            // For "1024x768" the first stoi stops at the 'x' and gives 1024; the second reads what
            // follows it, 768.
            const int w = std::stoi(size), h = std::stoi(size.substr(size.find('x') + 1));
            ASSERT_EQ(game.SendJson({{"cmd", "window"}, {"width", w}, {"height", h}})["ok"], true);
            game.Send(R"({"cmd":"step","frames":5})");

            // Read after the resize, because the turn moves the wheel. The same positions serve
            // the presses and the drags below.
            const auto letters = player.Letters();
            ASSERT_EQ(letters.size(), LevelRecord(level).word.size());
            for (const auto& [letter, at] : letters) {
                SCOPED_TRACE(std::string(1, letter));
                Pointer(game, "down", {at[0], at[1]});
                game.Send(R"({"cmd":"step","frames":2})");
                json state = game.Send(R"({"cmd":"state"})");
                // A press taken by something lying over the letter would leave the chain without
                // this one index.
                EXPECT_EQ(ComponentOf(state, "LineDrawerScript")["currentIndexes"].size(), 1u);
                EXPECT_EQ(ComponentOf(state, "TextPreviewScript")["text"], std::string(1, letter));
                Pointer(game, "up", {at[0], at[1]});
                // The one-letter attempt gets time to clear before the next press, so that each
                // chain starts empty.
                game.Send(R"({"cmd":"step","frames":60})");
            }
            for (const std::string& answer : LevelRecord(level).answers) {
                // Passing the positions makes the drags start from the very points the presses
                // have just tested.
                player.Spell(answer, &letters);
                player.StepFrames(40);
            }
            player.StepFrames(120);
            json state = game.Send(R"({"cmd":"state"})");
            EXPECT_EQ(ComponentOf(state, "MainControllerScript")["isGameComplete"], true);
            EXPECT_EQ(player.DialogInFront(), "Win");
            EXPECT_EQ(game.Finish(), 0);
            // With an error code remove_all reports instead of throwing, so a directory that
            // cannot be deleted does not fail the test. It runs after Finish, once the game has
            // ended.
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    }
}

}  // namespace
}  // namespace ww::test
