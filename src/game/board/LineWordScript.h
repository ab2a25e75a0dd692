// One line of the word board: the row of cells that holds one answer, first letter leftmost
// in both reading directions. Its origin is the bottom-left corner of the row; each cell
// stands by its centre. It records which letters are revealed (its line progress string:
// "1" revealed, "0" hidden, one character per cell) and reveals them three ways: from saved
// progress without animation, one letter per hint, or the whole answer flying in letter by
// letter. Right to left only changes the order of hints and flights. Made by the board from
// the `lineWord` template of MonoUtilsScript; it owns its cells for its whole life.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace ww::game {

class CellScript;

class LineWordScript : public engine::Component {
  public:
    // Between the starts of two letters' flights; flights last longer, so they overlap.
    static constexpr float LETTER_INTERVAL = 0.1f;
    // The cell template's label is designed for a cell of this side.
    static constexpr float DESIGN_CELL_SIZE = 80;

    std::string answer;              // upper case, set by the board
    float cellSize = 0;              // set by the board before SetLineWidth and Build
    std::vector<CellScript*> cells;  // children of the line, alive as long as it is
    int numLetters = 0;
    float lineWidth = 0;
    bool isShown = false;
    bool RTL = false;
    bool isClued = false;  // its definition clue was bought; its hidden cells show it

    // lineWidth of L letters: L cells and L - 1 gaps; sizes the line's rectangle to it.
    void SetLineWidth();
    void Build(bool RTL);
    // Reveals the cells marked "1" without animation and never hides one; the line counts
    // as solved exactly when every character is "1". Missing characters count as hidden.
    void SetProgress(const std::string& progress);
    // The line and all its cells count as revealed at once; the letters fly in afterwards.
    void ShowAnswer();
    // Reveals the first hidden letter in reading order (false when none is left) and solves
    // the line when no hidden letter remains, whatever order the others were revealed in.
    bool ShowHint();
    // Reveals cell `index` with the hint's pop (a chosen letter, a first letter) and solves
    // the line when no hidden letter remains; false when it was shown already.
    bool ShowCell(int index);
    // The cell a hint reveals first: the leftmost, or the rightmost right to left.
    int FirstInHintOrder() const { return RTL ? numLetters - 1 : 0; }
    std::string GetProgress() const;
    void SetClued(bool clued);

    void DescribeFields(nlohmann::json& out) const override;

  private:
    engine::Routine IEShowAnswer();
};

}  // namespace ww::game
