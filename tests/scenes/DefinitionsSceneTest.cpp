// What a found word means, in the real gameplay scene: a tap on a solved line opens its
// definition card (an unsolved line shows nothing), the extra-word dialog lists the level's
// found words and opens theirs over it, the definitions are read only when first needed,
// and a missing file leaves the card saying so.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "SceneTest.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/AccessOptions.h"
#include "framework/DialogController.h"
#include "game/board/GameStateScript.h"
#include "game/board/LineWordScript.h"
#include "game/board/WordRegionScript.h"
#include "game/definitions/DefinitionCardScript.h"
#include "game/definitions/FoundWordsScript.h"
#include "game/definitions/WordDefinitions.h"
#include "scenes/Scenes.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;
using framework::DialogController;
using framework::DialogType;
using game::DefinitionCardScript;
using game::GameStateScript;
using game::WordDefinitions;
using game::WordRegionScript;

namespace fs = std::filesystem;

// Level 6 of the first sub-world: the wheel "idkn", answers INK, KID, KIND, valid DIN, DINK,
// KIN.
constexpr int LEVEL = 5;

class DefinitionsSceneTest : public test::SceneTest {
  protected:
    // The shipped assets in a folder of their own, so that the definitions are read anew.
    explicit DefinitionsSceneTest(bool withDefinitions = true) {
        std::random_device entropy;
        assets_ = fs::path(::testing::TempDir()) /
                  ("ww_definitions_scene_" + std::to_string(entropy()) + std::to_string(entropy()));
        fs::create_directories(assets_);
        for (const auto& entry : fs::directory_iterator(WW_TEST_ASSETS_DIR))
            if (withDefinitions || entry.path().filename() != WordDefinitions::RESOURCE)
                fs::copy_file(entry.path(), assets_ / entry.path().filename());
        services().resources.SetRoot(assets_);
    }
    ~DefinitionsSceneTest() override {
        ResetEngine();
        std::error_code ignored;
        fs::remove_all(assets_, ignored);
    }

    WordRegionScript& Play() {
        SceneTest::Play(0, 0, LEVEL);
        Step(1);
        return *WordRegionScript::instance;
    }
    void TapObject(const GameObject& object) { Tap(engine().ScreenRect(object).Center()); }
    void TapLine(int index) {
        TapObject(WordRegionScript::instance->lines.at(size_t(index))->gameObject());
        Step(0.3f);
    }
    std::string Current() { return CurrentDialogName(); }
    DefinitionCardScript* Card() {
        return dynamic_cast<DefinitionCardScript*>(DialogController::instance->current());
    }

  private:
    fs::path assets_;
};

TEST_F(DefinitionsSceneTest, ASolvedLineShowsItsDefinitionAnUnsolvedOneNothing) {
    WordRegionScript& board = Play();
    EXPECT_FALSE(WordDefinitions::SharedLoaded()) << "read at start-up";

    TapLine(1);  // KID, not found yet
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(WordDefinitions::SharedLoaded());

    board.CheckAnswer("KID");
    Step(1);
    TapLine(1);
    ASSERT_EQ(Current(), "Definition");
    DefinitionCardScript* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(WordDefinitions::SharedLoaded());
    EXPECT_EQ(card->word, "KID");
    ASSERT_FALSE(card->lines.empty());
    EXPECT_NE(card->lines.front().find("1. "), std::string::npos) << card->lines.front();

    // The parts stand between the word and the footer, inside the card.
    Rect panel = engine().ScreenRect(*card->panel);
    float below = engine().ScreenRect(card->wordText->gameObject()).y +
                  engine().ScreenRect(card->wordText->gameObject()).h;
    for (int i = 0; GameObject* part = card->panel->Find("Part_" + std::to_string(i)); ++i) {
        SCOPED_TRACE(i);
        for (const char* label : {"Heading", "Senses"}) {
            Rect r = engine().ScreenRect(*part->Find(label));
            EXPECT_GE(r.y, below - 0.5f);
            EXPECT_LE(r.y + r.h, engine().ScreenRect(card->footer->gameObject()).y + 0.5f);
            EXPECT_GE(r.x, panel.x);
            EXPECT_LE(r.x + r.w, panel.x + panel.w);
            below = r.y + r.h;
        }
    }

    // A tap anywhere closes it; the board is as it was.
    TapObject(board.gameObject());
    Step(0.5f);
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(board.lines[1]->isShown);
    EXPECT_FALSE(board.lines[0]->isShown);
}

