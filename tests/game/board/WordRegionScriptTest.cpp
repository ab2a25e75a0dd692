/*
 * Drives a word board through the fixture's scene and checks where its lines land, how it answers
 * words and hints, and what it stores. A test loads a level from a '|' separated answer list, acts
 * through calls such as CheckAnswer or HintClick, then reads back line positions, letters shown,
 * sounds, balance and completions. Saved progress lives in the preference store outside the board,
 * and loading a level restores it, so it has to be written before LoadLevel and forgotten between
 * cases that must start empty. Sounds() hands over what was played since its last call, so a bare
 * call discards earlier sounds.
 */
#include "game/board/WordRegionScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BoardTestKit.h"
#include "engine/Log.h"
#include "framework/CUtils.h"
#include "game/rewards/CurrencyController.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"

namespace ww::game {
namespace {

using namespace testkit;
using storage::Prefs;

// Slack in board units for comparing the heights of rows across columns.
constexpr float TOLERANCE = 0.05f;

// Joins n copies with '|' between them, none in front: ("ab", 3) gives "ab|ab|ab", and n = 0 gives
// an empty string.
std::string Repeat(const std::string& answer, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? "|" : "") + answer;
    return out;
}

class WordRegionScriptTest : public BoardFixture {
  protected:
    // Removes the key itself instead of saving an empty list, so HasProgress, which asks only
    // whether the key exists, turns false.
    void ForgetProgress() { storage::CSecurePrefs::DeleteKey(Prefs::LEVEL_PROGRESS); }
    bool HasProgress() { return storage::CSecurePrefs::HasKey(Prefs::LEVEL_PROGRESS); }
    // Right end of line i in board units.
    float RightEnd(size_t i) { return LinePosition(i).x + Line(i).lineWidth; }
};

// --- Layout ---------------------------------------------------------------------------

TEST_F(WordRegionScriptTest, AnswersFillColumnsTopToBottomThenLeftToRight) {
    // One column serves up to 4 answers here, two serve 5 and 10, three serve 11 to 13. Rows are
    // answers / columns rounded up, and the last column takes what is left: 13 answers in 3
    // columns need 5 rows and split 5 + 5 + 3.
    struct Case {
        int answers, cols, rows;
        std::vector<int> perColumn;
    };
    for (const auto& c : std::vector<Case>{{1, 1, 1, {1}},
                                           {4, 1, 4, {4}},
                                           {5, 2, 3, {3, 2}},
                                           {10, 2, 5, {5, 5}},
                                           {11, 3, 4, {4, 4, 3}},
                                           {12, 3, 4, {4, 4, 4}},
                                           {13, 3, 5, {5, 5, 3}}}) {
        SCOPED_TRACE(c.answers);
        LoadLevel(Repeat("ab", c.answers));
        EXPECT_EQ(board->numWords, c.answers);
        EXPECT_EQ(board->numCol, c.cols);
        EXPECT_EQ(board->numRow, c.rows);
        ASSERT_EQ(int(board->lines.size()), c.answers);

        // Column by column: the same x, reading downwards, top-aligned with column 0.
        size_t i = 0;
        for (size_t col = 0; col < c.perColumn.size(); ++col) {
            // At this point i is the first line of the column and i - 1 the last line of the
            // column before it; the inner loop moves i on.
            float x = LinePosition(i).x;
            if (col > 0) {
                EXPECT_GT(x, LinePosition(i - 1).x);
            }
            for (int r = 0; r < c.perColumn[col]; ++r, ++i) {
                EXPECT_FLOAT_EQ(LinePosition(i).x, x) << "line " << i;
                // Line r is the r-th line of column 0, which is full in each case, so a partner
                // exists for every row of the later columns.
                EXPECT_NEAR(LinePosition(i).y, LinePosition(size_t(r)).y, TOLERANCE);
                if (r > 0) {
                    EXPECT_LT(LinePosition(i).y, LinePosition(i - 1).y);
                }
            }
        }
        ForgetProgress();
    }
}

TEST_F(WordRegionScriptTest, TwoColumnsOnAWideBoardMatchTheWorkedExample) {
    LoadLevel("abc|abcd|abcde|abc|abcd|abcdef");  // 1000 x 600
    // Letters are 0.08 of a cell apart, so the bottom answers "abcde" and "abcdef" are 5.32 and
    // 6.4 cells wide. With the column gap of 0.4 that makes 12.12 cells across 1000 units. The
    // second column starts at 5.72 cells, or 471.9.
    EXPECT_NEAR(board->cellSize, 1000 / 12.12f, 0.001f);
    EXPECT_NEAR(board->cellSize, 82.5f, 0.01f);
    EXPECT_FLOAT_EQ(board->startFirstColX, 0);
    EXPECT_FALSE(board->hasLongLine);

    for (size_t i : {0u, 1u, 2u})
        EXPECT_NEAR(LinePosition(i).x, 0, 1e-4f);
    for (size_t i : {3u, 4u, 5u})
        EXPECT_NEAR(LinePosition(i).x, 471.9f, 0.1f);
    // The rows stand a fifth of a cell apart (a column is 0.4 of a cell from the next, so a
    // row never reads into the next column), centred in the height.
    const float rowY[] = {357.75f, 258.75f, 159.75f};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(LinePosition(i).y, rowY[i % 3], 0.1f) << i;
    // A position is the bottom left of its line, so the cell size is added to reach a line's top.
    // The row gap is about 16.5 and the column gap about 33.
    const float rowGap = LinePosition(1).y - (LinePosition(2).y + board->cellSize);
    const float columnGap = LinePosition(3).x - RightEnd(2);
    EXPECT_GT(columnGap, rowGap * 1.5f);
    EXPECT_NEAR(LinePosition(2).y, 600 - (LinePosition(0).y + board->cellSize), 0.01f);
    // Limited by the width: the last column ends at the board's right edge.
    EXPECT_NEAR(RightEnd(5), 1000, 0.01f);
    EXPECT_EQ(LinePosition(0).z, 0);
}

TEST_F(WordRegionScriptTest, ColumnsLimitedByTheHeightAreCentred) {
    // The width alone would allow cells of 82.5, but three rows and four gaps of 0.08 need 3.32
    // cells in 200 units, so the height wins with about 60.2. The block is then about 730 wide and
    // starts about 135 from the left.
    BuildScene({.boardSize = {1000, 200}});
    LoadLevel("abc|abcd|abcde|abc|abcd|abcdef");
    const float c = 200 / 3.32f;
    EXPECT_NEAR(board->cellSize, c, 1e-3f);
    EXPECT_NEAR(board->startFirstColX, (1000 - 12.12f * c) * 0.5f, 1e-3f);
    EXPECT_NEAR(LinePosition(0).x, board->startFirstColX, 1e-3f);
    // Each column's bottom answer is its widest, so the block is symmetric.
    EXPECT_NEAR(1000 - RightEnd(5), board->startFirstColX, 0.01f);
    // Equal gaps above, between and below the rows.
    float gap = LinePosition(2).y;
    EXPECT_NEAR(LinePosition(1).y - (LinePosition(2).y + c), gap, 1e-3f);
    EXPECT_NEAR(200 - (LinePosition(0).y + c), gap, 1e-3f);
}

TEST_F(WordRegionScriptTest, AColumnIsAsWideAsItsBottomAnswer) {
    // Five answers make columns of three and two. Column 0 takes the width of "abc", 3.16 cells,
    // so the next starts at 3.56 cells, while "abcdef" at its top runs on to 6.4. The width limits
    // the cells here, so the first column starts at 0.
    LoadLevel("abcdef|ab|abc|ab|abc");
    const float c = board->cellSize;
    EXPECT_NEAR(LinePosition(3).x, Line(2).lineWidth + 0.4f * c, 1e-3f);
    // The long top answer reaches past the start of the next column.
    EXPECT_GT(RightEnd(0), LinePosition(3).x);
}

TEST_F(WordRegionScriptTest, OneColumnCentresEachLineWithMarginsAboveAndBelow) {
    LoadLevel("ab");
    // One row plus margins of 0.4 of a cell above and below is 1.8 cells, so a cell is 333.3 high
    // and the line's bottom is at 133.3.
    const float c = 600 / 1.8f;
    EXPECT_NEAR(board->cellSize, c, 1e-3f);
    EXPECT_FALSE(board->hasLongLine);
    EXPECT_NEAR(LinePosition(0).y, 0.4f * c, 1e-3f);
    EXPECT_NEAR(LinePosition(0).x + Line(0).lineWidth * 0.5f, 500, 1e-3f);

    LoadLevel("ab|abc|abcd");
    const float c3 = 600 / (2 * 0.08f + 3 + 0.8f);
    EXPECT_NEAR(board->cellSize, c3, 1e-3f);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(LinePosition(i).y, 0.4f * c3 + 1.08f * c3 * float(2 - i), 1e-3f);
        EXPECT_NEAR(LinePosition(i).x + Line(i).lineWidth * 0.5f, 500, 1e-3f);
    }
}

