// The share panel through the real binary: it slides in and out, the back key closes it
// without opening the pause menu, and asking a friend saves the board's picture even where
// there is no clipboard (a headless run has none) and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

// Asks for a new state on each call, so the answer holds as of the last step sent; call it again
// after stepping.
json Social(GameProcess& game) {
    return ComponentOf(game.Send(R"({"cmd":"state"})"), "SocialRegionScript");
}

// Gives the text of the first active toast label, or "" when none is active. Inactive matches are
// passed over, so an old message that is no longer shown does not count.
std::string ToastText(GameProcess& game) {
    json found = game.Send(R"({"cmd":"find","name":"Toast/Background/Message"})");
    for (auto& o : found["objects"])
        if (o["active"] == true) return o.value("text", "");
    return "";
}

TEST(SocialAutomation, ThePanelSlidesAndAsksAFriend) {
    GameProcess game;
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
    // These frames let the dialog open, so that the back key below goes to it.
    game.Send(R"({"cmd":"step","frames":40})");
    game.Send(R"({"cmd":"key","key":"back"})");  // the how-to-play dialog of the first level
    game.Send(R"({"cmd":"step","frames":20})");

    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonSocial"})")["ok"], true);
    game.Send(R"({"cmd":"step","frames":20})");
    EXPECT_EQ(Social(game)["isShowing"], true);
    game.Send(R"({"cmd":"key","key":"back"})");
    game.Send(R"({"cmd":"step","frames":20})");
    EXPECT_EQ(Social(game)["isShowing"], false);
    json state = game.Send(R"({"cmd":"state"})");
    EXPECT_EQ(ComponentOf(state, "DialogController")["current"], "")
        << "the back key that closed the panel did not open the pause menu";

    game.Send(R"({"cmd":"click","name":"ButtonSocial"})");
    game.Send(R"({"cmd":"step","frames":20})");
    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"SocialOverlay"})")["ok"], true);
    // Read without a step in between: the flag drops with the tap itself. The slide out gets its
    // frames afterwards, before the button is pressed again.
    EXPECT_EQ(Social(game)["isShowing"], false) << "a tap beside the panel closes it";

    game.Send(R"({"cmd":"step","frames":20})");
    game.Send(R"({"cmd":"click","name":"ButtonSocial"})");
    game.Send(R"({"cmd":"step","frames":20})");
    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonAskFriend"})")["ok"], true);
    game.Send(R"({"cmd":"step","frames":5})");
    EXPECT_EQ(ToastText(game),
              "No clipboard here: the request was not copied\nBoard picture saved: ask-friend.png");
    auto picture = game.dataDir() / "ask-friend.png";
    ASSERT_TRUE(std::filesystem::exists(picture));
    std::ifstream in(picture, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG file starts with one non-text byte followed by the letters "PNG", hence the offset of
    // 1. The buffer starts zeroed, so a file that is too short fails the comparison instead of
    // leaving stray bytes in it.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
    EXPECT_FALSE(std::filesystem::exists(game.dataDir() / "ask-friend.png.tmp"));
    EXPECT_EQ(game.Finish(), 0);
}

