// Leaving and coming back, through the real binary: the letters and rubies that the reminder
// notifications promised, paid on return, exactly once, whatever happens to the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;
// Clock values are in seconds, so 50 * HOUR advances the game by 180,000.
constexpr long long HOUR = 3600;
// A fixed start makes each absence exact: a later launch is given START plus the hours away.
constexpr long long START = 1'700'000'000;

// Looks a level up by its full key, such as World_0/SubWorld_0/Level_0, and cuts its answers at
// each bar, in the catalogue's order. An unknown key throws and so fails the test.
std::vector<std::string> Answers(const std::string& path) {
    std::ifstream in(std::string(WW_TEST_ASSETS_DIR) + "/levels.json");
    json catalogue = json::parse(in);
    std::vector<std::string> out;
    std::stringstream list(catalogue.at(path).at("answers").get<std::string>());
    for (std::string word; std::getline(list, word, '|');)
        out.push_back(word);
    return out;
}

// Enters a word by keyboard instead of dragging: one upper-case key per letter, then enter to
// submit it, then 40 frames for the board to react.
void Type(GameProcess& game, const std::string& word) {
    for (char c : word)
        game.SendJson({{"cmd", "key"}, {"key", std::string(1, char(std::toupper(c)))}});
    game.Send(R"({"cmd":"key","key":"enter"})");
    game.Send(R"({"cmd":"step","frames":40})");
}

// Counts over the whole object tree, so the difference between two calls is the number of cells
// revealed in between.
int ShownCells(GameProcess& game) {
    int shown = 0;
    json state = game.Send(R"({"cmd":"state"})");
    for (auto& o : state["tree"])
        if (o["components"].contains("CellScript"))
            shown += o["components"]["CellScript"]["isShown"].get<bool>() ? 1 : 0;
    return shown;
}

// Inactive matches are passed over, so a hidden toast or row reads as an empty string, just like
// one that does not exist.
std::string Text(GameProcess& game, const std::string& name) {
    json found = game.SendJson({{"cmd", "find"}, {"name", name}});
    for (auto& o : found["objects"])
        if (o["active"] == true) return o.value("text", "");
    return "";
}

// Gives -1 for a key that is not stored, which falls outside the range of 5 to 9 checked for a
// gift.
int Pref(GameProcess& game, const std::string& key) {
    json prefs = game.Send(R"({"cmd":"prefs"})")["prefs"];
    return prefs.contains(key) ? prefs[key]["value"].get<int>() : -1;
}

void Clock(GameProcess& game, long long advance) {
    game.SendJson({{"cmd", "clock"}, {"advance", advance}});
}

// Only makes up a name; the launches that share the directory get it passed in, and the test
// removes it at the end. The random number keeps runs from finding each other's saved files.
std::filesystem::path FreshDataDir() {
    std::random_device rd;
    return std::filesystem::temp_directory_path() / ("wordwheel-away-" + std::to_string(rd()));
}

