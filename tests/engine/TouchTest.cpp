/*
 * Checks which object receives a touch and when it counts as a click. Taps are given in window
 * pixels and pass through the engine's input, and click counters show which button reacted.
 * RaycastTopmost is asked as well, to tell a blocked touch from one that found no target.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "support/EngineFixture.h"

namespace ww::engine {
namespace {

using TouchTest = test::EngineFixture;

// The listener keeps a reference to clicks, so the counter must outlive the button.
GameObject& MakeButton(GameObject& parent, const std::string& name, Vec3 pos, int& clicks) {
    auto& o = parent.CreateChild(name);
    o.localPosition = pos;
    o.size = {200, 100};
    o.AddComponent<Image>();
    o.AddComponent<Button>().AddListener([&clicks] { ++clicks; });
    return o;
}

TEST_F(TouchTest, TheTopmostTargetTakesTheTouchAndABlockerStopsIt) {
    int below = 0, above = 0;
    GameObject* blocker = nullptr;
    GameObject* top = nullptr;
    LoadScene([&](Scene& s) {
        auto& canvas = test::MakeCanvas(s);
        MakeButton(canvas, "Below", {0, 0, 0}, below);
        top = &MakeButton(canvas, "Above", {50, 0, 0}, above);  // overlaps, drawn later
        blocker = &canvas.CreateChild("Blocker");
        blocker->size = {1080, 1920};
        blocker->AddComponent<Image>();
        // Inactive at first, so the full-size image does not yet take the touches meant for the
        // buttons.
        blocker->SetActive(false);
    });
    // Window 540x960: canvas (540+x, 960-y) / 2.
    Tap({270 - 40, 480});  // only Below is there
    // Window x 290 is canvas x 40, inside both Below (-100 to 100) and Above (-50 to 150). The tap
    // before it, at 230, is canvas x -80 and inside Below only.
    Tap({270 + 20, 480});  // both: Above is on top
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(engine().RaycastTopmost({290, 480}), top);

    blocker->SetActive(true);
    Tap({270 + 20, 480});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(engine().RaycastTopmost({290, 480}), blocker);

    // A group that lets touches through makes the blocker transparent to them.
    blocker->AddComponent<CanvasGroup>().blocksRaycasts = false;
    // The blocker is still active and drawn on top; only its group's setting lets the tap reach
    // Above again.
    Tap({270 + 20, 480});
    EXPECT_EQ(above, 2);

    // Not interactable, or released elsewhere: no click.
    top->GetComponent<Button>()->interactable = false;
    Tap({270 + 20, 480});
    top->GetComponent<Button>()->interactable = true;
    engine().input().QueuePointerDown({290, 480});
    Frames(1);
    // The release is far from the button that was pressed, so the count stays at 2.
    engine().input().QueuePointerUp({20, 20});
    Frames(1);
    EXPECT_EQ(above, 2);
    EXPECT_EQ(below, 1);
}

TEST_F(TouchTest, ScreenRectFollowsTheLetterBox) {
    GameObject* o = nullptr;
    LoadScene([&](Scene& s) {
        o = &test::MakeCanvas(s).CreateChild("Box");
        o->size = {1080, 1920};
    });
    // The 1080 by 1920 box fills the canvas, which is shown at half size: 540 by 960 window
    // pixels.
    Rect r = engine().ScreenRect(*o);
    EXPECT_NEAR(r.x, 0, 1e-3);
    EXPECT_NEAR(r.w, 540, 1e-3);
    EXPECT_NEAR(r.h, 960, 1e-3);
}

}  // namespace
}  // namespace ww::engine