TEST_F(WordRegionScriptTest, AVeryLongOneColumnAnswerShrinksCellsAndSpreadsRows) {
    LoadLevel("ab|abcdefghijkl");
    EXPECT_TRUE(board->hasLongLine);
    // Twelve letters with eleven gaps need 12.88 cells, so the width cuts the cell to about 77.6,
    // where the height alone would allow about 208. The height left over is shared by three equal
    // gaps of about 148: above, between and below the two rows.
    const float c = 1000 / (11 * 0.08f + 12);
    EXPECT_NEAR(board->cellSize, c, 1e-3f);
    EXPECT_NEAR(RightEnd(1) - LinePosition(1).x, 1000, 0.01f);
    float gap = (600 - 2 * c) / 3;
    EXPECT_NEAR(LinePosition(1).y, gap, 1e-3f);
    EXPECT_NEAR(LinePosition(0).y, 2 * gap + c, 1e-3f);
}

TEST_F(WordRegionScriptTest, LinesStartFromTheBottomLeftCornerWhateverThePivot) {
    // With the pivot in the middle the bottom edge is at -300 and the horizontal centre at 0, so
    // the expected values are those of the "ab" layout moved by half the board.
    BuildScene({.boardPivot = {0.5f, 0.5f}});
    LoadLevel("ab");
    EXPECT_NEAR(LinePosition(0).y, -300 + 0.4f * board->cellSize, 1e-3f);
    EXPECT_NEAR(LinePosition(0).x + Line(0).lineWidth * 0.5f, 0, 1e-3f);
}

