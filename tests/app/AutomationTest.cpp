/*
 * Talks to a running game one JSON command at a time through GameProcess and checks the replies.
 * Send passes a line and gives back the parsed answer, and Finish ends the run with a result that
 * must be 0. The tests send step commands before they look at what a click or a scene change led
 * to, since those effects are expected only after some frames.
 */
#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

TEST(Automation, AnswersEveryLineAndSurvivesBadOnes) {
    GameProcess game;
    json a = game.Send(R"({"cmd":"step","frames":60})");
    // Looking up a name in a JSON string or array throws, so the shape is asserted before the
    // fields are read.
    ASSERT_TRUE(a.is_object());
    EXPECT_EQ(a["ok"], true);
    EXPECT_EQ(a["frame"], 60);
    EXPECT_EQ(a["scene"], 0);

    // The rows go from broken JSON to well-formed commands with unusable values. The large numbers
    // are picked for what 32-bit narrowing would make of them: 4294967297 would become 1,
    // 4294967299 would become scene 3, and -4294967295 would become 1.
    for (const char* bad :
         {"not json", "[1,2]", R"({"cmd":"nope"})", R"({"cmd":"click","name":"Missing"})",
          R"({"cmd":"step","frames":"many"})", R"({"cmd":"step","frames":-3})",
          R"({"cmd":"pointer","action":"down","x":1})", R"({"cmd":"key","key":"F1"})",
          R"({"cmd":"drag","points":[[1]]})", R"({"cmd":"scene","index":99})", R"({"nocmd":1})",
          // Numbers past 32 bits are refused, never narrowed into a valid value.
          R"({"cmd":"step","frames":4294967297})", R"({"cmd":"scene","index":4294967299})",
          R"({"cmd":"click","name":"ButtonPlay","index":18446744073709551615})",
          R"({"cmd":"step","frames":-4294967295})"}) {
        SCOPED_TRACE(bad);
        json r = game.Send(bad);
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["ok"], false);
        EXPECT_TRUE(r["error"].is_string());
        // Still the 60 reached by the first step: a refused command must not run a frame.
        EXPECT_EQ(r["frame"], 60);
    }

    json state = game.Send(R"({"cmd":"state"})");
    EXPECT_EQ(state["ok"], true);
    EXPECT_TRUE(state["tree"].is_array());
    bool hasPlay = false;
    for (auto& o : state["tree"])
        hasPlay = hasPlay || o["name"] == "ButtonPlay";
    EXPECT_TRUE(hasPlay);

    json found = game.Send(R"({"cmd":"find","name":"ButtonPlay"})");
    // Asserted because the next line reads element 0.
    ASSERT_EQ(found["objects"].size(), 1u);
    EXPECT_EQ(found["objects"][0]["rect"].size(), 4u);

    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"ButtonPlay"})")["ok"], true);
    // The click is only acknowledged above; the scene is compared after 30 frames have given the
    // change time to happen.
    json after = game.Send(R"({"cmd":"step","frames":30})");
    EXPECT_NE(after["scene"], 0);

    EXPECT_EQ(game.Send(R"({"cmd":"scene","index":0})")["scene"], 0);
    EXPECT_EQ(game.Send(R"({"cmd":"clock","set":1000})")["clock"], 1000.0);
    // Continues from the 1000 set just before, so the two commands must add up to exactly 1005.
    EXPECT_EQ(game.Send(R"({"cmd":"clock","advance":5})")["clock"], 1005.0);
    EXPECT_TRUE(game.Send(R"({"cmd":"sounds"})")["sounds"].is_array());
    EXPECT_TRUE(game.Send(R"({"cmd":"links"})")["links"].is_array());
    EXPECT_TRUE(game.Send(R"({"cmd":"notifications"})")["notifications"].is_array());
    EXPECT_TRUE(game.Send(R"({"cmd":"prefs"})")["prefs"].is_object());
    EXPECT_EQ(game.Send(R"({"cmd":"pause"})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"cmd":"resume"})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(game.Finish(), 0);
}

// The log starts at the first "sounds": the menu music and everything before it are gone,
// so a run that never asks holds nothing; from then on each call takes what came since.
TEST(Automation, KeepsSoundsOnlyFromTheFirstSoundsCommandOn) {
    GameProcess game;
    game.Send(R"({"cmd":"step","frames":60})");
    EXPECT_EQ(game.Send(R"({"cmd":"sounds"})")["sounds"], json::array());
    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonPlay"})")["ok"], true);
    game.Send(R"({"cmd":"step","frames":30})");
    json sounds = game.Send(R"({"cmd":"sounds"})")["sounds"];
    bool button = false;
    for (const json& s : sounds)
        button = button || s["kind"] == "effect";
    EXPECT_TRUE(button) << sounds.dump();
    // The call above took the log and no frame has run since, so nothing may be left.
    EXPECT_EQ(game.Send(R"({"cmd":"sounds"})")["sounds"], json::array());
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Automation, EndOfInputQuitsCleanly) {
    GameProcess game;
    EXPECT_EQ(game.Send(R"({"cmd":"step"})")["ok"], true);
    // No quit command was sent, yet the result must be 0 as it is after one.
    EXPECT_EQ(game.Finish(), 0);
}

// The wheel orders a run of shuffles gives on the first level, through the real game.
json ShuffledOrders(const std::string& seed) {
    GameProcess game({"--seed", seed});
    game.Send(R"({"cmd":"scene","index":3})");
    game.Send(R"({"cmd":"step","frames":40})");
    game.Send(R"({"cmd":"key","key":"back"})");  // close how-to-play
    json orders = json::array();
    for (int i = 0; i < 8; ++i) {
        // EXPECT, not ASSERT: a failing ASSERT returns without a value, which does not compile in
        // a function returning json.
        EXPECT_EQ(game.Send(R"({"cmd":"click","name":"ButtonShuffle"})")["ok"], true);
        orders.push_back(ComponentOf(game.Send(R"({"cmd":"state"})"), "PanScript")["indexes"]);
    }
    EXPECT_EQ(game.Finish(), 0);
    return orders;
}

TEST(Automation, TheSameSeedRepeatsTheShuffles) {
    json first = ShuffledOrders("7");
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(ShuffledOrders("7"), first);
    // Guards the equality above, which would also hold if the orders were missing or ignored the
    // seed.
    EXPECT_NE(ShuffledOrders("8"), first);
}

}  // namespace
}  // namespace ww::test