// The request lists the letters as the wheel shows them: clockwise from the top one.
TEST(SocialAutomation, TheRequestListsTheLettersInTheWheelsOrder) {
    GameProcess game({"--seed", "7"});
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
    game.Send(R"({"cmd":"step","frames":40})");
    game.Send(R"({"cmd":"key","key":"back"})");
    game.Send(R"({"cmd":"step","frames":20})");
    // Turn 0 reads the wheel as dealt and the next three shuffle it first, so the order is
    // compared four times.
    for (int shuffles = 0; shuffles < 4; ++shuffles) {
        SCOPED_TRACE(shuffles);
        if (shuffles > 0) {
            game.Send(R"({"cmd":"click","name":"ButtonShuffle"})");
            // The angles below come from positions on screen, so the letters must have come to
            // rest.
            game.Send(R"({"cmd":"step","frames":30})");
        }
        // The wheel's letters with their angle from straight up, clockwise on screen.
        json found = game.Send(R"({"cmd":"find","name":"CenterPoint/Letter"})")["objects"];
        json centre = game.Send(R"({"cmd":"find","name":"CenterPoint"})")["objects"][0]["rect"];
        std::vector<std::pair<double, std::string>> around;
        for (const json& letter : found) {
            double dx = letter["rect"][0].get<double>() - centre[0].get<double>();
            double dy = letter["rect"][1].get<double>() - centre[1].get<double>();
            // With dx first and dy negated, 0 is straight up and angles grow clockwise, as y grows
            // downwards. A letter at (50, 0) from the centre gives pi/2 and one at (0, 50) gives
            // pi.
            double angle = std::atan2(dx, -dy);
            // Letters on the left come out negative and are moved up a full turn: -pi/2 becomes
            // 3pi/2. The small margin keeps a top letter that rounding put at -0.0005 in first
            // place; otherwise it would sort last.
            around.push_back({angle < -1e-3 ? angle + 2 * M_PI : angle, letter["text"]});
        }
        // With two letters, clockwise and anticlockwise from the top read the same, so the check
        // would prove nothing about direction.
        ASSERT_GE(around.size(), 3u);
        // Pairs compare by angle first; the letter decides only between equal angles.
        std::sort(around.begin(), around.end());
        std::string shown;
        for (const auto& [angle, text] : around)
            shown += (shown.empty() ? "" : " ") + text;

        game.Send(R"({"cmd":"click","name":"ButtonSocial"})");
        game.Send(R"({"cmd":"step","frames":20})");
        ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonAskFriend"})")["ok"], true);
        std::string text = Social(game).value("lastText", "");
        // The space and dash after the letters pin the end of the list, so a request with extra
        // letters does not match.
        EXPECT_NE(text.find("Letters: " + shown + " \u2014"), std::string::npos)
            << text << " (the wheel shows " << shown << ")";
        game.Send(R"({"cmd":"step","frames":20})");
        // Back is sent only while the panel still shows; with the panel gone the key would open
        // the pause menu and get in the way of the next turn.
        if (Social(game)["isShowing"] == true) game.Send(R"({"cmd":"key","key":"back"})");
        game.Send(R"({"cmd":"step","frames":240})");  // the toast goes
    }
    EXPECT_EQ(game.Finish(), 0);
}

// Links planted where the game used to write its temporary files: the files it replaces are
// written beside them under fresh names, and what the links point to is never touched.
TEST(SocialAutomation, LinksPlantedBesideTheGamesFilesAreNeverFollowed) {
    namespace fs = std::filesystem;
    // mkdtemp writes the real name over the X's in place, so it needs the string's own buffer, and
    // pattern holds the finished path afterwards.
    std::string pattern = (fs::temp_directory_path() / "ww-links-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern, data = root / "data", victim = root / "victim";
    fs::create_directories(data);
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // game starts.
    std::ofstream(victim) << "not the game's";
    for (const char* name : {"ask-friend.png.tmp", "notifications.json.tmp"})
        fs::create_symlink(victim, data / name);
    {
        // Has a block of its own, so the game has ended before its files are examined.
        GameProcess game({}, data);
        ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
        game.Send(R"({"cmd":"step","frames":40})");
        game.Send(R"({"cmd":"key","key":"back"})");
        game.Send(R"({"cmd":"step","frames":20})");
        game.Send(R"({"cmd":"click","name":"ButtonSocial"})");
        game.Send(R"({"cmd":"step","frames":20})");
        ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonAskFriend"})")["ok"], true);
        game.Send(R"({"cmd":"pause"})");  // the reminders are written
        EXPECT_EQ(game.Finish(), 0);
    }
    std::ifstream in(victim);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "not the game's");
    for (const char* name : {"ask-friend.png", "notifications.json"}) {
        SCOPED_TRACE(name);
        // symlink_status looks at the entry itself. A plain status would follow a link and report
        // its target as a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / name)));
        EXPECT_GT(fs::file_size(data / name), 10u);
    }
    // Looks for the fresh temporary names, which contain ".tmp-". The planted links end in ".tmp"
    // with no dash, so they may stay without failing this.
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << "a temporary file was left: " << entry.path();
    fs::remove_all(root);
}

}  // namespace
}  // namespace ww::test
