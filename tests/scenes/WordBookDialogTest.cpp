// The book of words with a long game's worth of words: only the rows in view are objects,
// and scrolling (as a drag or the mouse wheel moves the list) rebinds them to the words
// that come into view, in the order shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SceneTest.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/DialogController.h"
#include "framework/KeyboardFocus.h"
#include "framework/SceneIndex.h"
#include "game/definitions/WordBook.h"
#include "game/definitions/WordBookDialog.h"

namespace ww::test {
namespace {

using namespace ww::engine;

constexpr int WORDS = 2000;

std::string WordOf(int n) {
    std::string word;
    for (int i = 0; i < 4; ++i, n /= 26)
        word += char('A' + n % 26);
    return word;
}

class WordBookDialogTest : public SceneTest {
  protected:
    // The book holding WORDS answers, open over the home screen.
    game::WordBookDialog* OpenFullBook() {
        game::WordBook book = game::WordBook::Load();
        for (int i = 0; i < WORDS; ++i)
            book.Add({WordOf(i), game::WordKind::Answer, ""});
        Enter(framework::HOME_SCENE);
        auto* dialog = dynamic_cast<game::WordBookDialog*>(
            framework::DialogController::instance->ShowDialog(framework::DialogType::WordBook));
        Step(0.3f);
        return dialog;
    }
};

TEST_F(WordBookDialogTest, OnlyTheRowsInViewExistAndScrollingRebindsThem) {
    game::WordBookDialog* dialog = OpenFullBook();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->shown.size(), std::size_t(WORDS));
    GameObject* content = dialog->view->content.get();
    ASSERT_NE(content, nullptr);
    EXPECT_LT(content->children().size(), 40u) << "a pool, not a chip per word";

    auto chipText = [&](std::size_t index) -> std::string {
        GameObject* chip = content->Find("BookWord_" + std::to_string(index));
        if (!chip || !chip->activeSelf()) return "<none>";
        return chip->Find("Text")->GetComponent<Text>()->text;
    };
    EXPECT_EQ(chipText(0), WordOf(0));
    EXPECT_EQ(chipText(1), WordOf(1));
    struct Case {
        float position;  // of the scroll range, 0 at the top
    };
    for (const Case& c : {Case{1.0f}, Case{0.5f}, Case{0.0f}}) {
        SCOPED_TRACE(c.position);
        dialog->view->SetNormalizedPosition({0, c.position});
        Frames(1);
        const float step = dialog->cellSize.y + dialog->spacing.y;
        const float offset = content->localPosition.y;
        const std::size_t first =
            std::size_t(offset / step) * std::size_t(std::max(dialog->columns, 1));
        EXPECT_EQ(chipText(first), dialog->WordAt(first));
        EXPECT_EQ(chipText(first + 1), dialog->WordAt(first + 1));
    }
    dialog->SetAlphabetical(true);
    dialog->Type('z');
    Frames(1);
    EXPECT_EQ(dialog->WordAt(0).substr(0, 1), "Z");
    EXPECT_EQ(chipText(0), dialog->WordAt(0));
    EXPECT_LT(dialog->WordAt(0), dialog->WordAt(1));
}

// Going down the list by keyboard: each row below the view scrolls in as the ring reaches it,
// and the ring stays on the word it went to while the chips are bound to other words.
TEST_F(WordBookDialogTest, TheFocusRingScrollsDownTheListWordByWord) {
    game::WordBookDialog* dialog = OpenFullBook();
    ASSERT_NE(dialog, nullptr);
    auto press = [&](KeyCode key) {
        engine().input().QueueKey({key, 0, false});
        Frames(2);
    };
    auto* focus = framework::KeyboardFocus::instance;
    ASSERT_NE(focus, nullptr);
    auto focused = [&]() -> GameObject* {
        return focus->focused() ? &focus->focused()->gameObject() : nullptr;
    };
    for (int i = 0; i < 12 && !(focused() && focused()->name == "BookWord_0"); ++i)
        press(KeyCode::Tab);
    ASSERT_TRUE(focused() && focused()->name == "BookWord_0");
    const Rect view = engine().ScreenRect(dialog->view->gameObject());
    const std::size_t columns = std::size_t(std::max(dialog->columns, 1));
    for (std::size_t row = 1; row <= 30; ++row) {
        press(KeyCode::Down);
        const std::size_t index = row * columns;
        SCOPED_TRACE(index);
        GameObject* chip = focused();
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->name, "BookWord_" + std::to_string(index));
        EXPECT_EQ(chip->Find("Text")->GetComponent<Text>()->text, dialog->WordAt(index));
        const Rect r = engine().ScreenRect(*chip);
        EXPECT_GE(r.y, view.y - 0.5f);
        EXPECT_LE(r.y + r.h, view.y + view.h + 0.5f);
    }
}

}  // namespace
}  // namespace ww::test
