/*
 * Opens the level selection for a chosen sub-world and checks what the controller sets up around
 * the tiles: the title, the number of tiles and the starting scroll offset. The offset depends on
 * both the selection and the unlocked position, so each test sets these before the scene loads.
 */
#include "game/navigation/SelectLevelControllerScript.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "game/navigation/NavigationTestKit.h"

namespace ww::game {
namespace {

using namespace testkit;

class SelectLevelControllerScriptTest : public NavigationTest {
  protected:
    void Open(int world, int subWorld) {
        GameStateScript::currentWorld = world;
        GameStateScript::currentSubWorld = subWorld;
        GameStateScript::currentSubWorldName = "Fern Hollow";
        GameStateScript::hasSelection = true;  // chosen on the world screen
        LoadScene(BuildLevelSelection, LEVEL_SCENE, "Level");
        Frames(1);
    }
    GameObject& Grid() { return *engine().Find("Grid"); }
};

TEST_F(SelectLevelControllerScriptTest, TheTitleIsTheSubWorldsNameInCapitals) {
    Open(1, 0);
    EXPECT_EQ(SelectLevelControllerScript::instance->levelNameText->text, "FERN HOLLOW");
    EXPECT_EQ(Grid().childCount(), 18u);
}

TEST_F(SelectLevelControllerScriptTest, TheCurrentLevelScrollsToTheMiddleAsFarAsTheGridAllows) {
    // 18 levels in rows of 4 and 250 px: a grid of 1200 px under a view of 700.
    struct Case {
        int ul;
        float expected;  // clamp(-350 - y, 0, range)
    };
    // Index 9 is in the third row with its centre at y = -600, so -350 + 600 = 250 brings it to
    // the middle. Index 0 gives -250, held at 0; index 17 at -1100 gives 750, held at the range of
    // 500.
    for (const auto& c : std::vector<Case>{{0, 0}, {9, 250}, {17, 500}}) {
        SCOPED_TRACE(c.ul);
        Reset();
        Unlock(2, 1, c.ul);
        Open(2, 1);
        EXPECT_FLOAT_EQ(Grid().size.y, 5 * 200 + 4 * 50);
        const float y = Grid().child(size_t(c.ul)).localPosition.y;
        EXPECT_FLOAT_EQ(Grid().localPosition.y, std::clamp(-350.f - y, 0.f, Grid().size.y - 700.f));
        EXPECT_FLOAT_EQ(Grid().localPosition.y, c.expected);
    }
}

TEST_F(SelectLevelControllerScriptTest, AnotherSubWorldKeepsTheScrollPosition) {
    // Level 17 is unlocked in 2/1, but 2/0 is opened. Matching the level number alone would scroll
    // this grid to 500.
    Unlock(2, 1, 17);
    Open(2, 0);
    EXPECT_FLOAT_EQ(Grid().localPosition.y, 0);
}

TEST_F(SelectLevelControllerScriptTest, ASelectionPastTheLastWorldShowsAnEmptyGrid) {
    LogCapture log;
    // Worlds run from 0 to 9, so 10 is the position left behind when the whole game is finished.
    Open(10, 0);
    EXPECT_TRUE(log.Contains("has no levels"));
    EXPECT_EQ(Grid().childCount(), 0u);
}

}  // namespace
}  // namespace ww::game
