/*
 * Checks the toast queue from the first message to the last: one message on screen at a time, the
 * others waiting until it has been shown and hidden. The fixture builds a toast object with an
 * animator, a background and a label; the test queues two messages and steps to just before and
 * just after each change, so the order of the steps matters.
 */
#include "framework/Toast.h"

#include <gtest/gtest.h>

#include "FrameworkTestKit.h"

namespace ww::framework {
namespace {

using namespace testkit;

class ToastTest : public FrameworkFixture {
  protected:
    ToastTest() {
        LoadScene([](Scene& s) {
            auto& root = s.CreateObject("Toast");
            MakeCanvas(root);
            // Nothing leads from Hiding back to Hidden, so the second toast has to start from
            // Hiding; the transition from "*" allows that.
            root.AddComponent<Animator>()
                .AddState("Hidden", Clip("Hidden", 0))
                .AddState("Shown", Clip("Shown", 0.3f))
                .AddState("Hiding", Clip("Hiding", 0.3f))
                .AddBoolTransition("*", "show", true, "Shown")
                .AddBoolTransition("Shown", "show", false, "Hiding");
            auto& background = root.CreateChild("Background");
            background.size = {10, 10};
            background.AddComponent<Image>();
            background.CreateChild("Message").AddComponent<Text>().fontSize = 40;
            auto& toast = root.AddComponent<Toast>();
            toast.backgroundTransform = background;
            toast.messageTransform = *background.Find("Message");
        });
    }
    Toast& toast() { return *Toast::instance; }
    GameObject& background() { return *engine().Find("Toast/Background"); }
    // A null result of Find counts as hidden. background() and Message() dereference the same
    // lookup, so they need a toast on screen.
    bool Visible() { return engine().Find("Toast/Background") != nullptr; }
    std::string Message() {
        return engine().Find("Toast/Background/Message")->GetComponent<Text>()->text;
    }
};

TEST_F(ToastTest, QueuedToastsShowOneAfterAnother) {
    EXPECT_FALSE(Visible());
    toast().ShowMessage("You got 5 free rubies", 1.5f);
    toast().ShowMessage("Second", 0.5f);
    EXPECT_TRUE(toast().isShowing());
    // The first message has already left the queue to be shown, so just the second is waiting.
    EXPECT_EQ(toast().queue().size(), 1u);
    ASSERT_TRUE(Visible());
    EXPECT_EQ(Message(), "You got 5 free rubies");
    auto* label = engine().Find("Toast/Background/Message")->GetComponent<Text>();
    // The fixture made the background 10 by 10, so these sizes prove that it was fitted to the
    // text plus a fixed margin.
    EXPECT_FLOAT_EQ(background().size.x, label->preferredWidth() + 30);
    EXPECT_FLOAT_EQ(background().size.y, label->preferredHeight() + 28);
    auto* anim = engine().Find("Toast")->GetComponent<Animator>();
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Shown");

    // Shown for its 1.5 s, then hiding for 1 s; only then the second one.
    Step(1.45f);
    EXPECT_EQ(anim->CurrentStateName(), "Shown");
    Step(0.1f);
    EXPECT_EQ(anim->CurrentStateName(), "Hiding");
    EXPECT_EQ(Message(), "You got 5 free rubies");
    Step(0.9f);
    EXPECT_EQ(Message(), "You got 5 free rubies");
    Step(0.1f);
    EXPECT_EQ(Message(), "Second");
    EXPECT_TRUE(toast().queue().empty());
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Shown");

    Step(0.5f + 1.f + 0.05f);
    EXPECT_FALSE(toast().isShowing());
    EXPECT_FALSE(Visible());
}

}  // namespace
}  // namespace ww::framework
