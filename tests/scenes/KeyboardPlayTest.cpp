// The whole game by keyboard, through the automation protocol and nothing but `key` and
// `step`: from a fresh start through two levels, the win dialog, the pause menu and the
// settings, and the music switch still off after a restart. The answers come from the
// shipped catalogue, so the test follows it when the levels change.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

std::vector<std::string> Answers(const std::string& path) {
    std::ifstream in(WW_TEST_ASSETS_DIR "/levels.json");
    json catalogue = json::parse(in);
    std::vector<std::string> out;
    std::string list = catalogue.at(path).at("answers").get<std::string>();
    for (size_t start = 0; start <= list.size();) {
        size_t bar = list.find('|', start);
        if (bar == std::string::npos) bar = list.size();
        if (bar > start) out.push_back(list.substr(start, bar - start));
        start = bar + 1;
    }
    return out;
}

class KeyboardPlay {
  public:
    explicit KeyboardPlay(GameProcess& game) : game_(game) {}

    json Key(const std::string& key) {
        json a = game_.SendJson({{"cmd", "key"}, {"key", key}});
        EXPECT_EQ(a["ok"], true) << key << ": " << a.dump();
        return a;
    }
    void Step(int frames) { game_.SendJson({{"cmd", "step"}, {"frames", frames}}); }
    json State() { return game_.Send(R"({"cmd":"state"})"); }
    std::string Focused() { return ComponentOf(State(), "KeyboardFocus").value("focused", ""); }

    // Tab until the ring is on `name`; false when a whole round did not reach it.
    bool FocusOn(const std::string& name) {
        for (int i = 0; i < 16; ++i) {
            if (Focused() == name) return true;
            Key("tab");
        }
        return Focused() == name;
    }
    void Press(const std::string& name) {
        ASSERT_TRUE(FocusOn(name)) << name << " never took the focus";
        Key("enter");
    }
    void Type(const std::string& word) {
        for (char c : word)
            Key(std::string(1, c));
        Key("enter");
        Step(40);
    }
    std::string Dialog() {
        json controller = ComponentOf(State(), "DialogController");
        return controller.is_null() ? "" : controller.value("current", "");
    }

  private:
    GameProcess& game_;
};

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

}  // namespace
}  // namespace ww::test
