// Every screen and dialog at every window shape and text size keeps the layout rule of
// LayoutCheck.h. Each test walks one part of the game in one process: it reaches a screen,
// then turns the window through the table of sizes and checks what is in front at each.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "Player.h"
#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

// A phone taller than 9:16 (400x866, 9:19.5) beside the 9:16 and wider shapes.
const std::vector<LayoutWindow> WINDOWS{{400, 600},   {400, 866},  {540, 960},  {720, 1280},
                                        {800, 600},   {1024, 768}, {1280, 720}, {1366, 768},
                                        {1920, 1080}, {2560, 1440}};
// Every text size in the default font; the smallest and largest in each font to choose.
struct Look {
    int textSize;
    const char* font;  // as the settings save it
};
const std::vector<Look> LOOKS{{100, "default"},      {125, "default"},     {150, "default"},
                              {200, "default"},      {100, "andika"},      {200, "andika"},
                              {100, "opendyslexic"}, {200, "opendyslexic"}};

std::string SizeName(const LayoutWindow& w) {
    return std::to_string(int(w.width)) + "x" + std::to_string(int(w.height));
}

json Ok(GameProcess& game, const json& command) {
    json answer = game.SendJson(command);
    EXPECT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
    return answer;
}

void Click(GameProcess& game, const std::string& name, int frames = 30) {
    Ok(game, {{"cmd", "click"}, {"name", name}});
    game.SendJson({{"cmd", "step"}, {"frames", frames}});
}

using StateCheck = std::function<std::vector<std::string>(const json& state)>;

// The screen in front at every window size, then back at the first; with `show`, what it
// shows for a moment (done at each size, and checked while it shows); with `also`, a rule of
// this screen's beside the common one.
void CheckEveryWindow(GameProcess& game, const std::string& screen, int textSize,
                      const std::function<void()>& show = {}, const StateCheck& also = {}) {
    for (const LayoutWindow& w : WINDOWS) {
        Ok(game, {{"cmd", "window"}, {"width", int(w.width)}, {"height", int(w.height)}});
        game.Send(R"({"cmd":"step","frames":2})");
        if (show) show();
        json state = game.Send(R"({"cmd":"state"})");
        std::vector<std::string> faults = LayoutFaults(state, w);
        if (also)
            for (std::string& fault : also(state))
                faults.push_back(std::move(fault));
        for (const std::string& fault : faults)
            ADD_FAILURE() << screen << " at " << SizeName(w) << ", text " << textSize
                          << " %: " << fault;
    }
    Ok(game, {{"cmd", "window"}, {"width", 540}, {"height", 960}});
}

// The scene's buttons that the toast's bubble lies over.
std::vector<std::string> ButtonsUnderTheToast(const json& state) {
    auto box = [](const json& o) {
        const json& r = o["rect"];
        return std::array<double, 4>{r[0], r[1], r[0].get<double>() + r[2].get<double>(),
                                     r[1].get<double>() + r[3].get<double>()};
    };
    std::optional<std::array<double, 4>> bubble;
    for (const json& o : state["tree"])
        if (o["path"] == "PersistentServices/Toast/Background") bubble = box(o);
    if (!bubble) return {"no toast shows"};
    std::vector<std::string> out;
    for (const json& o : state["tree"]) {
        if (!o["components"].contains("Button") || o["path"].get<std::string>().rfind("Canvas/", 0))
            continue;
        const auto b = box(o);
        if (b[0] < (*bubble)[2] && (*bubble)[0] < b[2] && b[1] < (*bubble)[3] &&
            (*bubble)[1] < b[3])
            out.push_back("the toast lies over " + o["path"].get<std::string>());
    }
    return out;
}

void OpenFirstLevel(GameProcess& game) {
    Ok(game, {{"cmd", "scene"}, {"index", 3}});
    game.Send(R"({"cmd":"step","frames":40})");
    game.Send(R"({"cmd":"key","key":"back"})");  // the how-to-play
    game.Send(R"({"cmd":"step","frames":30})");
}

void SetLeftHanded(GameProcess& game) {
    game.Send(R"({"cmd":"step","frames":30})");
    Click(game, "ButtonSettings");
    Click(game, "ToggleLeftHanded", 2);
    game.Send(R"({"cmd":"key","key":"back"})");
    game.Send(R"({"cmd":"step","frames":30})");
}

// A data folder of its own for a game that starts with `unlocked` as its furthest level.
struct SeededFolder {
    explicit SeededFolder(const Address& unlocked, int rubies) {
        std::random_device random;
        dir = std::filesystem::temp_directory_path() /
              ("wordwheel-layout-" + std::to_string(random()));
        std::filesystem::create_directories(dir);
        Seed(dir, rubies, unlocked, 0);
    }
    ~SeededFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path dir;
};

