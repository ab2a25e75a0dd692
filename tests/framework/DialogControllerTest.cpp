/*
 * Drives the dialog manager in a small scene with a button beneath the dialogs and an overlay that
 * dims it. Dialogs are opened in the different modes and closed by calls, the Back key or taps,
 * while the tests watch the stack, the front dialog and the opened and closed events. An idle
 * dialog closes in two stages: it stops showing and leaves the stack within the call, but its
 * object stays until the hiding animation ends. The tests therefore check once right after the
 * call and again after stepping time.
 */
#include "framework/DialogController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTestKit.h"
#include "engine/Log.h"
#include "framework/ButtonOpenDialog.h"
#include "framework/DialogOverlay.h"
#include "framework/OkDialog.h"
#include "framework/YesNoDialog.h"

namespace ww::framework {
namespace {

using namespace testkit;
using Journal = std::vector<std::string>;

class DialogControllerTest : public FrameworkFixture {
  protected:
    DialogControllerTest() {
        // Reload() runs this builder again, so a new manager gets its own listeners, and they
        // write to the same journal.
        LoadScene([this](Scene& s) {
            auto& services = s.CreateObject("SceneServices");
            MakeCanvas(services);
            BuildSound(services.CreateChild("Sound"));
            auto& manager = services.AddComponent<DialogController>();
            manager.baseDialogs = TestDialogTemplates();
            manager.onDialogsOpened.AddListener([this] { journal.push_back("opened"); });
            manager.onDialogsClosed.AddListener([this] { journal.push_back("closed"); });
            // A scene button beneath the dialogs, and the overlay above it.
            auto& canvas = s.CreateObject("Canvas");
            MakeCanvas(canvas);
            auto& beneath = canvas.CreateChild("ButtonBeneath");
            // The button fills the whole 1080 by 1920 area, so a tap that nothing above takes is
            // counted wherever it lands.
            beneath.size = {1080, 1920};
            beneath.AddComponent<Image>();
            beneath.AddComponent<Button>().AddListener([this] { ++beneathClicks; });
            auto& overlay = s.CreateObject("DialogOverlay");
            MakeCanvas(overlay);
            overlay.sortingLayer = "Dialog";
            // The image starts disabled so that the overlay takes no taps before a dialog is open.
            overlay.AddComponent<Image>().enabled = false;
            overlay.AddComponent<DialogOverlay>();
        });
        // Later layers lie above earlier ones, which puts the overlay, in "Dialog", over the scene
        // button.
        engine().SetSortingLayers({"Default", "Dialog", "Fader"});
        Frames(1);
    }

    DialogController& manager() { return *DialogController::instance; }
    // A fresh copy of the scene: no dialogs, an empty stack.
    void Reload() {
        engine().LoadScene(0);
        Frames(1);
        journal.clear();
    }
    Dialog& Show(DialogType type, DialogShow option = DialogShow::REPLACE_CURRENT) {
        Dialog* d = manager().ShowDialog(type, option);
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Names run from the bottom of the stack to the front, and entries whose dialog is gone are
    // left out.
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (auto& d : manager().dialogs())
            if (d) names.push_back(std::string(DialogTypeName(d->dialogType)));
        return names;
    }
    bool OverlayOn() {
        return engine().Find("DialogOverlay")->GetComponent<DialogOverlay>()->isOn();
    }