TEST_F(WordRegionScriptTest, AMissingOrEmptyRecordLeavesAnEmptyBoardThatIgnoresPlay) {
    BuildScene();
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing record" : "no answers");
        engine::LogCapture log;
        if (missing) {
            board->Load(nullptr);
            EXPECT_TRUE(log.Contains("no level record"));
        } else {
            // The two separators leave only empty pieces, which must count as no answers at all,
            // while the valid word list is still filled.
            LoadLevel("||", "abc");
            EXPECT_TRUE(log.Contains("no answers"));
        }
        EXPECT_TRUE(board->lines.empty());
        // Enough for several hints, so an unchanged balance means that the click found nothing to
        // reveal, not that the player could not pay.
        CurrencyController::SetBalance(1000);
        board->CheckAnswer("ABC");
        board->HintClick();
        // With no lines there is also no unsolved line; an empty board must still not count as
        // finished.
        board->CheckGameComplete();
        // "abc" is still a valid word of the record without answers.
        EXPECT_EQ(PreviewColor(), missing ? WRONG_COLOR : EXTRA_COLOR);
        EXPECT_EQ(CurrencyController::GetBalance(), 1000);
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(HasProgress());
        Frames(2);
    }
}

// --- Answer checking -------------------------------------------------------------------

TEST_F(WordRegionScriptTest, EachKindOfWordGetsItsOwnFeedback) {
    // The level is given in lower case and the words arrive in upper case, and they still match.
    // Answers are looked up before valid words, and only a whole word counts: "CATS" is wrong
    // although it contains "CAT".
    struct Case {
        std::string word;
        Color color;
        int solvedLine;  // -1: none
        std::vector<std::string> sounds;
        std::vector<std::string> extra;
    };
    for (const auto& c : std::vector<Case>{
             {"", WRONG_COLOR, -1, {}, {}},
             {"CAT", ANSWER_COLOR, 0, {"match"}, {}},  // also a valid word: an answer first
             {"BIRD", ANSWER_COLOR, 2, {"match"}, {}},
             {"ACT", EXTRA_COLOR, -1, {}, {"ACT"}},  // an extra word has its own colour
             {"CATS", WRONG_COLOR, -1, {}, {}},
             {"TAC", WRONG_COLOR, -1, {}, {}},
         }) {
        SCOPED_TRACE(c.word);
        // Without this, LoadLevel would restore the line solved by the case before. The preview,
        // the extra words and the sounds are reset for the same reason, so each case sees its own
        // effects alone.
        ForgetProgress();
        LoadLevel("cat|dog|bird", "act|cat|god");
        preview->SetDefaultColor();
        extraWords.clear();
        Sounds();

        board->CheckAnswer(c.word);
        EXPECT_EQ(PreviewColor(), c.color);
        // A solvedLine of -1 equals no index, so those cases expect all three lines to stay
        // unsolved.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Line(i).isShown, int(i) == c.solvedLine);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(extraWords, c.extra);
        EXPECT_TRUE(PreviewFading());
        Frames(1);
    }
}

