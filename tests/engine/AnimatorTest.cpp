/*
 * Builds a small state machine on a scene object and walks it from Idle through Show and Visible
 * to Gone, checking the state name and the animated values on the way. Triggers and booleans are
 * set between frames and take effect when the next frame runs.
 */
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "support/EngineFixture.h"

namespace ww::engine {
namespace {

using AnimatorTest = test::EngineFixture;

TEST_F(AnimatorTest, TriggersBooleansAndClipEndsMoveTheState) {
    Animator* anim = nullptr;
    GameObject* panel = nullptr;
    LoadScene([&](Scene& s) {
        auto& o = s.CreateObject("Dialog");
        panel = &o.CreateChild("Panel");
        anim = &o.AddComponent<Animator>();
        // Both curves run for the clip's 0.25 seconds; the empty path aims at the Animator's own
        // object, "Panel" at its child.
        AnimationClip show{
            "show",
            0.25f,
            false,
            {{"Panel", AnimatedProperty::Scale, AnimationCurve::Line(0.5f, 1, 0.25f)},
             {"", AnimatedProperty::Opacity, AnimationCurve::Line(0, 1, 0.25f)}}};
        anim->AddState("Idle").AddState("Show", show).AddState("Visible").AddState("Gone");
        anim->AddTriggerTransition("Idle", "show", "Show");
        anim->AddExitTransition("Show", "Visible");
        anim->AddBoolTransition("*", "gone", true, "Gone");
    });
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    anim->SetTrigger("show");
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Show");
    EXPECT_LT(panel->localScale.x, 0.6f);
    // 0.3 seconds outlasts the clip, so the exit transition fires and the curves must rest on
    // their end values.
    Step(0.3f);
    EXPECT_EQ(anim->CurrentStateName(), "Visible");
    EXPECT_FLOAT_EQ(panel->localScale.x, 1);
    EXPECT_FLOAT_EQ(anim->gameObject().GetComponent<CanvasGroup>()->alpha, 1);
    // A trigger with no transition from here stays unused; a boolean works from any state.
    anim->SetTrigger("show");
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Visible");
    anim->SetBool("gone", true);
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Gone");
}

}  // namespace
}  // namespace ww::engine
