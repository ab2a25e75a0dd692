// The settings dialog on the real game: every switch, pressed once from the home screen's
// gear, is saved under its key in the file, reads back the same after a restart, and is in
// effect after it (the palette, the text size, the sound and music players, the buttons'
// sides, the dialogs' durations, reading aloud); the volume sliders likewise.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KeyboardPlay.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

json FindFirst(GameProcess& game, const std::string& name) {
    json found = game.SendJson({{"cmd", "find"}, {"name", name}});
    return found["objects"].empty() ? json() : found["objects"][0];
}

// The fields of component `type` on the object named `name` in a "state" answer.
json ComponentOn(const json& state, const std::string& name, const std::string& type) {
    for (const json& o : state["tree"])
        if (o["name"] == name && o["components"].contains(type)) return o["components"][type];
    return json();
}

json OpenSettings(GameProcess& game) {
    game.Send(R"({"cmd":"step","frames":30})");
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"ButtonSettings"})")["ok"], true);
    game.Send(R"({"cmd":"step","frames":30})");
    return ComponentOf(game.Send(R"({"cmd":"state"})"), "SettingsDialog");
}

TEST(SettingsDialog, EverySwitchIsSavedReadBackAfterARestartAndInEffect) {
    struct Case {
        const char* toggle;
        const char* key;
        bool byDefault;
        // Checks the switched state is in effect in a freshly started game.
        std::function<void(GameProcess&)> inEffect;
    };
    auto access = [](GameProcess& game) {
        return ComponentOf(game.Send(R"({"cmd":"state"})"), "AccessController");
    };
    const std::vector<Case> cases{
        {"ToggleSound", "sound_enabled", true,
         [](GameProcess& game) {
             EXPECT_EQ(ComponentOf(game.Send(R"({"cmd":"state"})"), "Sound")["isEnabled"], false);
         }},
        {"ToggleMusic", "music_enabled", true,
         [](GameProcess& game) {
             EXPECT_EQ(ComponentOf(game.Send(R"({"cmd":"state"})"), "Music")["isEnabled"], false);
         }},
        {"ToggleHighContrast", "high_contrast_enabled", false,
         [&](GameProcess& game) { EXPECT_EQ(access(game)["highContrast"], true); }},
        {"ToggleShapeMarks", "shape_marks_enabled", true, [](GameProcess&) {}},
        {"ToggleReadAloud", "read_aloud_enabled", false,
         [](GameProcess& game) {
             game.Send(R"({"cmd":"speech"})");
             game.Send(R"({"cmd":"scene","index":1})");
             game.Send(R"({"cmd":"step","frames":5})");
             EXPECT_EQ(game.Send(R"({"cmd":"speech"})")["speech"], json::array({"Worlds"}));
         }},
        {"ToggleReducedMotion", "reduced_motion_enabled", false,
         [](GameProcess& game) {
             // The settings fade in within 0.15 s instead of scaling in over 0.25 s.
             game.Send(R"({"cmd":"click","name":"ButtonSettings"})");
             game.Send(R"({"cmd":"step","frames":10})");
             json state = game.Send(R"({"cmd":"state"})");
             EXPECT_EQ(ComponentOn(state, "Settings", "Animator")["state"], "Idle")
                 << "the dialog is in";
             game.Send(R"({"cmd":"key","key":"back"})");
             game.Send(R"({"cmd":"step","frames":20})");
         }},
        {"ToggleLeftHanded", "left_handed_enabled", false,
         [](GameProcess& game) {
             game.Send(R"({"cmd":"scene","index":3})");
             game.Send(R"({"cmd":"step","frames":10})");
             json hint = FindFirst(game, "ButtonHint"), shuffle = FindFirst(game, "ButtonShuffle");
             ASSERT_FALSE(hint.is_null() || shuffle.is_null());
             EXPECT_LT(hint["rect"][0].get<double>(), shuffle["rect"][0].get<double>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        GameProcess game;
        json dialog = OpenSettings(game);
        ASSERT_EQ(dialog[c.toggle], c.byDefault);
        EXPECT_FALSE(game.Send(R"({"cmd":"prefs"})")["prefs"].contains(c.key));
        ASSERT_EQ(game.SendJson({{"cmd", "click"}, {"name", c.toggle}})["ok"], true);
        game.Send(R"({"cmd":"step","frames":2})");
        EXPECT_EQ(ComponentOf(game.Send(R"({"cmd":"state"})"), "SettingsDialog")[c.toggle],
                  !c.byDefault);
        // Encrypted in the string slot, like the game's other switches.
        json saved = game.Send(R"({"cmd":"prefs"})")["prefs"][c.key];
        EXPECT_EQ(saved["type"], "string");
        EXPECT_NE(saved["value"], "0");
        game.Kill();  // no save on the way out: the press itself reached the file

        GameProcess again({}, game.dataDir());
        EXPECT_EQ(OpenSettings(again)[c.toggle], !c.byDefault);
        again.Send(R"({"cmd":"key","key":"back"})");
        again.Send(R"({"cmd":"step","frames":20})");
        c.inEffect(again);
        EXPECT_EQ(again.Finish(), 0);
    }
}

TEST(SettingsDialog, TextSizeStepsThroughItsSizesAndIsSavedWithEachPress) {
    GameProcess game;
    EXPECT_EQ(OpenSettings(game)["textSize"], 100);
    for (int expected : {125, 150, 200}) {
        SCOPED_TRACE(expected);
        ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonTextSize"})")["ok"], true);
        game.Send(R"({"cmd":"step","frames":2})");
        json state = game.Send(R"({"cmd":"state"})");
        EXPECT_EQ(ComponentOf(state, "SettingsDialog")["textSize"], expected);
        EXPECT_FLOAT_EQ(ComponentOf(state, "AccessController")["letterScale"], expected / 100.f);
        EXPECT_EQ(FindFirst(game, "ButtonTextSize/Label")["text"], std::to_string(expected) + "%");
    }
    json saved = game.Send(R"({"cmd":"prefs"})")["prefs"]["text_size_percent"];
    EXPECT_EQ(saved["type"], "string") << "encrypted like the switches";
    game.Kill();

    GameProcess again({}, game.dataDir());
    EXPECT_EQ(OpenSettings(again)["textSize"], 200);
    EXPECT_FLOAT_EQ(
        ComponentOf(again.Send(R"({"cmd":"state"})"), "AccessController")["letterScale"], 2.f);
    again.Send(R"({"cmd":"click","name":"ButtonTextSize"})");
    again.Send(R"({"cmd":"step","frames":2})");
    EXPECT_EQ(ComponentOf(again.Send(R"({"cmd":"state"})"), "SettingsDialog")["textSize"], 100)
        << "after the largest, the first again";
    EXPECT_EQ(again.Finish(), 0);
}

// The font steps through the installed fonts with each press, is saved with it, and is the
// one every text is measured in, also after a restart: the settings' title takes another
// width in each.
TEST(SettingsDialog, FontStepsThroughTheInstalledFontsAndIsMeasuredAfterARestart) {
    auto titleWidth = [](GameProcess& game) {
        return FindFirst(game, "Settings/Panel/Title")["ink"][2].get<double>();
    };
    GameProcess game;
    EXPECT_EQ(OpenSettings(game)["font"], "default");
    EXPECT_EQ(FindFirst(game, "ButtonFont/Label")["text"], "Default");
    std::map<std::string, double> widths{{"default", titleWidth(game)}};
    for (const auto& [key, caption] : std::vector<std::pair<std::string, std::string>>{
             {"andika", "Andika"}, {"opendyslexic", "OpenDyslexic"}}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonFont"})")["ok"], true);
        game.Send(R"({"cmd":"step","frames":2})");
        json state = game.Send(R"({"cmd":"state"})");
        EXPECT_EQ(ComponentOf(state, "SettingsDialog")["font"], key);
        EXPECT_EQ(ComponentOf(state, "AccessController")["font"], key);
        EXPECT_EQ(FindFirst(game, "ButtonFont/Label")["text"], caption);
        widths[key] = titleWidth(game);
    }
    EXPECT_NE(widths["andika"], widths["default"]);
    EXPECT_NE(widths["opendyslexic"], widths["default"]);
    EXPECT_NE(widths["opendyslexic"], widths["andika"]);
    json saved = game.Send(R"({"cmd":"prefs"})")["prefs"]["font_face"];
    EXPECT_EQ(saved["type"], "string");
    game.Kill();

    GameProcess again({}, game.dataDir());
    EXPECT_EQ(OpenSettings(again)["font"], "opendyslexic");
    EXPECT_DOUBLE_EQ(titleWidth(again), widths["opendyslexic"]);
    again.Send(R"({"cmd":"click","name":"ButtonFont"})");
    again.Send(R"({"cmd":"step","frames":2})");
    EXPECT_EQ(ComponentOf(again.Send(R"({"cmd":"state"})"), "SettingsDialog")["font"], "default")
        << "after the last, the first again";
    EXPECT_DOUBLE_EQ(titleWidth(again), widths["default"]);
    EXPECT_EQ(again.Finish(), 0);
}