// A game on the home screen in a look chosen in the settings as a player does.
struct Session {
    explicit Session(const Look& look, const Address& unlocked = {0, 0, 0}, int rubies = 10)
        : folder(unlocked, rubies),
          game({"--window", "540x960", "--no-ads"}, folder.dir),
          look(look) {
        game.Send(R"({"cmd":"step","frames":60})");
        if (look.textSize == 100 && look.font == std::string("default")) return;
        Click(game, "ButtonSettings");
        Choose("ButtonTextSize", "textSize", look.textSize);
        Choose("ButtonFont", "font", look.font);
        Back();
    }
    // Presses the choice's button until the settings show `value`.
    void Choose(const std::string& button, const std::string& field, const json& value) {
        for (int step = 0; step < 4; ++step) {
            json dialog = ComponentOf(game.Send(R"({"cmd":"state"})"), "SettingsDialog");
            if (dialog[field] == value) return;
            Click(game, button, 2);
        }
        ADD_FAILURE() << field << " " << value << " is not on offer";
    }
    void Check(const std::string& screen, const std::function<void()>& show = {}) {
        CheckEveryWindow(game, screen + " in " + look.font, look.textSize, show);
    }
    void Back() {
        game.Send(R"({"cmd":"key","key":"back"})");
        game.Send(R"({"cmd":"step","frames":30})");
    }
    SeededFolder folder;
    GameProcess game;
    Look look;
};

class Layout : public ::testing::TestWithParam<Look> {};

TEST_P(Layout, HomeAndItsDialogs) {
    Session s(GetParam());
    s.Check("home");
    Click(s.game, "ButtonSettings");
    s.Check("settings");
    s.game.Send(R"({"cmd":"key","key":"back"})");
    s.game.Send(R"({"cmd":"step","frames":30})");
    Click(s.game, "ButtonStatistics");
    s.Check("statistics");
    Click(s.game, "ButtonWordBook");
    s.Check("the book of words, empty");
    Click(s.game, "BookSearch", 2);
    s.Check("the book of words, empty, with its letter keys");
    s.Back();
    s.Back();
    Click(s.game, "ButtonDailyCalendar");
    s.Check("the daily calendar");
    EXPECT_EQ(s.game.Finish(), 0);
}

TEST_P(Layout, WorldAndLevelSelection) {
    Session s(GetParam());
    Ok(s.game, {{"cmd", "scene"}, {"index", 1}});
    s.game.Send(R"({"cmd":"step","frames":30})");
    s.Check("world selection");
    Ok(s.game, {{"cmd", "click"}, {"name", "WorldItem"}, {"index", 0}});
    s.game.Send(R"({"cmd":"step","frames":40})");
    s.Check("level selection");
    EXPECT_EQ(s.game.Finish(), 0);
}

TEST_P(Layout, FirstLevelAndItsDialogs) {
    Session s(GetParam(), {0, 0, 0}, /*rubies=*/60);  // a clue's worth
    Ok(s.game, {{"cmd", "scene"}, {"index", 3}});
    s.game.Send(R"({"cmd":"step","frames":40})");
    s.Check("how to play");
    s.Back();
    s.Check("level 1");
    Player player(s.game);
    s.Check("level 1 with a wrong word's reason", [&] {
        player.Spell("TCA");
        player.StepFrames(8);
    });
    s.Check("level 1 offering to report a wrong word", [&] {
        player.Spell("TCA");
        player.StepFrames(40);
    });
    s.Check("level 1 with a letter's offer", [&] {
        Ok(s.game, {{"cmd", "click"}, {"name", "Line0/Cell1"}});
        player.StepFrames(2);
    });
    // Turning the window back laid the board out anew, which withdrew the offer.
    Click(s.game, "ButtonPause");
    s.Check("pause");
    s.Back();
    Click(s.game, "ButtonExtraWord");
    s.Check("extra words, none found");
    s.Back();
    Click(s.game, "ButtonClue");
    ASSERT_EQ(player.DialogInFront(), "Definition");
    s.Check("a clue's card");
    s.Back();
    Click(s.game, "ButtonSocial");
    s.Check("the share panel");
    s.Back();
    for (const std::string& answer : LevelRecord({0, 0, 0}).answers) {
        player.Spell(answer);
        player.StepFrames(40);
    }
    player.StepFrames(150);
    ASSERT_EQ(player.DialogInFront(), "Win");
    s.Check("win");
    EXPECT_EQ(s.game.Finish(), 0);
}

