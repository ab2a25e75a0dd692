/*
 * Checks when the compliment banner accepts a request and which picture it shows. A request sets
 * the picture and starts the animator, and the banner is available again once the animator is back
 * in Idle, so the tests step past BANNER_SECONDS between requests.
 */
#include "game/board/ComplimentScript.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BoardTestKit.h"
#include "engine/Log.h"

namespace ww::game {
namespace {

using namespace testkit;

class ComplimentScriptTest : public BoardFixture {
  protected:
    ComplimentScriptTest() { BuildScene(); }
    std::string Shown() const { return compliment->sRenderer->text; }
    std::string State() const { return compliment->anim->CurrentStateName(); }
};

TEST_F(ComplimentScriptTest, TheBannerPlaysOnceAndDropsRequestsMeanwhile) {
    EXPECT_TRUE(compliment->IsAvailable2Show());
    compliment->Show(ComplimentScript::Type::Great);
    EXPECT_EQ(Shown(), "great");
    Frames(1);
    EXPECT_EQ(State(), "Show");
    EXPECT_FALSE(compliment->IsAvailable2Show());

    compliment->Show(ComplimentScript::Type::Awesome);
    compliment->ShowRandom();
    EXPECT_EQ(Shown(), "great");
    Step(BANNER_SECONDS + 0.05f);
    EXPECT_EQ(State(), "Idle");
    Step(BANNER_SECONDS);
    EXPECT_EQ(State(), "Idle");  // the dropped requests left no trigger behind

    compliment->Show(ComplimentScript::Type::Threehit);
    EXPECT_EQ(Shown(), "three");
}

TEST_F(ComplimentScriptTest, RandomComplimentsCoverEveryKind) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        compliment->ShowRandom();
        seen.insert(Shown());
        // Without this wait the next request would be dropped and the same picture counted again.
        // If the seven kinds are equally likely, 200 draws miss a given one with a chance of
        // (6/7)^200, practically zero.
        Step(BANNER_SECONDS + 0.05f);
    }
    EXPECT_EQ(seen.size(), size_t(ComplimentScript::TYPE_COUNT));
}

TEST_F(ComplimentScriptTest, AMissingPictureOrAnimatorIsHarmless) {
    // Leaves kinds 0 to 2, so Awesome, kind 6, has no picture: it is logged and the animation does
    // not start.
    compliment->sprites.resize(3);
    engine::LogCapture log;
    compliment->Show(ComplimentScript::Type::Awesome);
    EXPECT_TRUE(log.Contains("no banner for kind 6"));
    Frames(1);
    EXPECT_EQ(State(), "Idle");

    compliment->sprites.clear();
    compliment->ShowRandom();  // plays without a picture
    Frames(1);
    EXPECT_EQ(State(), "Show");

    compliment->anim = nullptr;
    EXPECT_FALSE(compliment->IsAvailable2Show());
    compliment->ShowRandom();
}

}  // namespace
}  // namespace ww::game