    Journal journal;
    int beneathClicks = 0;
};

TEST_F(DialogControllerTest, EveryModeWithNoDialogInFrontShowsTheNewOne) {
    // The loop relies on OVER_CURRENT being the last mode; one added after it would not be
    // covered.
    for (int mode = 0; mode <= int(DialogShow::OVER_CURRENT); ++mode) {
        SCOPED_TRACE(mode);
        Dialog& win = Show(DialogType::Win, DialogShow(mode));
        EXPECT_EQ(manager().current(), &win);
        EXPECT_TRUE(win.IsShowing());
        EXPECT_EQ(win.gameObject().name, "Win");
        // The manager's own re-show mode shows without pushing.
        EXPECT_EQ(Stack().size(), mode == int(DialogShow::SHOW_PREVIOUS) ? 0u : 1u);
        Reload();
    }
}

TEST_F(DialogControllerTest, EveryModeWithADialogInFront) {
    struct Case {
        DialogShow mode;
        bool winShown;
        bool pauseActive;  // right after the call
        bool pauseShowing;
        std::vector<std::string> stack;
        bool pauseAfterHiding;  // still there once a hiding animation would be over
    };
    // STACK switches Pause off at once but keeps it for later. REPLACE_CURRENT leaves its object
    // active for the hiding animation although it no longer counts as showing, so pauseActive and
    // pauseShowing differ there.
    for (const auto& c : std::vector<Case>{
             {DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, false, true, true, {"Pause"}, true},
             {DialogShow::REPLACE_CURRENT, true, true, false, {"Win"}, false},
             {DialogShow::STACK, true, false, false, {"Pause", "Win"}, true},
             {DialogShow::SHOW_PREVIOUS, true, true, true, {"Pause"}, true},
             {DialogShow::OVER_CURRENT, true, true, true, {"Pause", "Win"}, true}}) {
        SCOPED_TRACE(int(c.mode));
        Dialog& pause = Show(DialogType::Pause);
        // Half a second lets Pause finish appearing, so that a replaced dialog plays its hiding
        // animation instead of going at once.
        Step(0.5f);
        // The Ref turns false once the dialog is destroyed, which a plain reference could not
        // tell.
        Ref<Dialog> pauseRef(pause);
        Dialog* win = manager().ShowDialog(DialogType::Win, c.mode);
        EXPECT_EQ(win != nullptr, c.winShown);
        // When the call refuses to show Win it returns null, and Pause stays in front.
        EXPECT_EQ(manager().current(), c.winShown ? win : &pause);
        EXPECT_EQ(pause.gameObject().activeSelf(), c.pauseActive);
        EXPECT_EQ(pause.IsShowing(), c.pauseShowing);
        EXPECT_EQ(Stack(), c.stack);
        Step(0.5f);
        EXPECT_EQ(bool(pauseRef), c.pauseAfterHiding);
        EXPECT_EQ(!engine().FindAll("Win", true).empty(), c.winShown);

        Reload();
    }
}

TEST_F(DialogControllerTest, ReplacingRaisesClosedBeforeOpenedAndDestroysTheOldDialog) {
    Dialog& win = Show(DialogType::Win);
    Step(0.5f);
    Ref<Dialog> winRef(win);
    // Drops the event of the first opening, so the journal holds only what the replacement raises.
    journal.clear();
    Show(DialogType::Pause, DialogShow::REPLACE_CURRENT);
    EXPECT_EQ(journal, (Journal{"closed", "opened"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Pause"}));
    // Win plays its hiding animation, then goes.
    EXPECT_EQ(win.anim->CurrentStateName(), "Idle");
    // The animation changes state on the next frame: right after the call it is still "Idle", and
    // one frame later "Hide".
    Frames(1);
    EXPECT_EQ(win.anim->CurrentStateName(), "Hide");
    // The two steps enclose the end of the animation: the dialog must still exist shortly before
    // it and be gone shortly after.
    Step(HIDE_SECONDS - 0.05f);
    EXPECT_TRUE(winRef);
    Step(0.1f);
    EXPECT_FALSE(winRef);
}

TEST_F(DialogControllerTest, ClosingTheFrontDialogShowsTheStackedOneAgainOnce) {
    Dialog& a = Show(DialogType::Shop);
    Step(0.5f);
    Dialog& b = Show(DialogType::HowtoPlay, DialogShow::STACK);
    EXPECT_FALSE(a.gameObject().activeSelf());
    journal.clear();
    b.Close();
    // Closing the front dialog brings the stacked one back within the same call, with no frame in
    // between.
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_TRUE(a.IsShowing());
    EXPECT_EQ(manager().current(), &a);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Shop"}));
    // Only "opened" is raised: "closed" means that no dialog has taken the place of the closed
    // one, and here Shop is back in front.
    EXPECT_EQ(journal, (Journal{"opened"}));
    Step(0.5f);
    // No second push and no second listener: closing A leaves the stack empty at once.
    journal.clear();
    a.Close();
    EXPECT_EQ(journal, (Journal{"closed"}));
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(manager().IsDialogShowing());
}

TEST_F(DialogControllerTest, IsDialogShowingTurnsFalseInTheCallThatCloses) {
    Dialog& pause = Show(DialogType::Pause);
    Step(0.5f);
    EXPECT_TRUE(manager().IsDialogShowing());
    EXPECT_TRUE(manager().IsDialogShowing(DialogType::Pause));
    EXPECT_FALSE(manager().IsDialogShowing(DialogType::Win));
    // CloseDialog acts only when the type matches the front dialog, so asking for Win leaves Pause
    // open.
    manager().CloseDialog(DialogType::Win);  // not the one in front: nothing happens
    EXPECT_TRUE(pause.IsShowing());
    manager().CloseDialog(DialogType::Pause);
    EXPECT_FALSE(manager().IsDialogShowing());
    EXPECT_FALSE(pause.IsShowing());
    EXPECT_TRUE(engine().Find("Pause"));  // still hiding
}

TEST_F(DialogControllerTest, BackKeyClosesOnlyTheDialogInFrontThatAllowsIt) {
    PressBack();  // no dialog: nothing to close, nothing breaks
    EXPECT_FALSE(manager().IsDialogShowing());

    Dialog& pause = Show(DialogType::Pause);
    Step(0.5f);
    // The flag is read at each key press, so changing it on an open dialog takes effect with the
    // next press.
    pause.enableEscape = false;
    PressBack();
    EXPECT_TRUE(pause.IsShowing());
    pause.enableEscape = true;
    PressBack();
    EXPECT_FALSE(pause.IsShowing());
    Step(0.5f);

    // Two dialogs on screen, and one under a stacked one: each press closes one dialog.
    for (DialogShow mode : {DialogShow::OVER_CURRENT, DialogShow::STACK}) {
        SCOPED_TRACE(int(mode));
        Dialog& below = Show(DialogType::Shop);
        Step(0.5f);
        Dialog& front = Show(DialogType::HowtoPlay, mode);
        Step(0.5f);
        PressBack();
        EXPECT_FALSE(front.IsShowing());
        EXPECT_TRUE(below.IsShowing());
        EXPECT_EQ(manager().current(), &below);
        // The front dialog finishes hiding before the next press, which must then reach the one
        // below.
        Step(0.5f);
        PressBack();
        EXPECT_FALSE(below.IsShowing());
        EXPECT_FALSE(manager().IsDialogShowing());
        // Lets the last dialog go, so the second mode starts with nothing on screen.
        Step(0.5f);
    }
}

// Hidden by a STACK show in the middle of its appearing animation, a dialog comes back while
// its animation is not idle: it must still be showing, so it can be closed.
TEST_F(DialogControllerTest, ADialogShownWhileItsAnimationIsNotIdleCanStillBeClosed) {
    Dialog& a = Show(DialogType::Shop);
    // Two frames are enough to begin the appearing animation but not to finish it; the rest of the
    // test depends on that, hence the ASSERT.
    Frames(2);
    ASSERT_EQ(a.anim->CurrentStateName(), "Show");
    Dialog& b = Show(DialogType::HowtoPlay, DialogShow::STACK);
    // Shop is switched off during this half second and its animation stands still, so it is in
    // "Show" again when it returns.
    Step(0.5f);
    int opened = 0;
    // Added after the first opening, so it counts only the return to the front.
    a.onDialogOpened.AddListener([&](Dialog&) { ++opened; });
    b.Close();
    EXPECT_EQ(a.anim->CurrentStateName(), "Show");
    EXPECT_TRUE(a.IsShowing());
    EXPECT_EQ(opened, 1);
    Ref<Dialog> closed(a);
    PressBack();
    // Closed mid-animation, it goes at once.
    EXPECT_FALSE(closed.getEvenIfDestroying());
    EXPECT_FALSE(manager().IsDialogShowing());
    EXPECT_TRUE(engine().FindAll("Shop", true).empty());
}

// A dialog under an OVER_CURRENT one closes: it leaves the stack and is never shown again.
TEST_F(DialogControllerTest, ADialogClosedBehindTheFrontOneLeavesTheStack) {
    Dialog& below = Show(DialogType::Shop);
    Step(0.5f);
    Dialog& front = Show(DialogType::Win, DialogShow::OVER_CURRENT);
    Step(0.5f);
    // Closing a dialog that is not in front removes just its own entry, and the front dialog stays
    // current.
    below.Close();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Win"}));
    EXPECT_EQ(manager().current(), &front);
    Step(0.5f);
    journal.clear();
    front.Close();
    // Only "closed" is raised. If Shop were still on the stack, closing Win would show it again
    // and raise "opened".
    EXPECT_EQ(journal, (Journal{"closed"}));
    EXPECT_FALSE(manager().IsDialogShowing());
    Step(0.5f);
    EXPECT_TRUE(engine().FindAll("Shop", true).empty());
}

TEST_F(DialogControllerTest, GenericDialogsFillTheirTextsAndRunTheirCallbacksOnce) {
    int yes = 0, no = 0, ok = 0;
    YesNoDialog* confirm = manager().ShowYesNoDialog(
        "Quit?", "Progress is saved.", [&] { ++yes; }, [&] { ++no; }, DialogShow::REPLACE_CURRENT);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(engine().Find("YesNo/Panel/Title")->GetComponent<Text>()->text, "Quit?");
    EXPECT_EQ(engine().Find("YesNo/Panel/Message")->GetComponent<Text>()->text,
              "Progress is saved.");
    Step(0.5f);
    // The result is dropped on purpose: the call clears the sounds made so far, so the later count
    // covers only the taps.
    Sounds("effect");
    // The centre is worked out once, before the first tap, so that both taps land on the same spot
    // while the dialog is hiding.
    Vec2 yesButton = CentreOf("YesNo/Panel/ButtonYes");
    Tap(yesButton);
    Tap(yesButton);  // a second tap while it hides does nothing
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_EQ(Sounds("effect").size(), 1u);
    EXPECT_FALSE(manager().IsDialogShowing());
    Step(0.5f);

    // An empty callback is accepted for the button that is not used; only No is tapped here.
    manager().ShowYesNoDialog(
        "", "", {}, [&] { ++no; }, DialogShow::REPLACE_CURRENT);
    Step(0.5f);
    TapObject("YesNo/Panel/ButtonNo");
    EXPECT_EQ(no, 1);
    Step(0.5f);

    OkDialog* message = manager().ShowOkDialog(
        "Done", "All set.", [&] { ++ok; }, DialogShow::REPLACE_CURRENT);
    ASSERT_NE(message, nullptr);
    Step(0.5f);
    // Clears the click sounds of the earlier dialogs, so the 2 counted below belong to this one
    // tap.
    Sounds("effect");
    TapObject("Ok/Panel/ButtonOk");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(Sounds("effect").size(), 2u);  // a click before and after the callback
    EXPECT_FALSE(manager().IsDialogShowing());
}

TEST_F(DialogControllerTest, OverlayDimsAndBlocksTheSceneWhileAnyDialogIsOpen) {
    TapObject("ButtonBeneath");
    EXPECT_EQ(beneathClicks, 1);
    EXPECT_FALSE(OverlayOn());

    Dialog& a = Show(DialogType::Shop);
    // Shop is switched off by the stacking, but the overlay must stay on for Win.
    Dialog& b = Show(DialogType::Win, DialogShow::STACK);
    Step(0.5f);
    EXPECT_TRUE(OverlayOn());
    Tap({20, 20});  // outside the panel: the overlay takes it
    EXPECT_EQ(beneathClicks, 1);
    b.Close();
    EXPECT_TRUE(OverlayOn());  // A is back in front
    a.Close();
    // The overlay goes off in the call that closes the last dialog, not when its animation ends.
    EXPECT_FALSE(OverlayOn());
    // The wait lets Shop disappear before the same point is tapped again; this time the tap
    // reaches the button and the count becomes 2.
    Step(0.5f);
    Tap({20, 20});
    EXPECT_EQ(beneathClicks, 2);
}

TEST_F(DialogControllerTest, ButtonOpenDialogClicksThenOpensItsDialog) {
    // The button is added to a scene that is already running, so a frame must pass before the tap
    // for its components to start.
    auto& o = engine().activeScene()->CreateObject("ButtonHelp");
    MakeCanvas(o);
    o.size = {200, 200};
    o.AddComponent<Image>();
    o.AddComponent<Button>();
    auto& open = o.AddComponent<ButtonOpenDialog>();
    open.dialogType = DialogType::HowtoPlay;
    open.dialogShow = DialogShow::OVER_CURRENT;
    Frames(1);
    // Clears earlier sounds, so exactly one click is counted for the tap that opens the dialog.
    Sounds("effect");
    Tap(engine().ScreenRect(o).Center());
    EXPECT_TRUE(manager().IsDialogShowing(DialogType::HowtoPlay));
    EXPECT_EQ(Sounds("effect").size(), 1u);
}

TEST_F(DialogControllerTest, AMissingTemplateIsLoggedAndShowsNothing) {
    LogCapture log;
    manager().baseDialogs[size_t(DialogType::Settings)] = nullptr;
    // This template builds an object but puts no dialog on it, so the failure shows only after the
    // object has been made.
    manager().baseDialogs[size_t(DialogType::Ok)] = [](GameObject& o) { MakeCanvas(o); };
    EXPECT_EQ(manager().ShowDialog(DialogType::Settings, DialogShow::REPLACE_CURRENT), nullptr);
    EXPECT_EQ(manager().ShowOkDialog("t", "m", {}, DialogShow::REPLACE_CURRENT), nullptr);
    // 42 lies outside the template table and must give null like an empty slot.
    EXPECT_EQ(manager().ShowDialog(DialogType(42), DialogShow::REPLACE_CURRENT), nullptr);
    EXPECT_TRUE(log.Contains("no dialog template for type 4"));
    EXPECT_TRUE(log.Contains("the template of Ok has no dialog"));
    EXPECT_FALSE(manager().IsDialogShowing());
    // The object made from the faulty Ok template must not stay behind; a frame passes before the
    // check so that its removal can finish.
    Frames(1);
    EXPECT_TRUE(engine().FindAll("Ok", true).empty());
}

}  // namespace
}  // namespace ww::framework