TEST_F(WordRegionScriptTest, AFoundAnswerAgainOnlyGetsTheExistColourAndItsSound) {
    LoadLevel("cat|dog|bird");
    board->CheckAnswer("DOG");
    EXPECT_EQ(Prefs::levelProgress(), (std::vector<std::string>{"000", "111", "0000"}));
    Sounds();
    // The first "DOG" has saved progress. Dropping it here means that a key found after the second
    // one could only come from a new save, and a repeated answer must not save.
    ForgetProgress();
    Step(0.2f);  // the banner has had time to go back to idle

    board->CheckAnswer("DOG");
    EXPECT_EQ(PreviewColor(), EXIST_COLOR);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"again"}));
    EXPECT_FALSE(HasProgress());
    EXPECT_TRUE(compliment->IsAvailable2Show());
    EXPECT_TRUE(PreviewFading());
}

// The board passes on each valid word without remembering it; "ACT" twice is reported twice. No
// line changes, so nothing is saved either.
TEST_F(WordRegionScriptTest, ValidWordsGoToTheExtraWordsEveryTime) {
    LoadLevel("cat|dog", "act|god");
    board->CheckAnswer("ACT");
    board->CheckAnswer("ACT");
    board->CheckAnswer("GOD");
    EXPECT_EQ(extraWords, (std::vector<std::string>{"ACT", "ACT", "GOD"}));
    EXPECT_FALSE(HasProgress());
    board->onExtraWord = nullptr;
    board->CheckAnswer("ACT");  // unbound: only the preview shows it, nothing breaks
    EXPECT_EQ(PreviewColor(), EXTRA_COLOR);
}

TEST_F(WordRegionScriptTest, ARepeatedAnswerFillsEachOfItsLinesInTurn) {
    LoadLevel("ab|ab|cd");
    board->CheckAnswer("AB");
    EXPECT_EQ(PreviewColor(), ANSWER_COLOR);
    board->CheckAnswer("AB");
    EXPECT_EQ(PreviewColor(), ANSWER_COLOR);
    EXPECT_TRUE(Line(0).isShown);
    EXPECT_TRUE(Line(1).isShown);
    board->CheckAnswer("AB");
    EXPECT_EQ(PreviewColor(), EXIST_COLOR) << "already found once every line of it is solved";
    board->CheckAnswer("CD");
    EXPECT_EQ(completions, 1);
}

TEST_F(WordRegionScriptTest, EveryBoardCanBeFinished) {
    // A hint costs 150, so two bring 1000 down to 700. From "101", "000" the first hint fills the
    // gap and the second starts the next line, giving "111", "100". Right to left the next line
    // starts at its last position, "001", as the progress strings keep the order of the answer's
    // letters.
    struct Case {
        const char* name;
        bool rightToLeft;
        std::vector<std::string> saved;  // as the gifts of an absence leave it
        int hints;                       // bought after the restore
        int completions;
        int balance;  // of 1000
        std::vector<std::string> progress;
    };
    for (const auto& c : std::vector<Case>{
             // Every letter revealed while away: the restore completes the level.
             {"restored complete", false, {"111", "111"}, 0, 1, 1000, {"111", "111"}},
             // A hint that reveals the last hidden letter, out of reading order, solves the
             // line, so the next hint goes to the next line instead of charging for nothing.
             {"hidden letter in the middle", false, {"101", "000"}, 2, 0, 700, {"111", "100"}},
             {"right to left, last letter hidden", true, {"110", "000"}, 2, 0, 700, {"111", "001"}},
             {"last hints finish the level", false, {"101", "110"}, 2, 1, 700, {"111", "111"}},
         }) {
        SCOPED_TRACE(c.name);
        ForgetProgress();
        BuildScene({.rightToLeft = c.rightToLeft});
        completions = 0;
        CurrencyController::SetBalance(1000);
        // Has to come before LoadLevel, which reads it. In the first case no hint follows, so the
        // completion must come from the restore itself.
        ASSERT_TRUE(Prefs::levelProgress(c.saved));
        LoadLevel("abc|def");
        for (int i = 0; i < c.hints; ++i)
            board->HintClick();
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(CurrencyController::GetBalance(), c.balance);
        EXPECT_EQ(Progress(), c.progress);
        // Completing the level deletes its saved progress; in the cases left unfinished it must
        // still be there.
        EXPECT_EQ(HasProgress(), c.completions == 0);
    }
}

