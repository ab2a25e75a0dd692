/*
 * Tests a progress bar that shows its value by resizing its own object. The full width is taken
 * from the object's size, and setting current stores the value and redraws, while setting target
 * alone does not. Callers therefore set target first and current second.
 */
#include "game/rewards/ExtraProgressScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace ww::game {
namespace {

using namespace ww::engine;

class ExtraProgressScriptTest : public test::EngineFixture {
  protected:
    ExtraProgressScript& Bar() {
        // Loads a new scene on each call, so no case starts from the width that the one before it
        // left.
        LoadScene([](Scene& s) {
            auto& bar = s.CreateObject("Bar");
            bar.size = {300, 20};
            bar.AddComponent<ExtraProgressScript>();
        });
        return *engine().Find("Bar")->GetComponent<ExtraProgressScript>();
    }
};

TEST_F(ExtraProgressScriptTest, TheWidthShowsCurrentOutOfTargetWithinTheFullWidth) {
    struct Case {
        float target, current, width;
    };
    for (const auto& c : std::vector<Case>{
             {5, 0, 0}, {5, 3, 180}, {5, 5, 300}, {5, 7, 300}, {10, 7, 210}, {5, -2, 0}}) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.target));
        auto& bar = Bar();
        EXPECT_FLOAT_EQ(bar.maxWidth, 300);
        bar.target = c.target;
        // The width is 300 * current / target, kept within 0 and 300: 3 of 5 gives 180, while 7 of
        // 5 would give 420 and stops at 300.
        bar.current(c.current);
        EXPECT_FLOAT_EQ(bar.gameObject().size.x, c.width);
        EXPECT_FLOAT_EQ(bar.gameObject().size.y, 20);
    }
}

TEST_F(ExtraProgressScriptTest, OnlySettingCurrentRedrawsAndAZeroTargetNever) {
    auto& bar = Bar();
    bar.current(3);  // target still 0
    EXPECT_FLOAT_EQ(bar.gameObject().size.x, 300);
    EXPECT_FLOAT_EQ(bar.current(), 3);

    bar.target = 5;
    EXPECT_FLOAT_EQ(bar.gameObject().size.x, 300);
    bar.current(1);
    EXPECT_FLOAT_EQ(bar.gameObject().size.x, 60);
    bar.target = 10;  // the width stays until the next redraw
    EXPECT_FLOAT_EQ(bar.gameObject().size.x, 60);
}

TEST_F(ExtraProgressScriptTest, ValuesSetWhileTheSceneIsBuiltAreDrawnWhenItIsCreated) {
    LoadScene([](Scene& s) {
        auto& object = s.CreateObject("Bar");
        object.size = {300, 20};
        auto& bar = object.AddComponent<ExtraProgressScript>();
        bar.target = 5;
        // The full width must be measured before this value is drawn; measured afterwards,
        // maxWidth would be 120 and not 300.
        bar.current(2);
    });
    auto& bar = *engine().Find("Bar")->GetComponent<ExtraProgressScript>();
    EXPECT_FLOAT_EQ(bar.maxWidth, 300);
    EXPECT_FLOAT_EQ(bar.gameObject().size.x, 120);
}

}  // namespace
}  // namespace ww::game
