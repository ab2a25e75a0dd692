/*
 * Checks the layout and scrolling arithmetic of grids and scroll views in canvas units, where y
 * grows upwards. Contents hang from a pivot on their top edge, so their local y is the height of
 * that edge above the view's centre and grows as the list scrolls down. Pointer and wheel input is
 * queued in window pixels, half the canvas scale, and takes effect in the frames run afterwards.
 * The tests compare positions, pages and clicks with values worked out by hand.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "support/EngineFixture.h"

namespace ww::engine {
namespace {

using ScrollRectTest = test::EngineFixture;

TEST_F(ScrollRectTest, GridPlacesChildrenRowByRowAndFitsItsHeight) {
    GameObject* grid = nullptr;
    LoadScene([&](Scene& s) {
        grid = &test::MakeCanvas(s).CreateChild("Grid");
        grid->size = {400, 0};
        grid->pivot = {0.5f, 1};
        auto& layout = grid->AddComponent<GridLayout>();
        layout.cellSize = {100, 80};
        layout.spacing = {50, 20};
        layout.columns = 3;
        // Lets the layout replace the height of 0 given above with what its rows need.
        layout.fitHeight = true;
        for (int i = 0; i < 7; ++i)
            grid->CreateChild("Item" + std::to_string(i));
    });
    // Seven items in three columns make three rows: 3 * 80 plus two gaps of 20 is 280.
    EXPECT_FLOAT_EQ(grid->size.y, 3 * 80 + 2 * 20);
    // Columns span 3*100 + 2*50 = 400: the first cell's centre is 50 in from the left edge.
    EXPECT_FLOAT_EQ(grid->child(0).localPosition.x, -150);
    // Half a cell below the top edge, where the pivot puts y = 0.
    EXPECT_FLOAT_EQ(grid->child(0).localPosition.y, -40);
    // Item 4 is in the second row and middle column: x is 0, and y is -(80 + 20) - 40 = -140. Item
    // 6 opens the third row at -(2 * 100) - 40 = -240.
    EXPECT_FLOAT_EQ(grid->child(4).localPosition.x, 0);
    EXPECT_FLOAT_EQ(grid->child(4).localPosition.y, -140);
    EXPECT_FLOAT_EQ(grid->child(6).localPosition.y, -240);
}

TEST_F(ScrollRectTest, DraggingScrollsWithinLimitsAndCancelsTheClick) {
    GameObject* content = nullptr;
    int clicks = 0;
    LoadScene([&](Scene& s) {
        auto& view = test::MakeCanvas(s).CreateChild("View");
        view.size = {1080, 1000};
        view.AddComponent<RectMask>();
        // Fully transparent, so the view shows no picture of its own.
        view.AddComponent<Image>().color = Color{0, 0, 0, 0};
        content = &view.CreateChild("Content");
        content->size = {1080, 3000};
        content->pivot = {0.5f, 1};
        auto& item = content->CreateChild("Item");
        item.size = {1080, 3000};
        item.localPosition = {0, -1500, 0};  // fills the content below its top edge
        item.AddComponent<Image>();
        // The button fills the whole content, so every drag starts on it and would count as a
        // click if scrolling did not cancel it.
        item.AddComponent<Button>().AddListener([&] { ++clicks; });
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.content = *content;
    });
    Frames(1);
    float rest = content->localPosition.y;
    EXPECT_FLOAT_EQ(rest, 500);  // top of the content at the top of the view
    // Drag up by 200 window px = 400 canvas px.
    engine().input().QueuePointerDown({270, 480});
    Frames(1);
    // Four moves of 50 px, one per frame, end at y = 280, where the pointer is then released.
    for (int i = 1; i <= 4; ++i) {
        engine().input().QueuePointerMove({270, 480.f - 50 * i});
        Frames(1);
    }
    engine().input().QueuePointerUp({270, 280});
    Frames(1);
    EXPECT_EQ(clicks, 0);
    // Not the full 400, which leaves room for movement used up before the drag is recognised.
    EXPECT_GT(content->localPosition.y, rest + 350);
    // A long fling stops at the end of the content.
    Step(2);
    // The content is 2000 taller than the view, so that is the furthest it may travel; the small
    // term allows for float rounding.
    EXPECT_LE(content->localPosition.y, rest + 2000 + 1e-3f);
    // A tap without moving is still a click.
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, TheMouseWheelTurnsPagesOneANotchWithinTheirRange) {
    ScrollRect* scroll = nullptr;
    LoadScene([&](Scene& s) {
        auto& view = test::MakeCanvas(s).CreateChild("Pages");
        view.size = {1080, 1000};
        auto& content = view.CreateChild("Content");
        content.size = {3 * 1080, 1000};
        content.pivot = {0, 0.5f};
        // The pivot is on the left edge, so -540 lines the first page up with the left edge of the
        // 1080 wide view.
        content.localPosition = {-540, 0, 0};
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = true;
        scroll->vertical = false;
        scroll->pageWidth = 1080;
    });
    Frames(1);
    struct Notch {
        float amount;
        int page;
    };
    // Three pages, numbered 0 to 2: the third notch forward stays on 2 and the last one back stays
    // on 0.
    for (const Notch& n : std::vector<Notch>{{1, 1}, {1, 2}, {1, 2}, {-1, 1}, {-1, 0}, {-1, 0}}) {
        SCOPED_TRACE(n.page);
        engine().input().QueueScroll(n.amount);
        // A full second per notch, so that the page turn is over before the page is read.
        Step(1);
        EXPECT_EQ(scroll->currentPage(), n.page);
    }
}

TEST_F(ScrollRectTest, AListNarrowerThanItsViewKeepsItsPlaceAcross) {
    GameObject* content = nullptr;
    LoadScene([&](Scene& s) {
        auto& view = test::MakeCanvas(s).CreateChild("View");
        view.size = {1080, 1000};
        content = &view.CreateChild("Content");
        content->size = {800, 3000};
        content->pivot = {0.5f, 1};
        view.AddComponent<ScrollRect>().content = *content;
    });
    Frames(1);
    // The content is 280 narrower than the view; it stays centred where it was placed and is not
    // pulled to a side.
    EXPECT_FLOAT_EQ(content->localPosition.x, 0);
    EXPECT_FLOAT_EQ(content->localPosition.y, 500);
}

// An item out of view scrolls in by as little as shows it, and one in view leaves the list
// where it is.
TEST_F(ScrollRectTest, ScrollsAnItemIntoViewByAsLittleAsShowsIt) {
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<GameObject*> items;
    LoadScene([&](Scene& s) {
        auto& view = test::MakeCanvas(s).CreateChild("View");
        view.size = {1080, 1000};
        content = &view.CreateChild("Content");
        content->size = {800, 3000};
        content->pivot = {0.5f, 1};
        content->localPosition = {0, 500, 0};
        for (int i = 0; i < 30; ++i) {
            auto& item = content->CreateChild("Item" + std::to_string(i));
            item.size = {800, 100};
            // Item i covers 100 * i to 100 * (i + 1) below the content's top edge, its centre
            // lying in the middle of that.
            item.localPosition = {0, -50 - 100.f * float(i), 0};
            items.push_back(&item);
        }
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = *content;
    });
    Frames(1);
    struct Case {
        int item;
        float contentTop;  // in the view, whose edges are at +-500
    };
    // Each case starts where the one before ended. At 500 the view shows 0 to 1000, so item 3
    // moves nothing. Item 12 ends at 1300, which must meet the lower edge: 1300 - 500 = 800. That
    // shows 300 to 1300, so item 5 is in view. Item 1 starts at 100 and meets the upper edge at
    // 500 + 100 = 600. Item 29 ends at 3000, giving 2500, the end of the list.
    for (const Case& c : std::vector<Case>{{3, 500}, {12, 800}, {5, 800}, {1, 600}, {29, 2500}}) {
        SCOPED_TRACE(c.item);
        scroll->ScrollIntoView(*items[size_t(c.item)]);
        EXPECT_FLOAT_EQ(content->localPosition.y, c.contentTop);
        EXPECT_FLOAT_EQ(content->localPosition.x, 0);
    }
}

}  // namespace
}  // namespace ww::engine