TEST_F(WordRegionScriptTest, AResumeThatRevealsTheLastLettersCompletesTheLevel) {
    LoadLevel("abc|def");
    board->CheckAnswer("ABC");
    engine().SendApplicationPause(true);
    // Written behind the board's back while it is paused, so only the resume can bring the last
    // three letters in.
    ASSERT_TRUE(Prefs::levelProgress(std::vector<std::string>{"111", "111"}));
    engine().SendApplicationPause(false);
    // The revealed letters are applied half a second after the resume; 0.6 is just past that.
    Step(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(HasProgress());
}

TEST_F(WordRegionScriptTest, TheLastLineEarnsAComplimentWhileOthersAreUnsolved) {
    // What earns the compliment is the position of the line, not being the last one left: "EF"
    // gets it with "CD" still open, while "CD" completes the level and gets none.
    LoadLevel("ab|cd|ef");
    board->CheckAnswer("AB");
    Frames(1);
    EXPECT_EQ(compliment->anim->CurrentStateName(), "Idle");
    board->CheckAnswer("EF");
    Frames(1);
    EXPECT_EQ(compliment->anim->CurrentStateName(), "Show");
    EXPECT_EQ(completions, 0);

    // Completing a small board on another line: no compliment at all.
    Step(BANNER_SECONDS + 0.1f);
    board->CheckAnswer("CD");
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(compliment->anim->CurrentStateName(), "Idle");
}

// Saves and deletions of the saved progress, in order.
class RecordingStore : public engine::MemoryPreferenceStore {
  public:
    // The list is borrowed, not copied, so it has to outlive each call that saves or deletes
    // progress through this store.
    explicit RecordingStore(std::vector<std::string>& events) : events_(events) {}
    // Notes only the progress key, then passes each write on to the base, so the board still reads
    // back what it stored.
    void Set(std::string_view key, engine::PrefValue value) override {
        if (key == Prefs::LEVEL_PROGRESS) events_.push_back("saved");
        MemoryPreferenceStore::Set(key, std::move(value));
    }
    // Noted even if the key does not exist, since the entry is made before the base looks for it.
    void DeleteKey(std::string_view key) override {
        if (key == Prefs::LEVEL_PROGRESS) events_.push_back("deleted");
        MemoryPreferenceStore::DeleteKey(key);
    }

  private:
    std::vector<std::string>& events_;
};

TEST_F(WordRegionScriptTest, TheFinalAnswerRunsItsEffectsInOrder) {
    std::vector<std::string> events;
    // The store is swapped before LoadLevel so that the board's progress writes for this level go
    // through the recorder.
    services().SetPrefs(std::make_unique<RecordingStore>(events));
    LoadLevel("ab|cd|ef|gh|ij|kl");
    // Leaves only "KL", the bottom line of the last column, so the next answer is both the last
    // line and the end of the level. The wait after it lets a running banner finish.
    for (const char* w : {"AB", "CD", "EF", "GH", "IJ"})
        board->CheckAnswer(w);
    Step(BANNER_SECONDS + 0.1f);
    Sounds();
    events.clear();
    compliment->sRenderer->text.clear();
    // The callback looks at the board in mid-answer. By then the colour is set and the line
    // solved, but the compliment, the match sound and the fade of the preview must still be to
    // come.
    board->onComplete = [&] {
        events.push_back("complete");
        EXPECT_EQ(PreviewColor(), ANSWER_COLOR);
        EXPECT_TRUE(Line(5).isShown);
        EXPECT_TRUE(compliment->sRenderer->text.empty());
        EXPECT_TRUE(Sounds().empty());
        EXPECT_FALSE(PreviewFading());
    };

    // Both compliments find the banner idle; the second choice is the one shown.
    const uint64_t seed = 3;
    services().random.Seed(seed);
    const auto& sprites = compliment->sprites;
    // A rehearsal of the two draws. Seeding again with the same number makes the board's own draws
    // repeat them, as long as nothing else draws from this generator in between.
    std::string first = framework::CUtils::GetRandom(sprites);
    std::string second = framework::CUtils::GetRandom(sprites);
    // With equal draws the test could not tell which of the two compliments stayed on the banner.
    ASSERT_NE(first, second) << "pick a seed whose two draws differ";
    services().random.Seed(seed);

    board->CheckAnswer("KL");
    // The final answer is saved like any other, and that save is deleted again before the
    // completion is announced.
    EXPECT_EQ(events, (std::vector<std::string>{"saved", "deleted", "complete"}));
    EXPECT_EQ(compliment->sRenderer->text, second);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"match"}));
    EXPECT_TRUE(PreviewFading());

    Frames(1);
    EXPECT_EQ(compliment->anim->CurrentStateName(), "Show");
    // One full showing ends here. A second showing left waiting by the double compliment would be
    // seen as anything but Idle either now or after the further wait.
    Step(BANNER_SECONDS + 0.05f);
    EXPECT_EQ(compliment->anim->CurrentStateName(), "Idle");
    Step(BANNER_SECONDS);
    EXPECT_EQ(compliment->anim->CurrentStateName(), "Idle");  // played once
}

// --- Hints -----------------------------------------------------------------------------

