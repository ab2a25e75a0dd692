// The feedback on a judged word beyond the preview's colours: a reason for every word not
// taken, for about a second or until the next word starts; the wrong sound and a shake for
// letters that are no word of the level; a flash, without a sound, of a line found before.
#include "game/board/AnswerFeedbackScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BoardTestKit.h"
#include "engine/ui/Button.h"

namespace ww::game::testkit {
namespace {

namespace fs = std::filesystem;

// Must differ from SHOWN_CELL: the flash test only checks that the cell has left that colour.
constexpr Color FLASH{1, 0.8f, 0.4f, 1};

// Hangs the feedback script on the board scene without any drag input. Judge takes the place of
// that input, and the tests read the pill, the preview's offset and the sounds played.
class AnswerFeedbackTest : public BoardFixture {
  protected:
    void SetUp() override {
        LoadLevel("CAT|DOG", "act");
        // The fixture's onExtraWord hook fills extraWords, so a second ACT is judged as found
        // again. Without this hook every ACT would count as new.
        board->isExtraWordFound = [this](const std::string& w) {
            return std::find(extraWords.begin(), extraWords.end(), w) != extraWords.end();
        };
        GameObject& canvas = *engine().Find("Canvas");
        // The pill's child must be called "Text", since the label is looked up by that name below.
        GameObject& pill = engine().Instantiate(
            [](GameObject& o) {
                o.AddComponent<CanvasGroup>();
                o.CreateChild("Text").AddComponent<Text>();
            },
            "Reason", &canvas);
        GameObject& host = engine().Instantiate([](GameObject&) {}, "Feedback", &canvas);
        feedback = &host.AddComponent<AnswerFeedbackScript>();
        feedback->preview = preview;
        feedback->reason = pill;
        feedback->reasonText = pill.Find("Text")->GetComponent<Text>();
        feedback->tooShortText = "Too short";
        feedback->alreadyFoundText = "Already found";
        feedback->extraAgainText = "Already found as a bonus word";
        feedback->notInWordListText = "Not in our word list";
        feedback->wrongClip = "wrong";
        feedback->flashColor = FLASH;
        // One frame runs with the fields set, then the sounds so far are dropped, so a later
        // Sounds() holds only what the test caused.
        Frames(1);
        Sounds();
    }
    // As the drag input does it: the preview holds the word when it is judged.
    void Judge(const std::string& word) {
        preview->SetText(word);
        // The check runs on the board first and may change it; Show gets the finished outcome. The
        // preview is set before both, because a fresh text after Show takes the reason away.
        feedback->Show(board->CheckAnswer(word), word);
    }
    bool ReasonOnScreen() { return feedback->reason->activeInHierarchy(); }
    // BuildScene leaves the content at x 0, so any other value is the shake.
    float PreviewOffset() { return preview->content->localPosition.x; }

