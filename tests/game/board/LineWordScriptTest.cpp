/*
 * Lines of letter cells are built from an answer and checked for layout, for what progress strings
 * and hints reveal, and for the timing of the answer's letters flying in. The fixture supplies the
 * scene, the `fly` layer that holds labels in flight, and the means to advance time. Progress is
 * one character per cell from left to right, whatever the reading direction. A flight is followed
 * by watching a label change parent from its cell to the layer and back, and then run out of
 * tweens.
 */
#include "game/board/LineWordScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTestKit.h"

namespace ww::game {
namespace {

using namespace testkit;

class LineWordScriptTest : public BoardFixture {
  protected:
    // The order is that of the cells, left to right, also for a right-to-left line. Expected
    // values in the tests are written the same way.
    static std::vector<bool> Shown(const LineWordScript& line) {
        std::vector<bool> shown;
        for (auto* cell : line.cells)
            shown.push_back(cell->isShown);
        return shown;
    }
    // The label is an object of its own beside the cell. It is what gets scaled, and what leaves
    // for the layer while the cell stays in place.
    static GameObject& LabelOf(const CellScript& cell) { return cell.letterText->gameObject(); }
};

TEST_F(LineWordScriptTest, CellsStandLeftToRightWithGapsAndScaledLabels) {
    for (float c : {80.f, 100.f, 37.5f}) {
        for (const std::string answer : {"A", "ABCD"}) {
            SCOPED_TRACE(answer + " " + std::to_string(c));
            auto& line = MakeLine(answer, c);
            const float n = float(answer.size());
            // There is a gap of 8% of the cell side between neighbours and none at the ends:
            // "ABCD" at 100 gives 4 * 100 + 3 * 8 = 424, and a single letter is just one cell
            // wide.
            EXPECT_FLOAT_EQ(line.lineWidth, n * c + (n - 1) * 0.08f * c);
            EXPECT_EQ(line.gameObject().size, (Vec2{line.lineWidth, c}));
            EXPECT_EQ(line.numLetters, int(answer.size()));
            ASSERT_EQ(line.cells.size(), answer.size());
            for (size_t i = 0; i < answer.size(); ++i) {
                const CellScript& cell = *line.cells[i];
                const GameObject& o = cell.gameObject();
                EXPECT_EQ(cell.letter, std::string(1, answer[i]));
                EXPECT_FALSE(cell.isShown);
                EXPECT_EQ(cell.letterText->text, "");
                EXPECT_EQ(o.parent(), &line.gameObject());
                // Positions are cell centres measured from the line's left edge. At 100 they are
                // 50, 158, 266 and 374, so the last cell ends at 424, the line's width.
                EXPECT_NEAR(o.localPosition.x, c * 0.5f + 1.08f * c * float(i), 1e-4f);
                EXPECT_FLOAT_EQ(o.localPosition.y, c * 0.5f);
                EXPECT_EQ(o.size, (Vec2{c, c}));
                // Letters follow the cell through the scale and not through the font size: a cell
                // of 100 scales its label by 1.25 while the font size stays 60.
                EXPECT_EQ(LabelOf(cell).localScale, (Vec3{c / 80, c / 80, c / 80}));
                EXPECT_EQ(cell.letterText->fontSize, 60);
            }
            // The last cell's right edge is the line's.
            EXPECT_NEAR(line.cells.back()->gameObject().localPosition.x + c * 0.5f, line.lineWidth,
                        1e-3f);
        }
    }
}

TEST_F(LineWordScriptTest, AnUnusableCellFontSizeKeepsTheTemplates) {
    for (int size : {0, -3, 4000}) {
        SCOPED_TRACE(size);
        // The scene is built anew for each size, as the setting is part of the scene and not an
        // argument of the line.
        BuildScene({.fontSizeInCell = size});
        EXPECT_EQ(MakeLine("AB").cells[0]->letterText->fontSize, TEMPLATE_FONT);
    }
}

TEST_F(LineWordScriptTest, ProgressRevealsMarkedLettersAtOnceAndNeverHidesOne) {
    struct Case {
        std::string progress;
        std::vector<bool> shown;
        bool solved;
    };
    // Only '1' reveals a letter. Another character such as 'x' leaves its cell hidden, and a
    // string shorter than the answer leaves the remaining cells hidden and the line unsolved.
    for (const auto& c : std::vector<Case>{{"1010", {true, false, true, false}, false},
                                           {"1111", {true, true, true, true}, true},
                                           {"0000", {false, false, false, false}, false},
                                           {"1x11", {true, false, true, true}, false},
                                           {"11", {true, true, false, false}, false}}) {
        SCOPED_TRACE(c.progress);
        auto& line = MakeLine("WORD");
        line.SetProgress(c.progress);
        EXPECT_EQ(Shown(line), c.shown);
        EXPECT_EQ(line.isShown, c.solved);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(line.cells[i]->letterText->text, c.shown[i] ? std::string(1, "WORD"[i]) : "");
        // The line writes one mark per cell even after reading a shorter string, so "11" comes
        // back with four characters.
        EXPECT_EQ(line.GetProgress().size(), 4u);
        EXPECT_EQ(engine().tweens().size(), 0u);  // no animation
    }

    auto& line = MakeLine("WORD");
    line.SetProgress("1111");
    // Applied as a plain copy, this string would hide three letters that are already visible.
    line.SetProgress("0100");
    EXPECT_EQ(Shown(line), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(line.isShown);  // the string, not the cells, decides
}

TEST_F(LineWordScriptTest, AHintRevealsTheNextLetterInReadingOrder) {
    struct Case {
        const char* name;
        bool rtl;
        std::string answer, before;
        std::vector<bool> after;
        bool solved;
    };
    // A right-to-left line is read from its last cell, so the first hint on "0000" opens cell 3,
    // and on "1101" the next hidden letter is cell 2. The outcome is solved when no cell is left
    // hidden, whichever one was opened last.
    for (const auto& c : std::vector<Case>{
             {"ltr first", false, "WORD", "0000", {true, false, false, false}, false},
             {"ltr last", false, "WORD", "1110", {true, true, true, true}, true},
             // Revealed out of reading order (gifts, saved progress): still solved once full.
             {"ltr last revealed first", false, "WORD", "0111", {true, true, true, true}, true},
             {"rtl first", true, "WORD", "0000", {false, false, false, true}, false},
             {"rtl gap", true, "WORD", "1101", {true, true, true, true}, true},
             {"rtl last", true, "WORD", "0111", {true, true, true, true}, true},
             {"one letter", false, "A", "0", {true}, true},
             {"one letter rtl", true, "A", "0", {true}, true},
         }) {
        SCOPED_TRACE(c.name);
        auto& line = MakeLine(c.answer, 80, c.rtl);
        line.SetProgress(c.before);
        EXPECT_TRUE(line.ShowHint());
        EXPECT_EQ(Shown(line), c.after);
        EXPECT_EQ(line.isShown, c.solved);
        EXPECT_EQ(fly->childCount(), 0u);  // shown in place
    }

    // Nothing left to reveal: the hint says so and the line counts as solved.
    auto& line = MakeLine("WORD", 80, true);
    line.SetProgress("1101");
    EXPECT_TRUE(line.ShowHint());
    // With every letter visible there is nothing to open, so the call returns false. The string
    // "1101" left exactly one letter for the call before it.
    EXPECT_FALSE(line.ShowHint());
    EXPECT_TRUE(line.isShown);
    EXPECT_EQ(line.GetProgress(), "1111");
}

TEST_F(LineWordScriptTest, AnAnswerCountsAsShownAtOnceAndFliesInLetterByLetter) {
    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        BuildScene();
        auto& line = MakeLine("WORDS", 80, rtl);
        line.cells[1]->ShowHint();  // hinted letters fly as well
        // A second is given for the hint's own animation to finish, so that tweens counted on this
        // label later belong to the flight.
        Step(1);
        const size_t n = line.cells.size();
        // These are the times at which each label leaves its cell, returns to it, and has no tween
        // left. The value -1 means it has not happened yet.
        std::vector<float> left(n, -1), landed(n, -1), settled(n, -1);
        // Each time is written once, at the first sample that sees the change. A label can count
        // as landed only after it was seen away, so one that has not started yet is not taken for
        // one that has arrived.
        auto sample = [&](float t) {
            for (size_t i = 0; i < n; ++i) {
                GameObject& label = LabelOf(*line.cells[i]);
                bool away = label.parent() == fly;
                if (away && left[i] < 0) left[i] = t;
                if (!away && left[i] >= 0 && landed[i] < 0) landed[i] = t;
                if (landed[i] >= 0 && settled[i] < 0 && engine().tweens().CountFor(label) == 0)
                    settled[i] = t;
            }
        };

        line.ShowAnswer();
        // The line is solved and its progress complete before a single frame has passed, so
        // progress saved during the animation loses nothing.
        EXPECT_TRUE(line.isShown);
        EXPECT_EQ(line.GetProgress(), "11111");
        // A sample at time zero catches a letter that leaves within the call itself.
        sample(0);
        const float frame = 1 / 60.f;
        // Ninety frames are 1.5 s, well past the 0.9 s at which the last of five letters settles.
        for (int f = 1; f <= 90; ++f) {
            Frames(1);
            sample(float(f) * frame);
        }

        for (size_t k = 0; k < n; ++k) {
            // Here k is the place in flying order and i the cell: right to left, k = 0 is cell 4.
            size_t i = rtl ? n - 1 - k : k;
            SCOPED_TRACE(i);
            // Letters start 0.1 s apart, fly for 0.2 s and settle for 0.3 s. Times are seen only
            // at frame ends, so each may be off by up to one and a half frames.
            EXPECT_NEAR(left[i], 0.1f * float(k), 1.5f * frame);
            EXPECT_NEAR(landed[i] - left[i], 0.2f, 1.5f * frame);
            EXPECT_NEAR(settled[i] - landed[i], 0.3f, 1.5f * frame);
            EXPECT_EQ(line.cells[i]->letterText->text, std::string(1, "WORDS"[i]));
        }
        size_t lastCell = rtl ? 0 : n - 1;
        // The fifth letter starts at 0.4 s, lands at 0.6 s and is at rest at 0.9 s.
        EXPECT_NEAR(landed[lastCell], 0.6f, 1.5f * frame);
        EXPECT_NEAR(settled[lastCell], 0.9f, 1.5f * frame);
    }
}

TEST_F(LineWordScriptTest, LettersNotYetFlownStayPutWhenTheLineGoes) {
    auto& line = MakeLine("WORDS");
    line.ShowAnswer();
    // Letters start at 0, 0.1 and 0.2 s and fly for 0.2 s. At 0.15 s the first two are therefore
    // under way, none has landed and three have not started.
    Step(0.15f);  // two letters in the air
    line.gameObject().Destroy();
    // This is long enough for the other three to have flown if their starts had outlived the line.
    Step(1);
    EXPECT_EQ(fly->childCount(), 2u);  // the flying labels belong to the layer now
    EXPECT_EQ(engine().tweens().size(), 0u);
}

}  // namespace
}  // namespace ww::game