TEST(NotificationAutomation, LettersAfterTwoDaysAndAGiftAfterFour) {
    GameProcess game({"--clock", std::to_string(START)});
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
    game.Send(R"({"cmd":"step","frames":40})");
    game.Send(R"({"cmd":"key","key":"back"})");  // the how-to-play dialog of the first level
    game.Send(R"({"cmd":"step","frames":20})");

    // Play on until a level keeps at least four hidden cells once its first answer is found.
    std::vector<std::string> answers;
    // The loop ends only by the break or by the assertion, which stops the test after ten levels.
    for (int level = 0;; ++level) {
        ASSERT_LT(level, 10) << "no level of the first sub-world has enough cells";
        answers = Answers("World_0/SubWorld_0/Level_" + std::to_string(level));
        int hidden = 0;
        for (auto& a : answers)
            hidden += int(a.size());
        // The first level's answers, "act" and "cat", give 6 - 3 = 3, so that level is played
        // through. With four cells left, the two free letters cannot complete the board.
        if (hidden - int(answers[0].size()) >= 4) break;
        for (auto& a : answers)
            Type(game, a);
        game.Send(R"({"cmd":"step","frames":60})");
        ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonNext"})")["ok"], true);
        game.Send(R"({"cmd":"step","frames":60})");
        // Levels are counted from 0 but named from 1, and this is already the next one: after
        // level 0 the title reads Level 2.
        ASSERT_EQ(Text(game, "LevelName"), "Level " + std::to_string(level + 2));
    }
    Type(game, answers[0]);
    const int found = ShownCells(game);

    ASSERT_EQ(found, int(answers[0].size()));
    // Kept as a reference because the levels won on the way have changed the balance by an amount
    // that depends on how many there were.
    const std::string balance = Text(game, "RubyBalance/Amount");

    game.Send(R"({"cmd":"pause"})");
    EXPECT_EQ(game.Send(R"({"cmd":"notifications"})")["notifications"].size(), 7u);
    // 50 hours lie past the two days for the letters and short of the 96 hours for the first ruby
    // gift.
    Clock(game, 50 * HOUR);
    game.Send(R"({"cmd":"resume"})");
    game.Send(R"({"cmd":"step","frames":60})");
    EXPECT_EQ(ShownCells(game), found + 2) << "both promised letters are on the board";
    EXPECT_EQ(Text(game, "RubyBalance/Amount"), balance) << "no ruby gift before 96 hours";
    EXPECT_TRUE(game.Send(R"({"cmd":"notifications"})")["notifications"].empty());
    json card = ComponentOf(game.Send(R"({"cmd":"state"})"), "AwayCardScript");
    EXPECT_EQ(card["shown"], json({"A free letter", "A free letter"}));
    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonAwayContinue"})")["ok"], true);

    game.Send(R"({"cmd":"pause"})");
    // The amount varies, so it is read after the pause has planned it and before the resume pays
    // it; the balance and the toast are then compared with this number.
    const int gift = Pref(game, "noti_3_ruby");
    ASSERT_GE(gift, 5);
    ASSERT_LE(gift, 9);
    Clock(game, 100 * HOUR);
    game.Send(R"({"cmd":"resume"})");
    game.Send(R"({"cmd":"step","frames":20})");
    EXPECT_EQ(Text(game, "RubyBalance/Amount"), std::to_string(std::stoi(balance) + gift));
    EXPECT_EQ(Text(game, "Toast/Background/Message"),
              "You got " + std::to_string(gift) + " free rubies");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(NotificationAutomation, AKillAfterTheReturnPaysNothingMoreAtTheNextLaunch) {
    auto dir = FreshDataDir();
    {
        GameProcess first({"--clock", std::to_string(START)}, dir);
        first.Send(R"({"cmd":"step","frames":5})");
        EXPECT_EQ(first.Finish(), 0);  // quitting is a leave
    }
    int gift = 0;
    const std::string later = std::to_string(START + 100 * HOUR);
    {
        // Same directory, 100 hours later: the leave saved by the first launch is now past the
        // 96-hour mark, so this start pays the gift.
        GameProcess second({"--clock", later}, dir);
        second.Send(R"({"cmd":"step","frames":5})");
        gift = Pref(second, "noti_3_ruby");
        EXPECT_EQ(Text(second, "RubyBalance/Amount"), std::to_string(10 + gift));
        EXPECT_EQ(Text(second, "Toast/Background/Message"),
                  "You got " + std::to_string(gift) + " free rubies");
    }  // killed: no leave step runs
    {
        // The clock has not moved since the second launch. The unchanged balance shows that the
        // payment was saved before the kill, and the empty toast that nothing was paid again.
        GameProcess third({"--clock", later}, dir);
        third.Send(R"({"cmd":"step","frames":5})");
        EXPECT_EQ(Text(third, "RubyBalance/Amount"), std::to_string(10 + gift));
        EXPECT_EQ(Text(third, "Toast/Background/Message"), "");
    }
    // With an error code, a failed removal does not throw and leaves the test's result alone.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST(NotificationAutomation, AfterALongAbsenceTheCardShowsTheGiftsInOneRowWithTheirSum) {
    auto dir = FreshDataDir();
    {
        GameProcess first({"--clock", std::to_string(START)}, dir);
        first.Send(R"({"cmd":"step","frames":5})");
        EXPECT_EQ(first.Finish(), 0);
    }
    GameProcess back({"--clock", std::to_string(START + 800 * HOUR)}, dir);
    back.Send(R"({"cmd":"step","frames":30})");
    // A fresh file starts with 10 rubies, so the rest of the balance is what the gifts paid.
    const int gained = std::stoi(Text(back, "RubyBalance/Amount")) - 10;
    // Five gifts of at least 5 rubies each make 25.
    EXPECT_GE(gained, 25);
    json card = ComponentOf(back.Send(R"({"cmd":"state"})"), "AwayCardScript");
    EXPECT_EQ(card["shown"], json({"Ruby gifts"}));
    EXPECT_EQ(Text(back, "Row_0/Message"),
              "5 gifts: " + std::to_string(gained) + " free rubies in all.");
    EXPECT_EQ(Text(back, "Row_1"), "") << "one row only";
    // The game has to end before its directory is removed, since back lives until the end of the
    // test.
    EXPECT_EQ(back.Finish(), 0);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace ww::test