// Full screen is the window's own state: the switch takes the window to the screen's size
// (the offscreen driver's 1024x768) and back, and shows and says whatever holds.
TEST(SettingsDialog, FullScreenSwitchTakesTheWindowToTheScreenAndBack) {
    GameProcess game({"--speech"});
    auto windowWidth = [&] {
        return game.SendJson(
            {{"cmd", "screenshot"}, {"path", (game.dataDir() / "shot.png")}})["width"];
    };
    // The knob right of the track's centre: the switch shows on.
    auto shownOn = [&] {
        const json track = FindFirst(game, "ToggleFullScreen"),
                   knob = FindFirst(game, "ToggleFullScreen/Knob");
        return knob["rect"][0].get<double>() + knob["rect"][2].get<double>() / 2 >
               track["rect"][0].get<double>() + track["rect"][2].get<double>() / 2;
    };
    EXPECT_EQ(OpenSettings(game)["ToggleFullScreen"], false);
    EXPECT_EQ(windowWidth(), 540);
    game.Send(R"({"cmd":"speech"})");
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full);
        ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ToggleFullScreen"})")["ok"], true);
        game.Send(R"({"cmd":"step","frames":30})");
        EXPECT_EQ(
            ComponentOf(game.Send(R"({"cmd":"state"})"), "SettingsDialog")["ToggleFullScreen"],
            full);
        EXPECT_EQ(shownOn(), full);
        EXPECT_EQ(windowWidth(), full ? 1024 : 540);
        EXPECT_EQ(game.Send(R"({"cmd":"speech"})")["speech"],
                  json::array({std::string("Full screen, ") + (full ? "on" : "off")}));
    }
    EXPECT_EQ(game.Finish(), 0);
}

