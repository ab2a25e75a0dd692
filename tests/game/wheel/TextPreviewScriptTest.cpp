/*
 * Checks the bubble that spells the chosen letters: its text, width, visibility, outcome colours
 * and fade. Most tests build the scene without loading a level and put a known word straight into
 * the preview, so slot numbers index that word directly. The last test opens a level instead,
 * because it needs real slots to drag over and shows how a press resets a bubble that is fading.
 */
#include "game/wheel/TextPreviewScript.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/wheel/WheelTestScene.h"

namespace ww::game {
namespace {

class TextPreviewScriptTest : public testing::WheelFixture {
  protected:
    // Since no level is loaded, no shuffled order replaces the word: slot 0 is its first letter.
    void BuildWithWord(const std::string& word, bool rightToLeft = false) {
        Build({}, rightToLeft);
        preview().word = word;
    }
    float Alpha() { return content().GetComponent<engine::CanvasGroup>()->alpha; }
    engine::Color Background() {
        return preview().backgroundRT->GetComponent<engine::Image>()->color;
    }
};

TEST_F(TextPreviewScriptTest, SpellsTheChosenSlotsAndFitsTheBackground) {
    struct Case {
        bool rightToLeft;
        std::vector<int> chain;
        std::string text;
    };
    // In "TEA" the chain 2, 0, 1 picks A, T, E. Right to left, each new letter goes in front,
    // which gives "ETA".
    for (const Case& c : std::vector<Case>{{false, {2, 0, 1}, "ATE"},
                                           {true, {2, 0, 1}, "ETA"},
                                           {false, {1}, "E"},
                                           {false, {}, ""},
                                           {true, {}, ""}}) {
        SCOPED_TRACE(c.text + (c.rightToLeft ? " right to left" : ""));
        BuildWithWord("TEA", c.rightToLeft);
        // The width is a marker that SetIndexes() must overwrite, even for an empty chain; the
        // height must stay as it is.
        preview().backgroundRT->size = {999, 112};
        preview().SetIndexes(c.chain);
        EXPECT_EQ(preview().text->text, c.text);
        EXPECT_EQ(preview().GetText(), c.text);
        const float preferred = preview().text->preferredWidth();
        EXPECT_EQ(preferred > 0.f, !c.text.empty());
        // The bubble is 130 wider than its text, so an empty chain leaves a width of exactly 130.
        EXPECT_FLOAT_EQ(preview().backgroundRT->size.x, preferred + 130);
        EXPECT_EQ(preview().backgroundRT->size.y, 112);
    }
}

TEST_F(TextPreviewScriptTest, ShowsOnlyWithSomethingToShow) {
    BuildWithWord("TEA");
    // Asking for the bubble while no letter is chosen leaves it hidden; the same holds again after
    // ClearText() below.
    preview().SetActive(true);
    EXPECT_FALSE(content().activeSelf());
    preview().SetIndexes({0});
    preview().SetActive(true);
    EXPECT_TRUE(content().activeSelf());
    preview().SetActive(false);
    EXPECT_FALSE(content().activeSelf());
    preview().ClearText();
    preview().SetActive(true);
    EXPECT_FALSE(content().activeSelf());
}

TEST_F(TextPreviewScriptTest, OutcomeColoursGoOnTheBackground) {
    BuildWithWord("TEA");
    // Pairs each setter with the colour field it should apply. The fixture gives the five fields
    // different colours, so a mix-up shows.
    struct Case {
        void (TextPreviewScript::*set)();
        engine::Color TextPreviewScript::*color;
    };
    for (const Case& c : std::vector<Case>{
             {&TextPreviewScript::SetAnswerColor, &TextPreviewScript::answerColor},
             {&TextPreviewScript::SetExistColor, &TextPreviewScript::existColor},
             {&TextPreviewScript::SetWrongColor, &TextPreviewScript::wrongColor},
             {&TextPreviewScript::SetValidColor, &TextPreviewScript::validColor},
             {&TextPreviewScript::SetDefaultColor, &TextPreviewScript::defaultColor}}) {
        (preview().*c.set)();
        EXPECT_EQ(Background(), preview().*c.color);
    }
}

TEST_F(TextPreviewScriptTest, FadesOutInFourTenthsKeepingTheWordAndTheBubbleOn) {
    BuildWithWord("TEA");
    preview().SetIndexes({2, 0, 1});
    preview().SetActive(true);
    preview().SetWrongColor();
    preview().FadeOut();
    // Halfway through the fade of 0.4 seconds; the next step brings the total to 0.45, just past
    // its end.
    Step(0.2f);
    EXPECT_GT(Alpha(), 0.f);
    EXPECT_LT(Alpha(), 1.f);
    Step(0.25f);
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_TRUE(content().activeSelf());
    EXPECT_EQ(preview().GetText(), "ATE");
    EXPECT_EQ(Background(), preview().wrongColor);
}

TEST_F(TextPreviewScriptTest, PressDuringAFadeOutStopsItAtOnce) {
    Open("tea");
    // Replaces the shuffled word from loading, so that slots 0 and 1 spell "TE" whatever order was
    // drawn.
    preview().word = "TEA";
    DragSlots({0, 1});
    ASSERT_EQ(words, std::vector<std::string>{"TE"});
    preview().SetWrongColor();
    preview().FadeOut();
    // A quarter of the fade has run, so the press below lands while it is still going.
    Step(0.1f);
    ASSERT_LT(Alpha(), 1.f);

    // A press away from the letters: opaque, default colour, hidden until a letter is chosen.
    Down({20, 20});
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_EQ(Background(), preview().defaultColor);
    EXPECT_EQ(preview().GetText(), "");
    EXPECT_FALSE(content().activeSelf());
    // Long enough for the old fade to have finished; an alpha still at 1 shows that it was stopped
    // and not just reset.
    Step(0.5f);
    EXPECT_EQ(Alpha(), 1.f);
    // The bubble is switched before the letter is picked, so it shows from the next frame.
    Move(SlotScreen(2));
    EXPECT_FALSE(content().activeSelf());
    Move(SlotScreen(2));
    EXPECT_TRUE(content().activeSelf());
    EXPECT_EQ(preview().GetText(), "A");
}

}  // namespace
}  // namespace ww::game