TEST_F(WordRegionScriptTest, AHintCostsItsPriceOrOpensTheShop) {
    // The price is 150: with 149 the shop opens and nothing changes, while exactly 150 is enough
    // and leaves 0. On a solved board the click takes no money and opens no shop, whatever the
    // balance.
    struct Case {
        int balance;
        bool allSolved;
        int balanceAfter;
        bool shop;
        std::vector<std::string> progress;  // empty: none saved
        int hintsCounted;
    };
    for (const auto& c : std::vector<Case>{
             {149, false, 149, true, {}, 0},
             {150, false, 0, false, {"100", "00"}, 1},
             {1000, true, 1000, false, {"111", "11"}, 0},
         }) {
        SCOPED_TRACE(c.balance);
        BuildScene();
        ForgetProgress();
        LoadLevel("abc|de");
        if (c.allSolved) {
            // Finishing the level must work with no callback bound, and it leaves the completion
            // count alone.
            board->onComplete = nullptr;
            board->CheckAnswer("ABC");
            board->CheckAnswer("DE");
            ASSERT_FALSE(HasProgress());
            // Completion has just deleted the progress, so it is put back by hand; the check after
            // the click then shows that a hint with nothing to reveal leaves it as it was.
            Prefs::levelProgress(Progress());
        }
        // The count is kept per level in the preferences, so it is compared as a difference
        // instead of relying on it being 0 at the start of each case.
        int hintsBefore = Prefs::GetNumHint(0, 0, 0);
        CurrencyController::SetBalance(c.balance);
        Sounds();

        board->HintClick();
        EXPECT_EQ(CurrencyController::GetBalance(), c.balanceAfter);
        auto* dialog = framework::DialogController::instance->current();
        EXPECT_EQ(dialog != nullptr, c.shop);
        if (dialog) {
            EXPECT_EQ(dialog->dialogType, framework::DialogType::Shop);
        }
        // The button's click, and the reveal's own sound when a letter was paid for.
        EXPECT_EQ(Sounds(), c.hintsCounted ? (std::vector<std::string>{"click", "hint"})
                                           : (std::vector<std::string>{"click"}));
        EXPECT_EQ(Prefs::levelProgress(), c.progress);
        EXPECT_EQ(Prefs::GetNumHint(0, 0, 0) - hintsBefore, c.hintsCounted);
        EXPECT_EQ(Progress()[0], c.allSolved ? "111" : (c.shop ? "000" : "100"));
        Frames(1);
    }
}

TEST_F(WordRegionScriptTest, HintsGoToTheFirstUnsolvedLineAndCanCompleteTheLevel) {
    LoadLevel("ab|cd");
    CurrencyController::SetBalance(1000);
    board->CheckAnswer("AB");
    Sounds();
    board->HintClick();
    EXPECT_EQ(Progress(), (std::vector<std::string>{"11", "10"}));
    EXPECT_EQ(completions, 0);

    // This reveals the last letter of the last line. The level completes and its progress goes,
    // but through the hint and not through CheckAnswer, so the effects of a found answer stay
    // away.
    board->HintClick();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(HasProgress());
    EXPECT_EQ(CurrencyController::GetBalance(), 700);
    EXPECT_EQ(Prefs::GetNumHint(0, 0, 0), 2);
    // No answer colour, no match sound, no last-line compliment.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"click", "hint", "click", "hint"}));
    Frames(1);
    EXPECT_EQ(compliment->anim->CurrentStateName(), "Idle");
}

