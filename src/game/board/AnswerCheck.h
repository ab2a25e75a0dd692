// What the answer check made of a finished word, for the feedback beyond the preview's
// colours: the reason a word was not taken, and the line an answer belongs to.
#pragma once

namespace ww::game {

class LineWordScript;

enum class AnswerOutcome {
    Answer,          // an answer not found before: its line fills
    AlreadyFound,    // an answer whose line is solved
    ExtraWord,       // a valid word of the level, new in it
    ExtraWordAgain,  // a valid word found before in this level
    TooShort,        // fewer letters than any word of the game, and none of the above
    NotInWordList,   // letters that are neither an answer nor a valid word of the level
    Nothing,         // no letters at all (a tap without a drag)
};

struct AnswerCheck {
    AnswerOutcome outcome = AnswerOutcome::Nothing;
    LineWordScript* line = nullptr;  // for Answer and AlreadyFound: the line it matched
};

}  // namespace ww::game
