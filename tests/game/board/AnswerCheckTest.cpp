// What the answer check says it made of a word, the ground for the reason a word was not
// taken: every outcome, including a two-letter drag, an answer found twice, an extra word
// found twice and letters that are neither.
#include "game/board/AnswerCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardTestKit.h"

namespace ww::game::testkit {
namespace {

class AnswerCheckTest : public BoardFixture {
  protected:
    void SetUp() override {
        // Repeated answers are allowed: DOG twice.
        LoadLevel("CAT|DOG|DOG", "act|tac");
        board->isExtraWordFound = [this](const std::string& w) {
            return std::find(extraWords.begin(), extraWords.end(), w) != extraWords.end();
        };
    }
};

TEST_F(AnswerCheckTest, EveryWordGetsItsOutcomeInTurn) {
    struct Case {
        const char* word;
        AnswerOutcome outcome;
        int line;  // -1: none
    };
    // In this order: each check sees what the ones before it found.
    const std::vector<Case> cases = {
        {"CAT", AnswerOutcome::Answer, 0},
        {"CAT", AnswerOutcome::AlreadyFound, 0},
        {"DOG", AnswerOutcome::Answer, 1},
        {"DOG", AnswerOutcome::Answer, 2},  // the repeated answer fills its second line
        {"DOG", AnswerOutcome::AlreadyFound, 1},
        {"ACT", AnswerOutcome::ExtraWord, -1},
        {"ACT", AnswerOutcome::ExtraWordAgain, -1},
        {"TAC", AnswerOutcome::ExtraWord, -1},
        {"CA", AnswerOutcome::TooShort, -1},
        {"C", AnswerOutcome::TooShort, -1},
        {"", AnswerOutcome::Nothing, -1},
        {"TCA", AnswerOutcome::NotInWordList, -1},
        {"cat", AnswerOutcome::NotInWordList, -1},  // the wheel only ever spells capitals
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.word + "\"");
        std::vector<std::string> before = Progress();
        AnswerCheck check = board->CheckAnswer(c.word);
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_EQ(check.line, c.line < 0 ? nullptr : &Line(size_t(c.line)));
        if (c.outcome != AnswerOutcome::Answer) {
            EXPECT_EQ(Progress(), before) << "the board changes only for a new answer";
        }
    }
    EXPECT_EQ(extraWords, (std::vector<std::string>{"ACT", "ACT", "TAC"}))
        << "a valid word goes to the extra words whether found before or not";
}

TEST_F(AnswerCheckTest, WithoutTheCounterAnExtraWordCountsAsNew) {
    board->isExtraWordFound = nullptr;
    board->CheckAnswer("ACT");
    EXPECT_EQ(board->CheckAnswer("ACT").outcome, AnswerOutcome::ExtraWord);
}

}  // namespace
}  // namespace ww::game::testkit
