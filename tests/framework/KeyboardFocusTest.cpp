#include "framework/KeyboardFocus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "framework/KeyShortcut.h"
#include "support/EngineFixture.h"

namespace ww::framework {
namespace {

using namespace ww::engine;

// A 2x2 grid of buttons (A B / C D) and a wide one (E) beneath, plus the focus frame.
class KeyboardFocusTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](Scene& scene) {
            auto& canvas = test::MakeCanvas(scene);
            auto add = [&](const std::string& name, Vec2 at, Vec2 size) -> GameObject& {
                auto& b = canvas.CreateChild(name);
                b.localPosition = {at.x, at.y, 0};
                b.size = size;
                b.AddComponent<Image>();
                // The name is captured by value because the parameter refers to a temporary string
                // that is gone when the click comes. The counts live in the fixture, so they can
                // be read after the scene is built.
                b.AddComponent<Button>().AddListener([this, name] { ++clicks[name]; });
                return b;
            };
            add("A", {-200, 300}, {200, 120});
            add("B", {200, 300}, {200, 120});
            add("C", {-200, 0}, {200, 120});
            add("D", {200, 0}, {200, 120});
            // E carries a Space shortcut so that the tests can check which wins when Space is
            // pressed while another button has the focus.
            add("E", {0, -300}, {600, 120}).AddComponent<KeyShortcut>().key = KeyCode::Space;
            auto& focus = test::MakeCanvas(scene);
            focus.name = "Focus";
            focus.AddComponent<KeyboardFocus>().ring = focus.CreateChild("Ring");
        });
    }

    void Press(KeyCode code, bool shift = false) {
        // The key is only queued here; the frame that follows lets the scene handle it before the
        // caller checks the result.
        engine().input().QueueKey({code, 0, shift});
        Frames(1);
    }
    std::string Focused() const {
        // An empty name means that no button has the focus, which is how the tests recognise a
        // hidden ring.
        Button* b = KeyboardFocus::instance->focused();
        return b ? b->gameObject().name : "";
    }
    Vec2 ScreenCentre(const std::string& name) {
        Rect r = engine().ScreenRect(*engine().Find(name));
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    std::map<std::string, int> clicks;
};

TEST_F(KeyboardFocusTest, TabWalksTheButtonsInReadingOrderAndTheFirstKeyOnlyShowsTheRing) {
    EXPECT_EQ(Focused(), "") << "no ring before a focus key";
    EXPECT_FALSE(engine().Find("Ring")) << "the frame is hidden";
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "A");
    // After E the walk wraps round to A. Shift+Tab below wraps the other way, from A back to E.
    for (const char* next : {"B", "C", "D", "E", "A"}) {
        Press(KeyCode::Tab);
        EXPECT_EQ(Focused(), next);
    }
    Press(KeyCode::Tab, /*shift=*/true);
    EXPECT_EQ(Focused(), "E");
    // The frame stands around the focused button.
    Rect ring = engine().ScreenRect(*engine().Find("Ring"));
    Rect button = engine().ScreenRect(*engine().Find("E"));
    // The ring must stick out on both the left and the right of the button, yet share its vertical
    // centre within one pixel.
    EXPECT_LT(ring.x, button.x);
    EXPECT_GT(ring.x + ring.w, button.x + button.w);
    EXPECT_NEAR(ring.y + ring.h / 2, button.y + button.h / 2, 1);
}

TEST_F(KeyboardFocusTest, ArrowsGoToTheNearestButtonThatWay) {
    // Down would lead from A to C, but as the first focus key it only shows the ring on A.
    Press(KeyCode::Down);
    ASSERT_EQ(Focused(), "A");
    struct Step {
        KeyCode key;
        const char* to;
    };
    // From B the path goes down through D to E, where a further Down has no target and stays. Up
    // from E finds C and D equally far away, 200 to either side, and C is taken. Left from C has
    // no target either, so the focus stays before Up returns to A.
    for (const Step& s :
         {Step{KeyCode::Right, "B"}, Step{KeyCode::Down, "D"}, Step{KeyCode::Down, "E"},
          Step{KeyCode::Down, "E"}, Step{KeyCode::Up, "C"}, Step{KeyCode::Left, "C"},
          Step{KeyCode::Up, "A"}}) {
        SCOPED_TRACE(s.to);
        Press(s.key);
        EXPECT_EQ(Focused(), s.to);
    }
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressTheFocusedButtonUntilATouchHidesTheRing) {
    Press(KeyCode::Tab);
    Press(KeyCode::Tab);
    Press(KeyCode::Enter);
    EXPECT_EQ(clicks["B"], 1);
    Press(KeyCode::Space);
    EXPECT_EQ(clicks["B"], 1) << "Space is E's shortcut on this screen, ring or not";
    EXPECT_EQ(clicks["E"], 1);
    // Only the shortcut is switched off, not the button, so the next Space shows what the key does
    // when nothing else claims it.
    engine().Find("E")->GetComponent<KeyShortcut>()->enabled = false;
    Press(KeyCode::Space);
    EXPECT_EQ(clicks["B"], 2) << "without the shortcut Space presses the focus";
    engine().Find("E")->GetComponent<KeyShortcut>()->enabled = true;

    Tap(ScreenCentre("C"));
    EXPECT_EQ(clicks["C"], 1);
    EXPECT_EQ(Focused(), "");
    // The focus was on B before the tap, so a count still at 2 shows that Enter no longer reaches
    // it.
    Press(KeyCode::Enter);
    EXPECT_EQ(clicks["B"], 2) << "no hidden focus is pressed";
    Press(KeyCode::Space);
    EXPECT_EQ(clicks["E"], 2) << "with the ring hidden too";
    Press(KeyCode::Tab);
    ASSERT_NE(Focused(), "");
    Press(KeyCode::Letter);
    EXPECT_EQ(Focused(), "") << "typing a word hides the ring";
}