TEST_F(DefinitionsSceneTest, TheExtraWordDialogListsTheFoundWordsAndDefinesThem) {
    WordRegionScript& board = Play();
    board.CheckAnswer("KIND");
    board.CheckAnswer("DIN");  // an extra word
    Step(1);
    DialogController::instance->ShowDialog(DialogType::ExtraWord);
    Step(0.5f);
    auto* dialog = DialogController::instance->current();
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->gameObject().GetComponentInChildren<game::FoundWordsScript>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->words, (std::vector<std::string>{"KIND", "DIN"}));
    EXPECT_EQ(list->answerCount, 1);
    GameObject* extra = dialog->gameObject().Find("Panel/FoundWords/Grid/FoundWord_1");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->GetComponent<Image>()->color, list->extraColor);
    EXPECT_FALSE(dialog->gameObject().Find("Panel/NoWordsFound")->activeSelf());

    TapObject(*extra);
    Step(0.3f);
    ASSERT_EQ(Current(), "Definition");
    EXPECT_EQ(Card()->word, "DIN");
    EXPECT_TRUE(dialog->IsShowing()) << "the dialog stays open beneath the card";
    Card()->Close();
    Step(0.5f);
    EXPECT_EQ(Current(), "ExtraWord");
}

// At every text size the card's texts grow with it, each within its box and one beneath the
// other; the card stays on the screen, or, taller than the screen, scrolls within it.
TEST_F(DefinitionsSceneTest, TheLongestDefinitionsFitOnTheScreenAtEveryTextSize) {
    Play();
    for (int percent : framework::AccessOptions::TEXT_SIZES) {
        framework::AccessOptions::SetTextSize(percent);
        Frames(1);
        // The answers with the most to say, and a word with one short sense.
        for (const char* word : {"SHORT", "RIGHT", "LEFT", "BEST", "WELL", "KIN"}) {
            SCOPED_TRACE(std::string(word) + " at " + std::to_string(percent) + " %");
            DefinitionCardScript* card =
                DefinitionCardScript::ShowFor(word, framework::DialogShow::REPLACE_CURRENT);
            ASSERT_NE(card, nullptr);
            Step(0.3f);
            ASSERT_FALSE(card->lines.empty());
            std::vector<GameObject*> texts{&card->wordText->gameObject()};
            for (int i = 0; GameObject* part = card->panel->Find("Part_" + std::to_string(i)); ++i)
                for (const char* label : {"Heading", "Senses"})
                    if (GameObject* o = part->Find(label); o->activeSelf()) texts.push_back(o);
            texts.push_back(card->reportButton->Find("Label"));
            texts.push_back(&card->footer->gameObject());
            Rect panel = engine().ScreenRect(*card->panel);
            float below = panel.y;
            for (GameObject* o : texts) {
                SCOPED_TRACE(o->path());
                const Text& text = *o->GetComponent<Text>();
                EXPECT_FLOAT_EQ(text.drawnFontSize(), text.fontSize * float(percent) / 100);
                const Text::Extent e = text.extent();
                EXPECT_LE(e.width, o->size.x + 0.5f);
                EXPECT_LE(e.lines > 1 ? e.height : text.drawnFontSize(), o->size.y + 0.5f);
                const Rect r = engine().ScreenRect(*o);
                EXPECT_GE(r.y, below - 0.5f);
                EXPECT_GE(r.x, panel.x);
                EXPECT_LE(r.x + r.w, panel.x + panel.w);
                below = r.y + r.h;
            }
            EXPECT_LE(below, panel.y + panel.h) << "the footer stays on the card";
            Rect screen = engine().ScreenRect(*card->gameObject().Find("ButtonCloseCard"));
            auto* scroll = card->gameObject().GetComponent<ScrollRect>();
            if (scroll && scroll->enabled) {
                EXPECT_GT(panel.h, screen.h * 0.9f) << "scrolls only when it must";
                EXPECT_NEAR(panel.y, screen.y, 0.5f) << "starts at its top";
            } else {
                EXPECT_GE(panel.y, screen.y);
                EXPECT_LE(panel.y + panel.h, screen.y + screen.h);
            }
            card->Close();
            Step(0.5f);
        }
    }
}

class NoDefinitionsSceneTest : public DefinitionsSceneTest {
  protected:
    NoDefinitionsSceneTest() : DefinitionsSceneTest(false) {}
};

TEST_F(NoDefinitionsSceneTest, TheCardSaysThereIsNoDefinitionAfterOneLogLine) {
    WordRegionScript& board = Play();
    board.CheckAnswer("INK");
    Step(1);
    LogCapture log;
    TapLine(0);
    ASSERT_EQ(Current(), "Definition");
    ASSERT_EQ(Card()->lines.size(), 1u);
    EXPECT_EQ(Card()->lines.front(), Card()->noDefinitionText);
    Card()->Close();
    Step(0.5f);
    TapLine(0);
    EXPECT_EQ(Current(), "Definition");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("WordDefinitions"));
}

}  // namespace
}  // namespace ww::scenes
