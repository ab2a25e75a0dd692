// Every screen and dialog at every window shape and text size keeps the layout rule of
// LayoutCheck.h. Each test walks one part of the game in one process: it reaches a screen,
// then turns the window through the table of sizes and checks what is in front at each.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

const std::vector<LayoutWindow> WINDOWS{{400, 600},  {540, 960},   {720, 1280},
                                        {800, 600},  {1024, 768},  {1280, 720},
                                        {1366, 768}, {1920, 1080}, {2560, 1440}};
const std::vector<int> TEXT_SIZES{100, 125, 150, 200};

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

// The screen in front at every window size, then back at the first.
void CheckEveryWindow(GameProcess& game, const std::string& screen, int textSize) {
    for (const LayoutWindow& w : WINDOWS) {
        Ok(game, {{"cmd", "window"}, {"width", int(w.width)}, {"height", int(w.height)}});
        game.Send(R"({"cmd":"step","frames":2})");
        json state = game.Send(R"({"cmd":"state"})");
        for (const std::string& fault : LayoutFaults(state, w))
            ADD_FAILURE() << screen << " at " << SizeName(w) << ", text " << textSize
                          << " %: " << fault;
    }
    Ok(game, {{"cmd", "window"}, {"width", 540}, {"height", 960}});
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

// A fresh game on the home screen at `textSize` %, chosen in the settings as a player does.
struct Session {
    explicit Session(int textSize) : textSize(textSize) {
        game.Send(R"({"cmd":"step","frames":60})");
        SetTextSize(textSize);
    }
    void SetTextSize(int percent) {
        textSize = percent;
        if (percent == 100) return;
        Click(game, "ButtonSettings");
        for (int step = 0; step < 4; ++step) {
            json dialog = ComponentOf(game.Send(R"({"cmd":"state"})"), "SettingsDialog");
            if (dialog["textSize"] == percent) break;
            Click(game, "ButtonTextSize", 2);
        }
        game.Send(R"({"cmd":"key","key":"back"})");
        game.Send(R"({"cmd":"step","frames":30})");
    }
    void Check(const std::string& screen) { CheckEveryWindow(game, screen, textSize); }
    GameProcess game{{"--window", "540x960", "--no-ads"}};
    int textSize;
};

class Layout : public ::testing::TestWithParam<int> {};

TEST_P(Layout, HomeAndItsDialogs) {
    Session s(GetParam());
    s.Check("home");
    Click(s.game, "ButtonSettings");
    s.Check("settings");
    s.game.Send(R"({"cmd":"key","key":"back"})");
    s.game.Send(R"({"cmd":"step","frames":30})");
    Click(s.game, "ButtonStatistics");
    s.Check("statistics");
    EXPECT_EQ(s.game.Finish(), 0);
}

TEST_P(Layout, FirstLevel) {
    Session s(GetParam());
    Ok(s.game, {{"cmd", "scene"}, {"index", 3}});
    s.game.Send(R"({"cmd":"step","frames":40})");
    s.Check("how to play");
    s.game.Send(R"({"cmd":"key","key":"back"})");
    s.game.Send(R"({"cmd":"step","frames":30})");
    s.Check("level 1");
    EXPECT_EQ(s.game.Finish(), 0);
}

// The screen a window shows does not depend on how it came to that size: started in it, or
// turned to it from portrait; with either hand's layout.
TEST(LayoutWindows, AFreshStartAndAResizeGiveTheSameGameplayScreen) {
    const char* const placed[] = {"Board",       "Wheel",        "ButtonShuffle",
                                  "ButtonHint",  "ButtonSocial", "ButtonExtraWord",
                                  "ButtonPause", "TextPreview",  "Compliment"};
    auto rects = [&](GameProcess& game) {
        std::map<std::string, json> out;
        for (const char* name : placed)
            out[name] = game.SendJson({{"cmd", "find"}, {"name", name}})["objects"][0]["rect"];
        return out;
    };
    for (bool leftHanded : {false, true}) {
        SCOPED_TRACE(leftHanded ? "left-handed" : "right-handed");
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

INSTANTIATE_TEST_SUITE_P(TextSizes, Layout, ::testing::ValuesIn(TEXT_SIZES),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace ww::test