TEST_P(Layout, SevenLetterLevelAndItsFoundWords) {
    const Address level{3, 4, 15};
    Session s(GetParam(), level);
    Player player(s.game);
    ASSERT_TRUE(player.OpenLevel(level));
    s.Check("a 7-letter level");
    const Record record = LevelRecord(level);
    for (size_t i = 0; i + 1 < record.answers.size(); ++i) {
        player.Spell(record.answers[i]);
        player.StepFrames(40);
    }
    for (const std::string& word : record.validWords)
        if (std::find(record.answers.begin(), record.answers.end(), word) == record.answers.end()) {
            player.Spell(word);
            player.StepFrames(60);
            break;
        }
    s.Check("a 7-letter level nearly solved");
    Click(s.game, "ButtonExtraWord");
    s.Check("extra words with the words found");
    // At the largest letters the panel may stand taller than the window: scrolled up as a
    // player would, until the word is in view.
    for (int drag = 0; drag < 4; ++drag) {
        json word = s.game.SendJson({{"cmd", "find"}, {"name", "FoundWord_0"}})["objects"][0];
        if (word["rect"][1].get<double>() + word["rect"][3].get<double>() < 900) break;
        s.game.SendJson({{"cmd", "drag"}, {"points", {{270, 800}, {270, 500}, {270, 200}}}});
        s.game.Send(R"({"cmd":"step","frames":30})");
    }
    Click(s.game, "FoundWord_0");
    s.Check("a found word's definition");
    s.Back();
    Click(s.game, "ButtonWordBook");
    s.Check("the book of words");
    // The keys take the list's lower part: what the list still shows stays clear of them.
    Click(s.game, "BookSearch", 2);
    Click(s.game, "BookKey_" + Upper(record.answers[0]).substr(0, 1), 2);
    s.Check("the book of words narrowed by its letter keys");
    EXPECT_EQ(s.game.Finish(), 0);
}

// What comes over a screen for a while: the card of what came while the player was away,
// a toast, the short card the shop offers, and the notice that progress cannot be saved.
TEST_P(Layout, PassingNoticesAndCards) {
    Session s(GetParam());
    OpenFirstLevel(s.game);
    s.game.Send(R"({"cmd":"pause"})");
    Ok(s.game, {{"cmd", "clock"}, {"advance", 5 * 24 * 3600}});  // past the first gift
    s.game.Send(R"({"cmd":"resume"})");
    s.game.Send(R"({"cmd":"step","frames":60})");
    ASSERT_EQ(ComponentOf(s.game.Send(R"({"cmd":"state"})"), "AwayCardScript")["isShowing"], true);
    s.Check("the card of what came while away");
    Click(s.game, "ButtonAwayContinue");
    Click(s.game, "ButtonSocial");
    Click(s.game, "ButtonAskFriend", 20);
    ASSERT_EQ(ComponentOf(s.game.Send(R"({"cmd":"state"})"), "Toast")["isShowing"], true);
    s.Check("a toast");
    s.game.Send(R"({"cmd":"step","frames":300})");
    Click(s.game, "ButtonHint");
    Click(s.game, "ButtonWatchVideo", 40);
    s.Check("the short card");
    EXPECT_EQ(s.game.Finish(), 0);

    // The notice that progress cannot be saved, over the home screen as the game starts on a
    // folder it cannot write (its journal's place taken by a folder), in the look chosen.
    const std::filesystem::path journal = s.folder.dir / "prefs.sqlite3-wal";
    std::filesystem::remove(journal);
    std::filesystem::create_directories(journal);
    GameProcess again({"--window", "540x960", "--no-ads"}, s.folder.dir);
    again.Send(R"({"cmd":"step","frames":10})");
    ASSERT_EQ(ComponentOf(again.Send(R"({"cmd":"state"})"), "Toast")["isShowing"], true);
    // The home screen has room for it beside its buttons: it covers none of them.
    CheckEveryWindow(again, "the save notice over home in " + std::string(s.look.font),
                     s.look.textSize, {}, ButtonsUnderTheToast);
    EXPECT_EQ(again.Finish(), 0);
}

// The screens' own labels grow with the text size where a portrait window has the room: every
// label below the title size (84 px: names, buttons, counters, captions) is drawn at 90 % of
// the chosen size or more, and a title at least at 90 % of 125 %. The rule looks at the home
// screen, the world and level selections and the top bar of play, at the labels a player
// sees on the window (a world page beside the one in view is not on it).
class LabelSizes : public ::testing::TestWithParam<int> {};

constexpr double TITLE_SIZE = 84;