    AnswerFeedbackScript* feedback = nullptr;
};

TEST_F(AnswerFeedbackTest, EveryWordNotTakenSaysWhyForAboutASecond) {
    struct Case {
        const char* word;
        const char* reason;  // "": none
        bool wrong;          // the wrong sound and a shake
    };
    // The order matters: the second CAT and the second ACT are repeats only because the cases
    // before them were judged on the same board.
    const std::vector<Case> cases = {
        {"CA", "Too short", true},
        {"CAT", "", false},
        {"CAT", "Already found", false},
        {"ACT", "", false},
        {"ACT", "Already found as a bonus word", false},
        {"TCA", "Not in our word list", true},
        {"", "", false},  // a tap without letters: nothing was spelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.word + "\"");
        Judge(c.word);
        EXPECT_EQ(feedback->reasonShown, c.reason);
        EXPECT_EQ(ReasonOnScreen(), *c.reason != 0);
        if (*c.reason) {
            EXPECT_EQ(feedback->reasonText->text, c.reason);
        }
        std::vector<std::string> sounds = Sounds();
        // Counts the wrong clip alone, because a new answer may play sounds of its own.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "wrong"), c.wrong ? 1 : 0);
        // 0.1 s falls inside the shake. The steps add up to 0.6 s, where the reason must still
        // show, and 1.1 s, where it must be gone, so each case starts with a clean screen.
        Step(0.1f);
        EXPECT_EQ(PreviewOffset() != 0, c.wrong);
        Step(0.5f);
        EXPECT_EQ(ReasonOnScreen(), *c.reason != 0) << "still readable at 0.6 s";
        Step(0.5f);
        EXPECT_FALSE(ReasonOnScreen()) << "gone after about a second";
        EXPECT_EQ(feedback->reasonShown, "");
        EXPECT_EQ(PreviewOffset(), 0) << "the shake ends where it began";
    }
}

TEST_F(AnswerFeedbackTest, AWordNotInTheListOffersItsReportLongEnoughToReachIt) {
    GameObject& button = engine().Instantiate(
        [](GameObject& o) {
            o.AddComponent<CanvasGroup>();
            o.AddComponent<engine::Button>();
        },
        "ButtonShouldCount", engine().Find("Canvas"));
    // SetUp leaves this unset, so in the other tests nothing is offered: there TCA's reason is
    // gone by 1.1 s, here it still stands then and goes by 3.1 s.
    feedback->reportButton = button;
    const fs::path dir = fs::path(::testing::TempDir()) / "ww_feedback_reports";
    // A report left by an earlier run would break the count of one line below.
    fs::remove_all(dir);
    fs::create_directories(dir);
    services().dataDir = dir;
    struct Case {
        const char* word;
        bool offered;
    };
    // CA is refused too, but as too short; only the word missing from the list brings up the
    // button.
    for (const Case& c : std::vector<Case>{{"CA", false}, {"TCA", true}, {"CAT", false}}) {
        SCOPED_TRACE(c.word);
        Judge(c.word);
        EXPECT_EQ(button.activeInHierarchy(), c.offered);
        Step(1.1f);
        EXPECT_EQ(ReasonOnScreen(), c.offered) << "held longer only with the offer";
        Step(2.0f);
        EXPECT_FALSE(ReasonOnScreen());
        EXPECT_FALSE(button.activeInHierarchy());
    }
    Judge("TCA");
    feedback->Report();
    EXPECT_FALSE(ReasonOnScreen()) << "done with once reported";
    feedback->Report();  // nothing offered any more
    std::ifstream in(dir / "word-reports.txt");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The line is tab-separated: the word, the level, "refused", and a rest that is not checked.
    // The level is the one selected after the fixture's reset.
    EXPECT_EQ(text.rfind("TCA\tWorld_0/SubWorld_0/Level_0\trefused\t", 0), 0u) << text;
    // One line end for two calls of Report: the second wrote nothing.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    fs::remove_all(dir);
}

TEST_F(AnswerFeedbackTest, TheNextWordTakesTheReasonAwayAtOnce) {
    Judge("TCA");
    // The reason outlives frames in which the preview's text stays the same, so its going below is
    // due to the new text.
    Frames(2);
    ASSERT_TRUE(ReasonOnScreen());
    preview->SetText("");  // a press: the drag input starts a fresh word
    Frames(1);
    EXPECT_FALSE(ReasonOnScreen());
    EXPECT_EQ(feedback->reasonShown, "");
}

TEST_F(AnswerFeedbackTest, AnAnswerFoundBeforeFlashesItsLineWithASoundOfItsOwn) {
    Judge("DOG");
    // The line's cells must have reached SHOWN_CELL before the flash, as that is the colour it is
    // compared with. The sounds of finding DOG are dropped next.
    Step(1.5f);  // the letters have landed
    Sounds();
    // Reads the colour afresh at each call, from the first cell of DOG, the second line.
    auto cellColor = [&] { return Line(1).cells.front()->background->color; };
    ASSERT_EQ(cellColor(), SHOWN_CELL);
    Judge("DOG");
    Step(AnswerFeedbackScript::FLASH_TIME / 2);
    EXPECT_NE(cellColor(), SHOWN_CELL);
    // CAT has not been found in this test, so its cells are still empty.
    EXPECT_EQ(Line(0).cells.front()->background->color, EMPTY_CELL) << "only its own line";
    // Half a flash has passed already, so this ends at one and a half times FLASH_TIME, well past
    // its end.
    Step(AnswerFeedbackScript::FLASH_TIME);
    EXPECT_EQ(cellColor(), SHOWN_CELL);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"again"})) << "its own sound, not the match";
}

}  // namespace
}  // namespace ww::game::testkit
