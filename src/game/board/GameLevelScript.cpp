/*
 * Trims white space from both ends of the wheel's letters and returns a view into word, valid only
 * while word lives unchanged.
 */
#include "game/board/GameLevelScript.h"

namespace ww::game {

std::string_view GameLevelScript::Letters() const {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    std::string_view letters = word;
    auto first = letters.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    auto last = letters.find_last_not_of(SPACE);
    return letters.substr(first, last - first + 1);
}

}  // namespace ww::game
