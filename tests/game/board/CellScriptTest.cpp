/*
 * Follows a single letter through the ways a cell can reveal it: the flight from the preview and
 * the hint in place. Both change the label's parent, position and scale over time, so the tests
 * step into the middle of a motion and past its end and compare with values noted at rest. The
 * later tests remove the cell, the fly layer or the preview to see what the remaining parts do.
 */
#include "game/board/CellScript.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BoardTestKit.h"

namespace ww::game {
namespace {

using namespace testkit;

class CellScriptTest : public BoardFixture {
  protected:
    // Uses the second cell, whose letter is "B", so a cell showing the wrong letter of the answer
    // would be noticed. The resting scale is noted before any animation can change it.
    CellScriptTest() {
        BuildScene();
        line = &MakeLine("AB", 100);
        cell = line->cells[1];
        label = &cell->letterText->gameObject();
        rest = label->localScale;
    }
    Color Background() { return cell->gameObject().GetComponent<Image>()->color; }

    LineWordScript* line = nullptr;
    CellScript* cell = nullptr;
    GameObject* label = nullptr;
    Vec3 rest;
};

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CellScriptTest, ALetterFliesFromThePreviewAlongACurveToItsCell) {
    const Vec3 begin = preview->gameObject().position();
    const Vec3 end = cell->gameObject().position();
    cell->Animate();
    EXPECT_EQ(label->parent(), fly);
    EXPECT_EQ(cell->letterText->text, "B");
    ExpectNear(label->position(), begin);
    ExpectNear(label->localScale, PREVIEW_LABEL_SCALE);  // the layer is scaled like the board
    ExpectNear(cell->originLetterScale, rest);
    EXPECT_EQ(Background(), EMPTY_CELL);

    Step(0.1f);
    // The curve bows to the right of the direction of flight.
    Vec3 d = end - begin, p = label->position() - begin;
    // The cross product is negative when the letter is to the right of the straight path: for d =
    // (0, 1) and p = (0.1, 0.5) it is 0 * 0.5 - 1 * 0.1 = -0.1.
    EXPECT_LT(d.x * p.y - d.y * p.x, 0);
    EXPECT_EQ(Background(), EMPTY_CELL);

    Step(0.11f);
    EXPECT_EQ(label->parent(), &cell->gameObject());
    ExpectNear(label->position(), end, 1e-3f);
    EXPECT_EQ(Background(), SHOWN_CELL);

    // Lands at the resting scale, pops to 130 % and settles back.
    float top = 0;
    // The peak may fall on any frame, so each of the 30 frames, half a second in all, is sampled.
    for (int f = 0; f < 30; ++f) {
        Frames(1);
        top = std::max(top, label->localScale.x);
    }
    EXPECT_NEAR(top, rest.x * 1.3f, 1e-4f);
    ExpectNear(label->localScale, rest);
    // Tweens on the preview are subtracted because they are its own; none may be left from the
    // flight or the pop.
    EXPECT_EQ(engine().tweens().size() - engine().tweens().CountFor(preview->gameObject()), 0u);
}

TEST_F(CellScriptTest, AHintShowsTheLetterInPlaceWithAPop) {
    const Vec3 where = label->position();
    cell->ShowHint();
    EXPECT_TRUE(cell->isShown);
    EXPECT_EQ(cell->letterText->text, "B");
    EXPECT_EQ(label->parent(), &cell->gameObject());
    EXPECT_EQ(Background(), SHOWN_CELL);
    Step(0.15f);
    EXPECT_NEAR(label->localScale.x, rest.x * 1.3f, rest.x * 0.02f);
    Step(0.17f);
    ExpectNear(label->localScale, rest);
    ExpectNear(label->position(), where);
    EXPECT_EQ(fly->childCount(), 0u);
}

TEST_F(CellScriptTest, AnAnimationStartedMidPopSettlesAtTheScaleOfThatMoment) {
    cell->ShowHint();
    Step(0.1f);
    const Vec3 midPop = label->localScale;
    ASSERT_GT(midPop.x, rest.x * 1.1f);
    cell->Animate();
    // Animate takes the scale it finds as the one to return to, not the scale at rest, so the
    // letter stays enlarged.
    ExpectNear(cell->originLetterScale, midPop);
    Step(1);
    ExpectNear(label->localScale, midPop);
}

TEST_F(CellScriptTest, AFlightOutlivesItsCellAndACellOutlivesItsFlight) {
    cell->Animate();
    Step(0.1f);
    // The letter hangs under the fly layer at this moment, so destroying the line does not take it
    // along.
    line->gameObject().Destroy();
    Step(1);
    ASSERT_EQ(fly->childCount(), 1u);  // never called back into the destroyed cell
    EXPECT_EQ(engine().tweens().CountFor(fly->child(0)), 0);

    BuildScene();
    auto& other = *MakeLine("AB").cells[0];
    other.Animate();
    // Here the letter in flight goes with its layer, and the cell's reference to it turns false.
    fly->Destroy();
    Step(1);
    EXPECT_FALSE(other.letterText);
    other.ShowHint();  // a cell without its label keeps working
    other.Animate();
    other.ShowText();
    EXPECT_TRUE(other.isShown);
}

TEST_F(CellScriptTest, WithoutAPreviewTheLetterPopsUpInItsCell) {
    preview->gameObject().Destroy();
    Frames(1);
    const Vec3 where = label->position();
    cell->Animate();
    ExpectNear(label->position(), where);
    Step(1);
    EXPECT_EQ(label->parent(), &cell->gameObject());
    ExpectNear(label->localScale, rest);
}

}  // namespace
}  // namespace ww::game