TEST_F(KeyboardFocusTest, OnlyButtonsAFingerCouldPressTakeTheFocus) {
    // Each of the three missing buttons is ruled out for a different reason: B is not
    // interactable, D is inactive and E is covered.
    engine().Find("B")->GetComponent<Button>()->interactable = false;
    engine().Find("D")->SetActive(false);
    // A sheet over the lower half covers E.
    auto& sheet = engine().Find("Canvas")->CreateChild("Sheet");
    // The sheet spans y from -500 to -100. That covers E, which reaches from -360 to -240, but
    // stays clear of C, whose lower edge is at -60.
    sheet.localPosition = {0, -300, 0};
    sheet.size = {1080, 400};
    sheet.AddComponent<Image>();
    Frames(1);
    std::vector<std::string> names;
    for (Button* b : KeyboardFocus::instance->Candidates())
        names.push_back(b->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "C"}));

    // The first Tab shows the ring on A and the second goes straight to C, skipping B.
    Press(KeyCode::Tab);
    Press(KeyCode::Tab);
    ASSERT_EQ(Focused(), "C");
    // When the focused button goes (a dialog closes, a screen changes) the ring moves on.
    engine().Find("C")->SetActive(false);
    // With C gone too, A is the only candidate left, and the focus moves there without a key
    // press.
    Frames(1);
    EXPECT_EQ(Focused(), "A");
}

// Eight rows in a list that shows four, and the focus frame.
class KeyboardFocusListTest : public KeyboardFocusTest {
  protected:
    void SetUp() override {
        LoadScene([this](Scene& scene) {
            auto& canvas = test::MakeCanvas(scene);
            view_ = &canvas.CreateChild("List");
            view_->size = {600, 400};
            view_->AddComponent<RectMask>();
            auto& content = view_->CreateChild("Rows");
            content.size = {600, 800};
            content.pivot = {0.5f, 1};
            content.localPosition = {0, 200, 0};  // its top at the view's
            for (int i = 0; i < 8; ++i) {
                auto& row = content.CreateChild("Row" + std::to_string(i));
                row.localPosition = {0, -50 - 100.f * float(i), 0};
                row.size = {600, 100};
                row.AddComponent<Image>();
                row.AddComponent<Button>();
            }
            view_->AddComponent<ScrollRect>().content = content;
            auto& focus = test::MakeCanvas(scene);
            focus.name = "Focus";
            focus.AddComponent<KeyboardFocus>().ring = focus.CreateChild("Ring");
        });
    }
    // Whether the row stands wholly inside the list's view.
    bool InView(const std::string& row) {
        const Rect r = engine().ScreenRect(*engine().Find(row));
        const Rect v = engine().ScreenRect(*view_);
        return r.y >= v.y - 0.5f && r.y + r.h <= v.y + v.h + 0.5f;
    }
    GameObject* view_ = nullptr;
};

// The rows out of sight take the focus like the others, and each is scrolled into view with a
// row's height around it as the ring lands on it, going down and coming back up; the rows in
// view with that room do not move the list.
TEST_F(KeyboardFocusListTest, TheFocusScrollsItsRowIntoView) {
    GameObject* rows = engine().Find("Rows");
    const float top = rows->localPosition.y;
    struct Move {
        KeyCode key;
        bool shift;
        const char* focused;
        bool scrolled;  // the list stands off its top
    };
    const std::vector<Move> moves{
        {KeyCode::Tab, false, "Row0", false}, {KeyCode::Down, false, "Row1", false},
        {KeyCode::Tab, false, "Row2", false}, {KeyCode::Tab, false, "Row3", true},
        {KeyCode::Down, false, "Row4", true}, {KeyCode::Tab, false, "Row5", true},
        {KeyCode::Tab, false, "Row6", true},  {KeyCode::Tab, false, "Row7", true},
        {KeyCode::Tab, false, "Row0", false}, {KeyCode::Tab, true, "Row7", true},
        {KeyCode::Up, false, "Row6", true},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.focused);
        Press(m.key, m.shift);
        EXPECT_EQ(Focused(), m.focused);
        EXPECT_TRUE(InView(m.focused));
        EXPECT_EQ(rows->localPosition.y > top + 1, m.scrolled);
    }
}

// Under a sheet the list is not in front: neither its rows in view nor those out of sight
// take the focus.
TEST_F(KeyboardFocusListTest, ACoveredListGivesNoRowTheFocus) {
    auto& sheet = engine().Find("Canvas")->CreateChild("Sheet");
    sheet.size = {1080, 1920};
    sheet.AddComponent<Image>();
    Frames(1);
    EXPECT_TRUE(KeyboardFocus::instance->Candidates().empty());
}

}  // namespace
}  // namespace ww::framework
