/*
 * Drags over the wheel and checks its feedback: a tick for each new letter, with a pitch that
 * tells its place in the word, and a colour and a dot on the chosen slots until release. The scene
 * is built with the feedback component in it, then the word is loaded, and the helpers turn
 * sounds, colours and dots into lists that can be compared.
 */
#include "game/wheel/WheelFeedbackScript.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "game/wheel/WheelTestScene.h"

namespace ww::game {
namespace {

using Chain = std::vector<int>;

const engine::Color PLAIN = engine::Color::Hex(0xFFFFFF);
const engine::Color CHOSEN = engine::Color::Hex(0x7A2A0E);

class WheelFeedbackScriptTest : public testing::WheelFixture {
  protected:
    // Uses Build and Load instead of Open because the feedback component has to join the scene
    // while it is being built.
    void OpenWithFeedback(const std::string& word) {
        Build([this](engine::GameObject& root) {
            auto& f = root.CreateChild("Feedback").AddComponent<WheelFeedbackScript>();
            f.selectionDot = [](engine::GameObject& o) { o.AddComponent<engine::Image>(); };
            f.letterColor = PLAIN;
            f.selectedLetterColor = CHOSEN;
            f.letterClip = "letter";
            // Letter 0 ticks at 1, letter 1 at 1.5 and letter 2 at 2, so a pitch reveals which
            // place was reported.
            f.letterPitch = [](int i) { return 1.f + 0.5f * float(i); };
            feedback = &f;
        });
        pan().Load(testing::Level(word));
        Frames(1);
        TakeSoundEvents();
    }
    std::vector<float> TickPitches() {
        // Taking the events empties the queue, so each call reports the ticks since the previous
        // one.
        std::vector<float> pitches;
        for (auto& e : TakeSoundEvents())
            if (e["clip"] == "letter") pitches.push_back(e["pitch"].get<float>());
        return pitches;
    }
    // Slots whose letter shows the chosen colour, and slots whose dot shows.
    Chain ColouredSlots() {
        // Labels go by letter and dots by slot, so the colour is looked up through indexes. The
        // result is in slot order, not drag order: dragging 2, 3, 0 gives {0, 2, 3}.
        Chain slots;
        for (int k = 0; k < pan().numLetters; ++k)
            if (pan().letterTexts[size_t(pan().indexes[size_t(k)])]->color == CHOSEN)
                slots.push_back(k);
        return slots;
    }
    Chain DottedSlots() {
        Chain slots;
        for (size_t k = 0; k < feedback->dots().size(); ++k)
            if (feedback->dots()[k]->activeSelf()) slots.push_back(int(k));
        return slots;
    }
    WheelFeedbackScript* feedback = nullptr;
};

TEST_F(WheelFeedbackScriptTest, EachNewLetterTicksHigherAndIsMarkedUntilRelease) {
    OpenWithFeedback("abcd");
    // Stays pressed, because the marks disappear on release.
    DragSlots({2, 3, 0}, false);
    EXPECT_EQ(TickPitches(), (std::vector<float>{1.f, 1.5f, 2.f}));
    EXPECT_EQ(ColouredSlots(), (Chain{0, 2, 3}));
    EXPECT_EQ(DottedSlots(), (Chain{0, 2, 3}));
    // Dots sit behind the letters, at their slots.
    ASSERT_EQ(feedback->dots().size(), 4u);
    for (int k = 0; k < 4; ++k) {
        auto& dot = *feedback->dots()[size_t(k)];
        EXPECT_EQ(dot.parent(), centrePoint);
        EXPECT_EQ(dot.localPosition, pan().letterLocalPositions[size_t(k)]);
        EXPECT_LT(dot.siblingIndex(),
                  pan().letterTexts[size_t(pan().indexes[size_t(k)])]->gameObject().siblingIndex());
    }

    // A take-back is silent; the next letter ticks at its place in the word.
    Move(SlotScreen(3));
    // Slot 3 came just before slot 0 in the drag, so returning to it removes slot 0 and leaves 2
    // and 3.
    EXPECT_TRUE(TickPitches().empty());
    EXPECT_EQ(ColouredSlots(), (Chain{2, 3}));
    // Slot 1 becomes the third letter again: index 2, pitch 1 + 0.5 * 2 = 2.
    Move(SlotScreen(1));
    EXPECT_EQ(TickPitches(), std::vector<float>{2.f});

    Up(SlotScreen(1));
    EXPECT_TRUE(ColouredSlots().empty());
    EXPECT_TRUE(DottedSlots().empty());
    // A new press starts a new word, so the pitch is back at that of index 0.
    Down(SlotScreen(1));
    EXPECT_EQ(TickPitches(), std::vector<float>{1.f});
}

}  // namespace
}  // namespace ww::game