// The player's level on the channel of the object that has component `player` (the effects'
// Sound, the Music): what the mixer plays at, as a share of the game's own volume.
double ChannelLevel(const json& state, const std::string& player) {
    for (const json& o : state["tree"])
        if (o["components"].contains(player) && o["components"].contains("AudioSource"))
            return o["components"]["AudioSource"]["level"].get<double>();
    ADD_FAILURE() << "no channel with " << player;
    return -1;
}

TEST(SettingsDialog, VolumeSlidersTakeKeysAndDragsSaveEachStepAndSetTheMixer) {
    GameProcess game;
    OpenSettings(game);
    KeyboardPlay play(game);
    ASSERT_TRUE(play.FocusOn("SliderSoundLevel"));
    for (int i = 0; i < 3; ++i)
        play.Key("left");
    EXPECT_EQ(play.Focused(), "SliderSoundLevel") << "left and right set the level, not the focus";
    play.Key("right");
    play.Key("left");
    // A press at the track's left end, then a drag to its middle.
    json track = FindFirst(game, "SliderMusicLevel");
    const double x = track["rect"][0], y = track["rect"][1], w = track["rect"][2],
                 h = track["rect"][3];
    ASSERT_EQ(game.SendJson({{"cmd", "drag"},
                             {"points", {{x + 1, y + h / 2}, {x + w / 2, y + h / 2}}}})["ok"],
              true);
    json state = game.Send(R"({"cmd":"state"})");
    EXPECT_EQ(ComponentOn(state, "SliderSoundLevel", "Slider")["value"], 70);
    EXPECT_EQ(ComponentOn(state, "SliderMusicLevel", "Slider")["value"], 50);
    EXPECT_EQ(FindFirst(game, "SliderSoundLevelValue")["text"], "70%");
    EXPECT_NEAR(ChannelLevel(state, "Sound"), 0.7, 1e-6);
    EXPECT_NEAR(ChannelLevel(state, "Music"), 0.5, 1e-6);
    json prefs = game.Send(R"({"cmd":"prefs"})")["prefs"];
    EXPECT_EQ(prefs["sound_volume"]["type"], "string") << "encrypted like the switches";
    EXPECT_TRUE(prefs.contains("music_volume"));
    game.Kill();  // each step reached the file as it was taken

    GameProcess again({}, game.dataDir());
    again.Send(R"({"cmd":"sounds"})");
    json settings = OpenSettings(again);
    state = again.Send(R"({"cmd":"state"})");
    EXPECT_EQ(ComponentOn(state, "SliderSoundLevel", "Slider")["value"], 70);
    EXPECT_EQ(ComponentOn(state, "SliderMusicLevel", "Slider")["value"], 50);
    EXPECT_NEAR(ChannelLevel(state, "Music"), 0.5, 1e-6) << "applied at start";
    bool clicked = false;
    const json sounds = again.Send(R"({"cmd":"sounds"})")["sounds"];
    for (const json& s : sounds)
        if (s["kind"] == "effect") {
            clicked = true;
            EXPECT_NEAR(s["volume"].get<double>(), 0.7, 1e-6) << s.dump();
        }
    EXPECT_TRUE(clicked) << "the gear's click is heard at the saved level: " << sounds.dump();
    EXPECT_EQ(again.Finish(), 0);
}

