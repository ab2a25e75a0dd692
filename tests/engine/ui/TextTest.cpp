#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/EngineFixture.h"

namespace ww::engine {
namespace {

class TextTest : public test::EngineFixture {
  protected:
    Text& Label(const std::string& text, float fontSize, Vec2 box, bool wrap) {
        Text* label = nullptr;
        LoadScene([&](Scene& scene) {
            GameObject& o = test::MakeCanvas(scene).CreateChild("Label");
            o.size = box;
            label = &o.AddComponent<Text>();
            label->text = text;
            label->fontSize = fontSize;
            label->wrap = wrap;
            label->followsLetterScale = true;
            label->fitsBox = true;
        });
        return *label;
    }
    float Width(const std::string& text, float size) {
        return backend().text().Measure(text, size, FontWeight::Bold, FontFace::Default).width;
    }
};

// A label in a fixed box grows with the letter scale as far as the box holds it, and one
// the box cannot hold even at its design size shrinks until it fits, within a limit.
TEST_F(TextTest, AFittingLabelTakesTheLargestSizeItsBoxHolds) {
    struct Case {
        const char* what;
        float scale;
        float boxFor;  // the box is as wide as the text at this size (0: no box)
        bool wrap;
        float atLeast, atMost;  // the drawn size
    };
    const float design = 60;
    for (const Case& c : std::vector<Case>{
             {"room for all of it", 2, 130, false, 120, 120},
             {"room for part of it", 2, 80, false, 78, 80},
             {"smaller than the design", 1, 50, false, 48, 50},
             {"far too small: the legible limit", 1, 10, false, 36, 36},
             {"no box: as wanted", 2, 0, false, 120, 120},
             {"wrapped into a box two lines tall", 2, 70, true, 78, 90},
         }) {
        SCOPED_TRACE(c.what);
        const std::string text = "Spell the words";
        const Vec2 box =
            c.boxFor > 0 ? Vec2{Width(text, c.boxFor), c.wrap ? 200.f : c.boxFor} : Vec2{};
        Text& label = Label(text, design, box, c.wrap);
        engine().letterScale = c.scale;
        const float size = label.drawnFontSize();
        EXPECT_GE(size, c.atLeast);
        EXPECT_LE(size, c.atMost);
        if (c.boxFor > 10) {
            EXPECT_LE(label.extent().width, box.x);
            EXPECT_LE(size, box.y);
        }
    }
}

}  // namespace
}  // namespace ww::engine
