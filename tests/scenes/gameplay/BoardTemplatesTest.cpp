// The board's templates driven by the board itself: what a player sees of cells, lines and
// the compliment banner.
#include "scenes/gameplay/BoardTemplates.h"

#include <gtest/gtest.h>

#include <memory>

#include "../SceneTest.h"
#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/ConfigController.h"
#include "framework/MonoUtilsScript.h"
#include "game/board/CellScript.h"
#include "game/board/ComplimentScript.h"
#include "game/board/LineWordScript.h"
#include "game/board/WordRegionScript.h"
#include "scenes/Builder.h"
#include "scenes/theme/Theme.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;
using game::ComplimentScript;
using game::WordRegionScript;

// Builds a small scene holding only what the board needs, with the real template functions plugged
// in, and loads a level of two answers. The tests then act on the board and the banner and look at
// the objects that the templates made.
class BoardTemplatesTest : public test::SceneTest {
  protected:
    BoardTemplatesTest() {
        LoadScene([](Scene& s) {
            Ui canvas = Ui::CanvasRoot(s, "Canvas");
            canvas.Add<framework::ConfigController>();  // no cell font size: the template's
            auto& utils = canvas.Add<framework::MonoUtilsScript>();
            // The board gets its cells and lines through these template functions, so they must be
            // set before Load is called.
            utils.cell = BuildCell;
            utils.lineWord = BuildLineWord;
            utils.textFlyTransform = canvas.Child("TextFly").object();
            Ui board = canvas.Child("Board").Size(theme::size::BOARD_SIZE);
            // Puts the board's origin at its bottom-left corner, from which the line positions
            // checked below are measured.
            board.object().pivot = {0, 0};
            auto& region = board.Add<WordRegionScript>();
            Ui banner = canvas.Child("Compliment");
            BuildComplimentBanner(banner.object());
            // The banner has to be built first, because that is what gives the object its
            // ComplimentScript.
            region.compliment = banner.object().GetComponent<ComplimentScript>();
        });
        board = WordRegionScript::instance;
        compliment = board->compliment.get();
        auto level = std::make_shared<game::GameLevelScript>();
        level->word = "abcd";
        // Answers are separated by a bar, so this makes two lines, of three and four letters. They
        // are in lower case here, and the cells show capitals.
        level->answers = "abc|dcba";
        board->Load(level);
        Frames(1);
    }
    WordRegionScript* board = nullptr;
    ComplimentScript* compliment = nullptr;
};

TEST_F(BoardTemplatesTest, CellsAreFaintUntilTheirLetterShows) {
    auto& line = *board->lines[0];
    EXPECT_EQ(line.gameObject().rect().x, 0);  // a line's origin is its bottom-left corner
    EXPECT_EQ(line.gameObject().rect().y, 0);
    for (auto* cell : line.cells) {
        auto* background = cell->gameObject().GetComponent<Image>();
        EXPECT_EQ(background->color, theme::color::CELL_EMPTY);
        EXPECT_EQ(background->shape.kind, ShapeKind::RoundedRect);
        // The corner radius grows with the cell size the board worked out, so it is compared with
        // a tolerance and not exactly.
        EXPECT_NEAR(background->shape.cornerRadius,
                    theme::size::CELL_RADIUS_RATIO * board->cellSize, 1e-3f);
        // A target, so a tap tells its line which letter was chosen; the line's button
        // takes the press.
        EXPECT_TRUE(background->raycastTarget);
        EXPECT_EQ(cell->gameObject().GetComponent<Button>(), nullptr);
        auto& label = cell->letterText->gameObject();
        EXPECT_EQ(label.parent(), &cell->gameObject());
        EXPECT_EQ(label.localPosition, (Vec3{0, 0, 0}));
        // The label keeps a box of 80 by 80, and its font size is derived from that 80, as the
        // scene's ConfigController sets no size of its own.
        EXPECT_EQ(label.size, (Vec2{80, 80}));
        EXPECT_FLOAT_EQ(cell->letterText->fontSize, 80 * theme::size::CELL_FONT_RATIO);
        EXPECT_EQ(cell->letterText->color, theme::color::CELL_LETTER);
    }

    // A hint opens one cell, the first that is still hidden. Cell 0 takes the full colour and
    // shows A for the level's "a", while cell 1 stays faint.
    line.ShowHint();
    EXPECT_EQ(line.cells[0]->gameObject().GetComponent<Image>()->color, theme::color::CELL);
    EXPECT_EQ(line.cells[0]->letterText->text, "A");
    EXPECT_EQ(line.cells[1]->gameObject().GetComponent<Image>()->color, theme::color::CELL_EMPTY);
}

TEST_F(BoardTemplatesTest, TheBannerRestsInvisibleAndPopsUpOnce) {
    auto* animator = compliment->anim.get();
    ASSERT_NE(animator, nullptr);
    // Reads the value anew on each call, so the same lambda serves before, during and after the
    // animation.
    auto alpha = [&] { return compliment->gameObject().GetComponent<CanvasGroup>()->alpha; };
    EXPECT_EQ(animator->CurrentStateName(), ComplimentScript::IDLE_STATE);
    EXPECT_EQ(alpha(), 0);
    // The texts are indexed by the Type value, so there must be exactly one for each type; a new
    // type needs its text at the same position.
    EXPECT_EQ(compliment->sprites.size(), size_t(ComplimentScript::TYPE_COUNT));
    EXPECT_EQ(compliment->sprites[size_t(ComplimentScript::Type::Great)], "Great!");

    compliment->Show(ComplimentScript::Type::Excellent);
    EXPECT_EQ(compliment->sRenderer->text, "Excellent!");
    // Halfway through, the banner is fully visible and refuses another compliment.
    Step(COMPLIMENT_SHOW_SECONDS * 0.5f);
    EXPECT_FALSE(compliment->IsAvailable2Show());
    EXPECT_EQ(alpha(), 1);
    // Together the two steps come to the whole show time plus 0.05 s, so the animation is surely
    // over and the banner is back at rest.
    Step(COMPLIMENT_SHOW_SECONDS * 0.5f + 0.05f);
    EXPECT_TRUE(compliment->IsAvailable2Show());
    EXPECT_EQ(alpha(), 0);
}

}  // namespace
}  // namespace ww::scenes
