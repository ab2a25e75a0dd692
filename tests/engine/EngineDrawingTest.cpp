#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace ww::engine {
namespace {

class EngineDrawingTest : public test::EngineFixture {
  protected:
    // The texts of a frame's text commands, in drawing order ("~" for a line).
    static std::vector<std::string> Order(const DrawList& list) {
        std::vector<std::string> out;
        for (const DrawCommand& c : list.commands)
            out.push_back(c.kind == DrawCommand::Kind::Line ? "~" : c.text);
        return out;
    }
};

// Layers draw in their order, and within a layer in tree order; building into last frame's
// list (whose slots are reused and, for fewer commands, trimmed) gives what a fresh one does.
TEST_F(EngineDrawingTest, DrawsByLayerThenTreeOrderIntoAReusedList) {
    engine().SetSortingLayers({"Default", "Middle", "Top"});
    std::vector<GameObject*> labels;
    LoadScene([&](Scene& scene) {
        GameObject& canvas = test::MakeCanvas(scene);
        struct Item {
            const char* text;
            const char* layer;  // nullptr: the parent's
        };
        for (const Item& item :
             std::vector<Item>{{"a top", "Top"},
                               {"b default", nullptr},
                               {"c middle", "Middle"},
                               {"d default", nullptr},
                               {"e top", "Top"},
                               {"f middle", "Middle"},
                               {"a longer default text than fits inline", nullptr}}) {
            GameObject& o = canvas.CreateChild(item.text);
            if (item.layer) o.sortingLayer = item.layer;
            o.AddComponent<Text>().text = item.text;
            labels.push_back(&o);
        }
        GameObject& line = canvas.CreateChild("Line");
        line.sortingLayer = "Middle";
        auto& renderer = line.AddComponent<LineRenderer>();
        renderer.sortingLayerName = "Top";
        renderer.SetPositionCount(2);
        renderer.SetPositions({{0, 0, 90}, {1, 1, 90}});
    });
    const std::vector<std::string> expected{
        "b default", "d default", "a longer default text than fits inline",
        "c middle",  "f middle",  "a top",
        "e top",     "~"};
    DrawList reused;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        engine().BuildDrawList(reused);
        EXPECT_EQ(Order(reused), expected);
        EXPECT_TRUE(reused == engine().BuildDrawList());
    }
    labels[1]->SetActive(false);
    labels[4]->SetActive(false);
    engine().BuildDrawList(reused);
    EXPECT_EQ(Order(reused),
              (std::vector<std::string>{"d default", "a longer default text than fits inline",
                                        "c middle", "f middle", "a top", "~"}));
    EXPECT_TRUE(reused == engine().BuildDrawList());
}

// What lies wholly outside the window is left out; what reaches into it, even turned or
// only by a corner, is drawn.
TEST_F(EngineDrawingTest, LeavesOutWhatLiesWhollyOffScreen) {
    struct Case {
        const char* text;
        Vec2 canvas;  // the label's centre, canvas px from the top left
        float rotation;
        bool drawn;
    };
    const std::vector<Case> cases{
        {"middle", {540, 960}, 0, true},
        {"parked below", {540, 1920 + 300}, 0, false},
        {"left of it", {-300, 960}, 0, false},
        {"corner in", {1080 + 40, 1920 + 40}, 0, true},
        {"turned into it", {1080 + 102, 960}, 45, true},  // unturned it would miss
    };
    LoadScene([&](Scene& scene) {
        GameObject& canvas = test::MakeCanvas(scene);
        for (const Case& c : cases) {
            GameObject& o = canvas.CreateChild(c.text);
            o.localPosition = {c.canvas.x - CANVAS_WIDTH * 0.5f, CANVAS_HEIGHT * 0.5f - c.canvas.y,
                               0};
            o.localRotation = c.rotation;
            o.size = {200, 100};
            o.AddComponent<Text>().text = c.text;
        }
    });
    const std::vector<std::string> drawn = Order(engine().BuildDrawList());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), c.text) != drawn.end(), c.drawn);
    }
}

}  // namespace
}  // namespace ww::engine
