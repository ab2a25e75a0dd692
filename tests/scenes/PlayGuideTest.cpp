// The gameplay screen's guidance, through the automation protocol: the first level's hand
// drags over the first answer until the player touches the wheel, and a level left without a
// found word nudges the shuffle button at 20 s and the hint button at 40 s (a still arrow with
// reduced motion).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Player.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

json Guide(GameProcess& game) {
    return ComponentOf(game.Send(R"({"cmd":"state"})"), "PlayGuideScript");
}
json Find(GameProcess& game, const std::string& name) {
    json found = game.SendJson({{"cmd", "find"}, {"name", name}})["objects"];
    return found.empty() ? json() : found[0];
}

TEST(PlayGuide, TheFirstLevelsHandShowsTheDragUntilTheFirstTouch) {
    GameProcess game;
    Player player(game);
    game.Send(R"({"cmd":"scene","index":3})");
    player.StepFrames(40);
    ASSERT_EQ(player.DialogInFront(), "HowtoPlay");
    EXPECT_EQ(Find(game, "GuideHand")["active"], false) << "never over the card";
    game.Send(R"({"cmd":"key","key":"back"})");
    player.StepFrames(50);
    EXPECT_EQ(Guide(game)["handShown"], true);
    const json first = Find(game, "GuideHand");
    EXPECT_EQ(first["active"], true);
    player.StepFrames(25);
    const json later = Find(game, "GuideHand");
    EXPECT_NE(first["rect"], later["rect"]) << "it moves from letter to letter";

    // The hand stands on the wheel's letters: the first answer's first letter is one of them.
    const auto letters = player.Letters();
    bool onALetter = false;
    for (int frames = 0; frames < 150 && !onALetter; frames += 5) {
        const json r = Find(game, "GuideHand")["rect"];
        const double cx = double(r[0]) + double(r[2]) / 2, cy = double(r[1]) + double(r[3]) / 2;
        for (const auto& [c, p] : letters)
            onALetter = onALetter || (std::abs(p[0] - cx) < 2 && std::abs(p[1] - cy) < 2);
        player.StepFrames(5);
    }
    EXPECT_TRUE(onALetter);

    player.Spell("CAT");
    player.StepFrames(5);
    EXPECT_EQ(Guide(game)["handShown"], false);
    EXPECT_EQ(Find(game, "GuideHand")["active"], false);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(PlayGuide, ALevelWithoutAFoundWordNudgesShuffleThenHintOnce) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "motion");
        GameProcess game;
        Player player(game);
        if (reduced) {
            player.StepFrames(30);
            game.Send(R"({"cmd":"click","name":"ButtonSettings"})");
            player.StepFrames(30);
            game.Send(R"({"cmd":"click","name":"ToggleReducedMotion"})");
            game.Send(R"({"cmd":"key","key":"back"})");
            player.StepFrames(30);
        }
        game.Send(R"({"cmd":"scene","index":3})");
        player.StepFrames(60);
        game.Send(R"({"cmd":"key","key":"back"})");  // how-to-play
        player.StepFrames(10);
        player.Spell("CAT");  // a found word starts the wait again
        player.StepFrames(19 * 60);
        EXPECT_EQ(Guide(game)["shuffleNudged"], false);
        player.StepFrames(2 * 60);
        json guide = Guide(game);
        EXPECT_EQ(guide["shuffleNudged"], true);
        EXPECT_EQ(guide["hintNudged"], false);
        EXPECT_EQ(guide["pulsing"], !reduced) << "a pulse, or with reduced motion none";
        EXPECT_EQ(Find(game, "ButtonShuffle/NudgeArrow")["active"], reduced);
        player.StepFrames(20 * 60);
        guide = Guide(game);
        EXPECT_EQ(guide["hintNudged"], true);
        EXPECT_EQ(Find(game, "ButtonHint/NudgeArrow")["active"], reduced);
        EXPECT_EQ(Find(game, "ButtonShuffle/NudgeArrow")["active"], false);
        // Once per level: a long wait after that brings nothing more.
        player.StepFrames(60 * 60);
        EXPECT_EQ(Guide(game)["pulsing"], false);
        EXPECT_EQ(game.Finish(), 0);
    }
}

}  // namespace
}  // namespace ww::test