TEST_F(WordRegionScriptTest, AChosenLetterAndFirstLettersArePaidOnlyForWhatTheyReveal) {
    // A chosen letter costs 150. First letters cost 100 in all, however many lines they touch:
    // "000", "0010" becomes "100", "1010" for one payment. Letters already shown cost nothing, and
    // a balance one short of the price opens the shop without changing the board.
    struct Case {
        const char* name;
        bool rightToLeft;
        std::vector<std::string> saved;
        int line, cell;  // a chosen letter; line -1: first letters
        int balance, balanceAfter;
        bool shop;
        std::vector<std::string> progress;
        int completions;
    };
    for (const auto& c : std::vector<Case>{
             {"chosen", false, {"000", "0000"}, 1, 2, 150, 0, false, {"000", "0010"}, 0},
             {"chosen, short", false, {"000", "0000"}, 1, 2, 149, 149, true, {"000", "0000"}, 0},
             {"chosen, shown already",
              false,
              {"000", "0010"},
              1,
              2,
              1000,
              1000,
              false,
              {"000", "0010"},
              0},
             {"chosen, on a solved line",
              false,
              {"111", "0000"},
              0,
              1,
              1000,
              1000,
              false,
              {"111", "0000"},
              0},
             {"chosen, out of order, last",
              false,
              {"111", "1101"},
              1,
              2,
              150,
              0,
              false,
              {"111", "1111"},
              1},
             {"first letters", false, {"000", "0010"}, -1, 0, 100, 0, false, {"100", "1010"}, 0},
             {"first letters, right to left",
              true,
              {"000", "0000"},
              -1,
              0,
              100,
              0,
              false,
              {"001", "0001"},
              0},
             {"first letters, one line left",
              false,
              {"111", "0000"},
              -1,
              0,
              100,
              0,
              false,
              {"111", "1000"},
              0},
             {"first letters, short",
              false,
              {"000", "0000"},
              -1,
              0,
              99,
              99,
              true,
              {"000", "0000"},
              0},
             {"first letters, all shown",
              false,
              {"100", "1000"},
              -1,
              0,
              1000,
              1000,
              false,
              {"100", "1000"},
              0},
             {"first letters finish the level",
              false,
              {"011", "0111"},
              -1,
              0,
              100,
              0,
              false,
              {"111", "1111"},
              1},
         }) {
        SCOPED_TRACE(c.name);
        ForgetProgress();
        BuildScene({.rightToLeft = c.rightToLeft});
        completions = 0;
        std::vector<std::string> refusals;
        ASSERT_TRUE(Prefs::levelProgress(c.saved));
        LoadLevel("abc|defg");
        board->onRefused = [&](const std::string& why) { refusals.push_back(why); };
        board->firstLettersShownText = "shown";
        CurrencyController::SetBalance(c.balance);
        const int hintsBefore = Prefs::GetNumHint(0, 0, 0);

        if (c.line >= 0)
            board->RevealCell(Line(size_t(c.line)), c.cell);
        else
            board->FirstLettersClick();
        EXPECT_EQ(CurrencyController::GetBalance(), c.balanceAfter);
        EXPECT_EQ(framework::DialogController::instance->current() != nullptr, c.shop);
        EXPECT_EQ(Progress(), c.progress);
        EXPECT_EQ(completions, c.completions);
        // One purchase counts as one hint, even when first letters reveal a letter on several
        // lines.
        EXPECT_EQ(Prefs::GetNumHint(0, 0, 0) - hintsBefore, c.balanceAfter < c.balance ? 1 : 0);
        // Only first letters explain a refusal, and only when there was nothing left to show. A
        // chosen letter that is already visible is passed over without a message, and a short
        // balance leads to the shop instead.
        const bool refused = c.line < 0 && !c.shop && c.balanceAfter == c.balance;
        EXPECT_EQ(refusals,
                  refused ? std::vector<std::string>{"shown"} : std::vector<std::string>{});
        // Left out for finished levels, because completion has deleted the saved progress by then.
        if (c.completions == 0 && c.balanceAfter < c.balance) {
            EXPECT_EQ(Prefs::levelProgress(), c.progress) << "saved with the debit";
        }
        Frames(1);
    }
}

// --- Saved progress --------------------------------------------------------------------

TEST_F(WordRegionScriptTest, ProgressComesBackWithoutAnimationAfterLeavingTheScene) {
    LoadLevel("abc|def|ghij");
    CurrencyController::SetBalance(150);
    board->CheckAnswer("ABC");
    board->HintClick();
    EXPECT_EQ(Prefs::levelProgress(), (std::vector<std::string>{"111", "100", "0000"}));
    Step(1);

    BuildScene();  // a new gameplay scene for the same level
    LoadLevel("abc|def|ghij");
    EXPECT_EQ(Progress(), (std::vector<std::string>{"111", "100", "0000"}));
    EXPECT_TRUE(Line(0).isShown);
    EXPECT_FALSE(Line(1).isShown);
    // A hidden cell has empty text, so the letters themselves show what was restored, apart from
    // the progress strings.
    EXPECT_EQ(Line(1).cells[0]->letterText->text, "D");
    EXPECT_EQ(Line(1).cells[1]->letterText->text, "");
    // No running tween and nothing on the fly layer: the letters were put in place at once instead
    // of being flown in again.
    EXPECT_EQ(engine().tweens().size(), 0u);
    EXPECT_EQ(fly->childCount(), 0u);
}