std::vector<std::string> SmallLabels(const json& state, const LayoutWindow& window, double chosen,
                                     const std::vector<std::string>& only) {
    std::vector<std::string> faults;
    for (const json& o : state["tree"]) {
        const std::string path = o.value("path", "");
        if (path.rfind("Canvas/", 0) != 0 || !o["components"].contains("Text")) continue;
        if (!only.empty() && std::find(only.begin(), only.end(), path) == only.end()) continue;
        // The day on the daily button's little calendar page is part of its icon.
        if (path.find("ButtonDailyCalendar") != std::string::npos) continue;
        const json& text = o["components"]["Text"];
        if (text.value("text", "").find_first_not_of(' ') == std::string::npos) continue;
        const json& ink = o["ink"];
        const double left = ink[0], width = ink[2];
        if (left + width <= 0 || left >= window.width) continue;
        const double design = text["fontSize"], drawn = text["drawnFontSize"];
        const double wanted = design < TITLE_SIZE ? chosen : std::min(chosen, 1.25);
        if (drawn < 0.9 * wanted * design - 0.01)
            faults.push_back(path + " \"" + text["text"].get<std::string>() + "\" at " +
                             std::to_string(int(std::lround(100 * drawn / design))) + " %");
    }
    return faults;
}

TEST_P(LabelSizes, TheScreensLabelsReachTheChosenSize) {
    Session s({GetParam(), "default"});
    const double chosen = GetParam() / 100.0;
    auto check = [&](const std::string& screen, const std::vector<std::string>& only = {}) {
        for (const LayoutWindow& w : {LayoutWindow{540, 960}, LayoutWindow{1080, 1920}}) {
            Ok(s.game, {{"cmd", "window"}, {"width", int(w.width)}, {"height", int(w.height)}});
            s.game.Send(R"({"cmd":"step","frames":2})");
            for (const std::string& fault :
                 SmallLabels(s.game.Send(R"({"cmd":"state"})"), w, chosen, only))
                ADD_FAILURE() << screen << " at " << SizeName(w) << ": " << fault;
        }
    };
    check("home");
    Ok(s.game, {{"cmd", "scene"}, {"index", 1}});
    s.game.Send(R"({"cmd":"step","frames":30})");
    check("world selection");
    Ok(s.game, {{"cmd", "click"}, {"name", "WorldItem"}, {"index", 0}});
    s.game.Send(R"({"cmd":"step","frames":40})");
    check("level selection");
    OpenFirstLevel(s.game);
    check("level 1's top bar", {"Canvas/TopBar/LevelName", "Canvas/TopBar/SubWorldName",
                                "Canvas/TopBar/RubyBalance/Amount"});
    EXPECT_EQ(s.game.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(TextSizes, LabelSizes, ::testing::Values(125, 150, 200),
                         [](const auto& info) { return std::to_string(info.param); });

// The screen a window shows does not depend on how it came to that size: started in it, or
// turned to it from portrait; with either hand's layout.
class LayoutWindows : public ::testing::TestWithParam<bool> {};

TEST_P(LayoutWindows, AFreshStartAndAResizeGiveTheSameGameplayScreen) {
    const char* const placed[] = {
        "Board",        "Wheel",           "ButtonShuffle",     "ButtonHint",
        "ButtonSocial", "ButtonExtraWord", "ButtonPause",       "TextPreview",
        "Compliment",   "ButtonClue",      "ButtonFirstLetters"};
    auto rects = [&](GameProcess& game) {
        std::map<std::string, json> out;
        for (const char* name : placed)
            out[name] = game.SendJson({{"cmd", "find"}, {"name", name}})["objects"][0]["rect"];
        return out;
    };
    const bool leftHanded = GetParam();
    {
        GameProcess turned{{"--window", "540x960"}};
        if (leftHanded) SetLeftHanded(turned);
        OpenFirstLevel(turned);
        for (const LayoutWindow& w : WINDOWS) {
            SCOPED_TRACE(SizeName(w));
            GameProcess fresh{{"--window", SizeName(w)}, {}};
            if (leftHanded) SetLeftHanded(fresh);
            OpenFirstLevel(fresh);
            Ok(turned, {{"cmd", "window"}, {"width", int(w.width)}, {"height", int(w.height)}});
            EXPECT_EQ(rects(fresh), rects(turned));
            for (const std::string& fault : LayoutFaults(fresh.Send(R"({"cmd":"state"})"), w))
                ADD_FAILURE() << "level 1 started at " << SizeName(w) << ": " << fault;
            EXPECT_EQ(fresh.Finish(), 0);
        }
        EXPECT_EQ(turned.Finish(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, LayoutWindows, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "LeftHanded" : "RightHanded");
});

INSTANTIATE_TEST_SUITE_P(Looks, Layout, ::testing::ValuesIn(LOOKS), [](const auto& info) {
    return std::to_string(info.param.textSize) + "_" + info.param.font;
});

}  // namespace
}  // namespace ww::test
