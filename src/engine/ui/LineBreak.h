// Where a wrapped text's lines break. Measuring and drawing both take their lines from here
// (Text hands the renderer its lines already broken), so a box sized by a measure holds
// exactly the lines that are drawn in it.
// The break is greedy, at spaces: a line takes words while its width stays within `width`
// (a line exactly as wide as the box fits); '\n' always breaks; a word wider than the box
// stands alone on its line rather than being cut. The space at a break is dropped.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ww::engine {

using LineWidth = std::function<float(std::string_view)>;

std::vector<std::string> BreakLines(std::string_view text, float width, const LineWidth& widthOf);

// The lines joined by '\n', as the renderer draws them.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace ww::engine