TEST_F(WordRegionScriptTest, ProgressThatDoesNotFitIsDroppedAndTheBoardStartsEmpty) {
    // Too few entries, too many, and the right number with one of the wrong length: "10" for the
    // three letters of "def". One bad entry drops the whole set, so not even the matching "111" is
    // restored.
    for (const auto& saved : std::vector<std::vector<std::string>>{
             {"111", "100"}, {"111", "100", "0000", "0"}, {"111", "10", "0000"}}) {
        SCOPED_TRACE(saved.size());
        ASSERT_TRUE(Prefs::levelProgress(saved));
        engine::LogCapture log;
        LoadLevel("abc|def|ghij");
        EXPECT_FALSE(HasProgress());
        EXPECT_TRUE(log.Contains("does not fit"));
        EXPECT_EQ(Progress(), (std::vector<std::string>{"000", "000", "0000"}));
        Frames(1);
    }
}

TEST_F(WordRegionScriptTest, ReplayingASolvedLevelNeitherReadsNorWritesProgress) {
    // The current level is behind the furthest one unlocked, and the single saved progress belongs
    // to the latter. Its shape fits "ab|cd" on purpose of the check: only comparing the levels can
    // keep it from being restored here.
    Prefs::unlockedLevel(5);
    GameStateScript::currentLevel = 2;
    const std::vector<std::string> furthest{"10", "01"};  // belongs to level 5
    ASSERT_TRUE(Prefs::levelProgress(furthest));

    LoadLevel("ab|cd");
    EXPECT_EQ(Progress(), (std::vector<std::string>{"00", "00"}));
    CurrencyController::SetBalance(1000);
    board->CheckAnswer("AB");
    board->HintClick();
    board->HintClick();
    EXPECT_EQ(completions, 1);
    // Answers, hints and even completing the replayed level leave the other level's progress
    // alone, while the hints are still counted for level 2.
    EXPECT_EQ(Prefs::levelProgress(), furthest);
    EXPECT_EQ(Prefs::GetNumHint(0, 0, 2), 2);

    BuildScene();
    LoadLevel("ab|cd");
    EXPECT_EQ(Progress(), (std::vector<std::string>{"00", "00"}));
}

TEST_F(WordRegionScriptTest, FitOfSavedProgressIsCountAndLengthsOnly) {
    using V = std::vector<std::string>;
    const V answers{"ABC", "DE"};
    // The characters are not looked at: "x?z" fits a three-letter answer. Lengths are compared
    // entry by entry, so "11", "000" fails although it has five characters in all, just like
    // "ABC", "DE".
    EXPECT_TRUE(WordRegionScript::CheckLevelProgress({"111", "00"}, answers));
    EXPECT_TRUE(WordRegionScript::CheckLevelProgress({"x?z", "1 "}, answers));
    EXPECT_FALSE(WordRegionScript::CheckLevelProgress({"111"}, answers));
    EXPECT_FALSE(WordRegionScript::CheckLevelProgress({"111", "00", "0"}, answers));
    EXPECT_FALSE(WordRegionScript::CheckLevelProgress({"11", "000"}, answers));
    EXPECT_FALSE(WordRegionScript::CheckLevelProgress({}, answers));
}

TEST_F(WordRegionScriptTest, AResumeShowsLettersRevealedMeanwhileHalfASecondLater) {
    LoadLevel("abc|def");
    engine().SendApplicationPause(true);
    Step(1);
    // What the reminder gifts write while the player is away.
    ASSERT_TRUE(Prefs::levelProgress(std::vector<std::string>{"100", "010"}));
    engine().SendApplicationPause(false);
    // Steps of 0.45 and then 0.1 stand on either side of the half second, so letters shown too
    // early or too late both fail.
    Step(0.45f);
    EXPECT_EQ(Progress(), (std::vector<std::string>{"000", "000"}));
    Step(0.1f);
    EXPECT_EQ(Progress(), (std::vector<std::string>{"100", "010"}));
    EXPECT_EQ(Line(1).cells[1]->letterText->text, "E");
    EXPECT_EQ(completions, 0);

    // Nothing saved: a resume changes nothing.
    ForgetProgress();
    engine().SendApplicationPause(false);
    Step(1);
    EXPECT_EQ(Progress(), (std::vector<std::string>{"100", "010"}));
}

TEST_F(WordRegionScriptTest, AResumeNeverAppliesOrDropsProgressOfAnotherShape) {
    LoadLevel("abc|def");
    // Three entries for two lines. Unlike LoadLevel, which deletes progress that does not fit, a
    // resume only logs it and leaves both the board and the store as they were.
    const std::vector<std::string> other{"1", "0", "1"};
    ASSERT_TRUE(Prefs::levelProgress(other));
    engine::LogCapture log;
    engine().SendApplicationPause(false);
    Step(1);
    EXPECT_TRUE(log.Contains("no longer fits"));
    EXPECT_EQ(Progress(), (std::vector<std::string>{"000", "000"}));
    EXPECT_EQ(Prefs::levelProgress(), other);
}

}  // namespace
}  // namespace ww::game
