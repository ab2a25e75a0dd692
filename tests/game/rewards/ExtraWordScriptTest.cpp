/*
 * Checks what happens when a player finds an extra word, from the saved list and the progress
 * counters to the label that flies to the button. ProcessWorld stores a new word and counts it at
 * once, and then starts the flight; lights and fading follow on landing, so the tests step time
 * forward between checks. A word already found in the level brings up a message instead. The word
 * lists are kept per level, the counters are shared.
 */
#include "game/rewards/ExtraWordScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExtraWordTestScene.h"
#include "engine/Log.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"

namespace ww::game {
namespace {

using namespace testkit;
using storage::Prefs;
using Strings = std::vector<std::string>;

// Allows for rounding where positions and rotation come out of an animation.
constexpr float TOLERANCE = 1e-3f;

class ExtraWordScriptTest : public ExtraWordFixture {};

TEST_F(ExtraWordScriptTest, ANewWordIsSavedAtOnceAndFliesFromThePreviewToTheButton) {
    BuildScene();
    // Taken before the word is processed, as the two ends the flight has to join.
    Vec3 begin = engine().Find("Preview")->position();
    Vec3 end = engine().Find("ButtonExtraWord")->position();

    counter->ProcessWorld("TEA");
    // Saved before the flight lands, so leaving now loses nothing.
    EXPECT_EQ(Prefs::GetExtraWords(0, 0, 0), Strings{"TEA"});
    EXPECT_EQ(counter->extraWords, Strings{"TEA"});
    EXPECT_EQ(Prefs::extraProgress(), 1);
    EXPECT_EQ(Prefs::totalExtraAdded(), 1);

    auto words = FlyingWords();
    ASSERT_EQ(words.size(), 1u);
    Text& label = *words[0];
    EXPECT_EQ(label.text, "TEA");
    // flyText refers to the label of the latest flight.
    EXPECT_EQ(counter->flyText.get(), &label);
    EXPECT_FLOAT_EQ(label.fontSize, counter->flyFontSize);
    EXPECT_EQ(label.gameObject().localScale, PREVIEW_LABEL_SCALE);
    Vec3 start = label.gameObject().position();
    EXPECT_NEAR(start.x, begin.x, TOLERANCE);
    EXPECT_NEAR(start.y, begin.y, TOLERANCE);

    // Half way it bends to the left of the direction of travel (a positive cross product).
    Frames(9);
    Vec3 mid = label.gameObject().position();
    Vec3 d = end - begin;
    // The z part of the cross product of the whole way and the way so far. On a straight line it
    // would be 0; above 0 the label is to the left.
    float side = d.x * (mid.y - begin.y) - d.y * (mid.x - begin.x);
    EXPECT_GT(side, 0);
    EXPECT_FALSE(Light().activeSelf());

    Step(0.25f);
    EXPECT_NEAR(label.gameObject().position().x, end.x, TOLERANCE);
    EXPECT_NEAR(label.gameObject().position().y, end.y, TOLERANCE);
    // Landed with the bonus not yet full: the landing light turns once, the label fades.
    EXPECT_TRUE(Light().activeSelf());
    EXPECT_FALSE(OpenLight().activeSelf());
    EXPECT_LT(label.color.a, 1);

    Step(0.5f);
    EXPECT_FALSE(Light().activeSelf());
    EXPECT_NEAR(Light().localRotation, ExtraWordScript::LIGHT_TURN, TOLERANCE);
    EXPECT_TRUE(FlyingWords().empty());
}

// The word counts first and the light is judged on landing: 3 of 5 becomes 4, so only the landing
// light turns, while 4 of 5 becomes 5 and the claim light comes on instead. At 5 of 5 it is on
// from the start.
TEST_F(ExtraWordScriptTest, TheClaimLightFollowsTheProgressWhenTheWordLands) {
    struct Case {
        int progress, target;
        bool lightBefore, lightAfter, landingLight;
    };
    for (const auto& c : std::vector<Case>{{3, 5, false, false, true},
                                           {4, 5, false, true, false},
                                           {5, 5, true, true, false},
                                           {9, 10, false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.progress) + "/" + std::to_string(c.target));
        SetCounters(c.progress, c.target, c.progress);
        BuildScene();
        EXPECT_EQ(OpenLight().activeSelf(), c.lightBefore);

        counter->ProcessWorld("TEA");
        EXPECT_EQ(Prefs::extraProgress(), c.progress + 1);  // never capped at the target
        Frames(1);
        EXPECT_EQ(OpenLight().activeSelf(), c.lightBefore);  // not until the word lands
        Step(0.35f);
        EXPECT_EQ(OpenLight().activeSelf(), c.lightAfter);
        EXPECT_EQ(Light().activeSelf(), c.landingLight);
        // Otherwise TEA would count as already found in the next case, and nothing would fly.
        storage::CSecurePrefs::DeleteKey("extra_words_0_0_0");
    }
}

TEST_F(ExtraWordScriptTest, AWordCountsOncePerLevel) {
    Prefs::SetExtraWords(0, 0, 0, Strings{"TEA"});
    Prefs::SetExtraWords(0, 0, 1, Strings{"EAT"});
    // Chosen before the scene is built, so that the counter loads the list of this level.
    SelectLevel(1);
    BuildScene();
    EXPECT_EQ(counter->board.level, 1);
    EXPECT_EQ(counter->extraWords, Strings{"EAT"});

    counter->ProcessWorld("EAT");  // already found here
    counter->ProcessWorld("TEA");  // found in another level only
    counter->ProcessWorld("tea");  // spelled differently: another word
    EXPECT_EQ(Prefs::GetExtraWords(0, 0, 1), (Strings{"EAT", "TEA", "tea"}));
    EXPECT_EQ(Prefs::GetExtraWords(0, 0, 0), Strings{"TEA"});
    // Three calls but two new words. EAT was found before, so it adds nothing and brings up the
    // message checked below.
    EXPECT_EQ(Prefs::extraProgress(), 2);
    EXPECT_EQ(Prefs::totalExtraAdded(), 2);
    EXPECT_EQ(FlyingWords().size(), 2u);
    EXPECT_TRUE(counter->isMessageShowing);
}

TEST_F(ExtraWordScriptTest, AFoundWordShowsTheMessageOnceUntilItHasFaded) {
    Prefs::SetExtraWords(0, 0, 0, Strings{"TEA"});
    BuildScene();
    EXPECT_FALSE(Message().activeSelf());

    counter->ProcessWorld("TEA");
    EXPECT_TRUE(Message().activeSelf());
    EXPECT_FLOAT_EQ(MessageAlpha(), 0);
    EXPECT_TRUE(FlyingWords().empty());
    EXPECT_EQ(Prefs::extraProgress(), 0);

    Frames(5);
    counter->ProcessWorld("TEA");  // while it shows: nothing more
    // One tween, so the second find did not start another fade on top of the first.
    EXPECT_EQ(engine().tweens().CountFor(counter->gameObject()), 1);
    // A new word while the message shows is still counted and flies.
    counter->ProcessWorld("ATE");
    EXPECT_EQ(Prefs::extraProgress(), 1);
    EXPECT_EQ(FlyingWords().size(), 1u);

    // Time is taken in steps through the fade in, the hold at full alpha and the fade out. The
    // flag has to stay set through the hold and clear at the end, as it decides whether the
    // message can come again.
    Step(0.35f);
    EXPECT_FLOAT_EQ(MessageAlpha(), 1);
    Step(0.3f);  // held half a second
    EXPECT_FLOAT_EQ(MessageAlpha(), 1);
    EXPECT_TRUE(counter->isMessageShowing);
    Step(0.5f);
    EXPECT_FLOAT_EQ(MessageAlpha(), 0);
    EXPECT_FALSE(counter->isMessageShowing);
    EXPECT_TRUE(Message().activeSelf());  // stays on, invisible

    // After the fade out the same word can bring up the message again.
    counter->ProcessWorld("TEA");
    EXPECT_TRUE(counter->isMessageShowing);
    Step(0.2f);
    EXPECT_GT(MessageAlpha(), 0);
}

TEST_F(ExtraWordScriptTest, EachFlightFadesItsOwnLabel) {
    BuildScene();
    counter->ProcessWorld("TEA");
    // Gives the first word a head start, so one flight lands while the other is still in the air.
    Frames(6);
    counter->ProcessWorld("ATE");
    auto words = FlyingWords();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(counter->flyText.get(), words[1]);

    Step(0.25f);  // the first has landed, the second not yet
    // By now flyText points to the second label. A landing that faded flyText would fade the wrong
    // word, so each flight has to keep hold of its own label.
    EXPECT_LT(words[0]->color.a, 1);
    EXPECT_FLOAT_EQ(words[1]->color.a, 1);
    Step(0.5f);
    EXPECT_TRUE(FlyingWords().empty());
}

TEST_F(ExtraWordScriptTest, TheLabelFadesWhileTheGameIsPaused) {
    BuildScene();
    counter->ProcessWorld("TEA");
    Step(0.35f);
    Text* label = FlyingWords().at(0);
    float alpha = label->color.a;
    // At time scale 0 scaled time stands still, so the fade has to run on unscaled time or the
    // word would hang on screen during a pause.
    engine().SetTimeScale(0);
    Frames(3);
    EXPECT_LT(label->color.a, alpha);
    engine().SetTimeScale(1);
}

TEST_F(ExtraWordScriptTest, ADamagedSavedListReadsAsEmptyAndCountingGoesOn) {
    engine::LogCapture log;
    // Set directly in the store, so the text does not have the form in which word lists are saved.
    services().prefs().SetString("extra_words_0_0_0", "garbage");
    BuildScene();
    EXPECT_TRUE(counter->extraWords.empty());
    EXPECT_TRUE(log.Contains("extra_words_0_0_0"));

    counter->ProcessWorld("TEA");
    // The next find writes a good list over the damaged entry.
    EXPECT_EQ(Prefs::GetExtraWords(0, 0, 0), Strings{"TEA"});
    EXPECT_EQ(Prefs::extraProgress(), 1);
}

}  // namespace
}  // namespace ww::game
