// The game's shared constants: board spacing as fractions of a cell, the prices of the hints
// and the number of sub-worlds per world. Compile-time values only.
#pragma once

namespace ww::game {

struct ConstScript {
    // Gap between two cells of a line and between two rows of the board.
    static constexpr float CELL_GAP_COEF = 0.08f;
    // Gap between two columns of the board; also the bottom margin of a one-column board.
    static constexpr float COL_GAP_COEF = 0.4f;
    // The most the rows of a board of several columns stand apart: well under the columns'
    // gap, so that a row reads along its own column and not into the next. The rows stand
    // centred in the height they leave.
    static constexpr float ROW_GAP_MAX_COEF = 0.2f;
    // Rubies charged for one hint.
    static constexpr int HINT_COST = 150;
    // Rubies for the definition of one unsolved answer; a line's clue is paid once.
    static constexpr int CLUE_COST = 50;
    // Rubies for the first letter of every unsolved line at once.
    static constexpr int FIRST_LETTERS_COST = 100;
    static constexpr int NUM_SUBWORLD = 5;
};

}  // namespace ww::game