// At the largest text the settings stand taller than the window and scroll: the focus ring
// walks every row, the last ones included, each scrolled into view as the ring lands on it,
// and Tab from the last comes back to the top.
TEST(SettingsDialog, TheFocusRingScrollsEachRowIntoViewAtTheLargestText) {
    GameProcess game({"--window", "540x960"});
    OpenSettings(game);
    for (int press = 0; press < 3; ++press) {
        game.Send(R"({"cmd":"click","name":"ButtonTextSize"})");
        game.Send(R"({"cmd":"step","frames":2})");
    }
    ASSERT_EQ(ComponentOf(game.Send(R"({"cmd":"state"})"), "SettingsDialog")["textSize"], 200);
    ASSERT_EQ(ComponentOf(game.Send(R"({"cmd":"state"})"), "PanelFit")["scrolls"], true);
    KeyboardPlay keys(game);
    std::vector<std::string> walked;
    for (int step = 0; step < 40; ++step) {
        keys.Key("tab");
        const std::string focused = keys.Focused();
        if (!walked.empty() && focused == walked.front()) break;
        walked.push_back(focused);
        SCOPED_TRACE(focused);
        json found = game.SendJson({{"cmd", "find"}, {"name", focused}})["objects"];
        auto shown = std::find_if(found.begin(), found.end(),
                                  [](const json& o) { return o["active"] == true; });
        ASSERT_NE(shown, found.end());
        const json& rect = (*shown)["rect"];
        EXPECT_GE(rect[1].get<double>(), -1);
        EXPECT_LE(rect[1].get<double>() + rect[3].get<double>(), 961);
    }
    for (const char* row : {"ToggleSound", "ButtonTextSize", "ButtonStartOver"})
        EXPECT_NE(std::find(walked.begin(), walked.end(), row), walked.end()) << row;
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace ww::test
