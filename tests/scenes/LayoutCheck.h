// The layout rule every screen keeps, checked on a `state` answer: what the player sees in
// front (the open dialog, the card of what came while away, the share panel, or the scene when
// none is open; a toast passing over it is checked with it, but may lie over it) has no button,
// wheel letter, board cell or text over another, unless one stands inside the other by design
// (a label on its button, a letter in its cell), and a label on a pill keeps clear of its
// round ends; no button lies on the wheel's disc; every text fits its box; everything
// pressable is inside the window (a sheet as wide as the canvas may run off its bottom edge,
// not what stands on it) and at least the theme's touch size; a dialog's panel stands in the
// middle of the window across.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ww::test {

struct LayoutWindow {
    double width, height;
};

// One line per fault, naming the objects by path ("" when the layout keeps the rule).
std::vector<std::string> LayoutFaults(const nlohmann::json& state, LayoutWindow window);

}  // namespace ww::test
