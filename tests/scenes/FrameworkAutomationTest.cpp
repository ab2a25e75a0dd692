// The framework end to end, through the automation protocol of the real game.
#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

// The fields of the first object in the state tree that carries `component`.
TEST(FrameworkAutomation, SceneChangesGoBehindTheFader) {
    GameProcess game;
    json start = game.Send(R"({"cmd":"step","frames":2})");
    ASSERT_EQ(start["scene"], 0);
    int frame = start["frame"];
    for (int index : {1, 0}) {
        SCOPED_TRACE(index);
        json r = game.SendJson({{"cmd", "scene"}, {"index", index}});
        ASSERT_EQ(r["ok"], true);
        EXPECT_EQ(r["scene"], index);
        // A fade out and a fade in of 0.2 s each: at least 24 frames, and the fade is over.
        EXPECT_GE(r["frame"].get<int>() - frame, 24);
        frame = r["frame"];
        json state = game.Send(R"({"cmd":"state"})");
        EXPECT_EQ(ComponentOf(state, "ScreenFader")["isBusy"], false);
        // The world selection's controller is a BaseController of its own type.
        json controller =
            ComponentOf(state, index == 1 ? "WorldControllerScript" : "HomeControllerScript");
        EXPECT_EQ(controller["sceneName"], index == 1 ? "World" : "Home");
        EXPECT_EQ(game.Send(R"({"cmd":"find","name":"PersistentServices"})")["objects"].size(), 1u);
    }
    EXPECT_EQ(
        ComponentOf(game.Send(R"({"cmd":"state"})"), "HomeControllerScript")["numofEnterScene"], 2);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(FrameworkAutomation, TheBackKeyClosesTheDialogInFront) {
    GameProcess game;
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
    // The first level opens the how-to-play dialog half a second in.
    game.Send(R"({"cmd":"step","frames":40})");
    auto current = [&] {
        return ComponentOf(game.Send(R"({"cmd":"state"})"), "DialogController")["current"];
    };
    EXPECT_EQ(current(), "HowtoPlay");
    // One press closes the dialog in front and does not also open the pause menu.
    EXPECT_EQ(game.Send(R"({"cmd":"key","key":"back"})")["ok"], true);
    EXPECT_EQ(current(), "");
    game.Send(R"({"cmd":"step","frames":20})");
    EXPECT_EQ(current(), "");

    // With nothing open the back key opens the pause menu; the scene beneath takes no clicks.
    EXPECT_EQ(game.Send(R"({"cmd":"key","key":"back"})")["ok"], true);
    game.Send(R"({"cmd":"step","frames":20})");
    ASSERT_EQ(game.Send(R"({"cmd":"find","name":"Pause"})")["objects"].size(), 1u);
    EXPECT_EQ(current(), "Pause");
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"ButtonHint"})")["ok"], false);

    EXPECT_EQ(game.Send(R"({"cmd":"key","key":"back"})")["ok"], true);
    EXPECT_EQ(current(), "");
    game.Send(R"({"cmd":"step","frames":20})");
    EXPECT_TRUE(game.Send(R"({"cmd":"find","name":"Pause"})")["objects"].empty());
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"ButtonPause"})")["ok"], true);
    game.Send(R"({"cmd":"step","frames":20})");
    EXPECT_EQ(current(), "Pause");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(FrameworkAutomation, DevelopmentAidsOnlyWithTheirOptions) {
    {
        GameProcess normal;
        normal.Send(R"({"cmd":"step","frames":2})");
        EXPECT_TRUE(normal.Send(R"({"cmd":"find","name":"DevelopmentOnly"})")["objects"].empty());
        EXPECT_FALSE(normal.Send(R"({"cmd":"prefs"})")["prefs"].contains("coins"));
        EXPECT_EQ(normal.Finish(), 0);
    }
    GameProcess dev({"--dev-ruby", "500"});
    dev.Send(R"({"cmd":"step","frames":2})");
    EXPECT_EQ(dev.Send(R"({"cmd":"find","name":"DevelopmentOnly"})")["objects"].size(), 1u);
    EXPECT_TRUE(dev.Send(R"({"cmd":"prefs"})")["prefs"].contains("coins"));
    EXPECT_EQ(dev.Finish(), 0);
}

}  // namespace
}  // namespace ww::test
