#include "engine/ui/LineBreak.h"

namespace ww::engine {

std::vector<std::string> BreakLines(std::string_view text, float width, const LineWidth& widthOf) {
    std::vector<std::string> lines;
    while (true) {
        const size_t newline = text.find('\n');
        const std::string_view paragraph = text.substr(0, newline);
        // `start` opens the line being filled; `fits` is the end of the longest run of its
        // words known to fit (npos while it holds none).
        size_t start = 0, fits = std::string_view::npos;
        for (size_t at = 0; at <= paragraph.size(); ++at) {
            if (at != paragraph.size() && paragraph[at] != ' ') continue;
            if (fits != std::string_view::npos &&
                widthOf(paragraph.substr(start, at - start)) > width) {
                lines.emplace_back(paragraph.substr(start, fits - start));
                start = fits + 1;
            }
            fits = at;
        }
        lines.emplace_back(paragraph.substr(start));
        if (newline == std::string_view::npos) break;
        text.remove_prefix(newline + 1);
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

}  // namespace ww::engine
