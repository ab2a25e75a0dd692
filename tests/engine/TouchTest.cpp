/*
 * Checks which object a touch lands on and whether a button then counts a click. Each test builds
 * its scene inside LoadScene and keeps pointers to the objects, then either sends taps through the
 * input queue or asks the pointer dispatcher directly. Touch points are in window pixels while
 * objects are placed in canvas units from the centre, at two units per pixel with y pointing up.
 * Click counters belong to the test and are raised by the buttons' listeners.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "support/EngineFixture.h"

namespace ww::engine {
namespace {

using TouchTest = test::EngineFixture;

// Builds a 200 x 100 button that raises `clicks` when clicked. The Image makes the object
// something a touch can hit; the listener keeps a reference to the counter, so the counter must
// outlive every tap on the button.
GameObject& MakeButton(GameObject& parent, const std::string& name, Vec3 pos, int& clicks) {
    auto& o = parent.CreateChild(name);
    o.localPosition = pos;
    o.size = {200, 100};
    o.AddComponent<Image>();
    o.AddComponent<Button>().AddListener([&clicks] { ++clicks; });
    return o;
}

// The nearest button at or above the target decides, even when it is disabled and an
// enabled one encloses it; a target with no button above it has none.
TEST_F(TouchTest, TheButtonUnderAPointIsTheNearestAboveTheTarget) {
    int clicks = 0;
    GameObject *outer = nullptr, *inner = nullptr, *label = nullptr, *plain = nullptr;
    LoadScene([&](Scene& s) {
        auto& canvas = test::MakeCanvas(s);
        outer = &MakeButton(canvas, "Outer", {0, 0, 0}, clicks);
        outer->size = {600, 600};
        inner = &MakeButton(*outer, "Inner", {0, 0, 0}, clicks);
        // The label has its own Image and lies on top, so a touch at the centre hits the label and
        // the search for a button has to climb from there.
        label = &inner->CreateChild("Label");
        label->size = {100, 50};
        label->AddComponent<Image>();
        plain = &canvas.CreateChild("Plain");
        plain->localPosition = {0, 700, 0};
        plain->size = {100, 100};
        plain->AddComponent<Image>();
    });
    // The rim lies 120 pixels, or 240 units, right of the centre: past the inner button's half
    // width of 100 but inside the outer's 300. The third point is 350 pixels up, or 700 units,
    // where the plain object sits.
    const Vec2 centre{270, 480}, rim{270 + 120, 480}, above{270, 480 - 350};
    struct Case {
        const char* what;
        bool innerEnabled;
        Vec2 point;
        GameObject* button;
    };
    for (const auto& c :
         std::vector<Case>{{"a target inside the inner button", true, centre, inner},
                           {"the inner button disabled", false, centre, nullptr},
                           {"the outer button's own area", false, rim, outer},
                           {"a target under no button", true, above, nullptr}}) {
        SCOPED_TRACE(c.what);
        inner->GetComponent<Button>()->enabled = c.innerEnabled;
        Pressable* found = engine().pointerDispatcher().ButtonAt(c.point);
        EXPECT_EQ(found ? &found->gameObject() : nullptr, c.button);
    }
    // Shows that the point does hit something, so the last case found no button for want of one
    // and not for want of a target.
    EXPECT_EQ(engine().pointerDispatcher().RaycastTopmost(above), plain);
}

TEST_F(TouchTest, TheTopmostTargetTakesTheTouchAndABlockerStopsIt) {
    int below = 0, above = 0;
    GameObject* blocker = nullptr;
    GameObject* top = nullptr;
    LoadScene([&](Scene& s) {
        auto& canvas = test::MakeCanvas(s);
        MakeButton(canvas, "Below", {0, 0, 0}, below);
        // Above covers x from -50 to 150 and Below from -100 to 100. The taps below land at x =
        // -80, on Below alone, and at x = 40, on both.
        top = &MakeButton(canvas, "Above", {50, 0, 0}, above);  // overlaps, drawn later
        blocker = &canvas.CreateChild("Blocker");
        blocker->size = {1080, 1920};
        blocker->AddComponent<Image>();
        blocker->SetActive(false);
    });
    // Window 540x960: canvas (540+x, 960-y) / 2.
    Tap({270 - 40, 480});  // only Below is there
    Tap({270 + 20, 480});  // both: Above is on top
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(engine().pointerDispatcher().RaycastTopmost({290, 480}), top);

    blocker->SetActive(true);
    Tap({270 + 20, 480});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(engine().pointerDispatcher().RaycastTopmost({290, 480}), blocker);

    // A group that lets touches through makes the blocker transparent to them.
    blocker->AddComponent<CanvasGroup>().blocksRaycasts = false;
    Tap({270 + 20, 480});
    EXPECT_EQ(above, 2);

    // Not interactable, or released elsewhere: no click.
    top->GetComponent<Button>()->interactable = false;
    // The button that is not interactable still takes the touch: `below` stays at 1 at the end, so
    // the tap does not fall through to the button underneath.
    Tap({270 + 20, 480});
    top->GetComponent<Button>()->interactable = true;
    // Pressed on Above and released near the window's corner, at about (-500, 920) in canvas
    // units, far from either button.
    engine().input().QueuePointerDown({290, 480});
    Frames(1);
    engine().input().QueuePointerUp({20, 20});
    Frames(1);
    EXPECT_EQ(above, 2);
    EXPECT_EQ(below, 1);
}

TEST_F(TouchTest, ScreenRectFollowsTheLetterBox) {
    GameObject* o = nullptr;
    LoadScene([&](Scene& s) {
        o = &test::MakeCanvas(s).CreateChild("Box");
        // The box is as large as the canvas, so at half scale it must fill the 540 x 960 window
        // from its left edge.
        o->size = {1080, 1920};
    });
    Rect r = engine().ScreenRect(*o);
    EXPECT_NEAR(r.x, 0, 1e-3);
    EXPECT_NEAR(r.w, 540, 1e-3);
    EXPECT_NEAR(r.h, 960, 1e-3);
}

}  // namespace
}  // namespace ww::engine
