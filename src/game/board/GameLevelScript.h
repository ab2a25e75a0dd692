// One level as the catalogue ships it: the wheel's letters and two '|'-separated word lists.
// Records are loaded by UtilsScript::Load and shared read-only by the gameplay controller,
// the wheel and the board for the life of a scene, so they are handed out as
// std::shared_ptr<const GameLevelScript> and never changed after loading.
#pragma once

#include <string>
#include <string_view>

namespace ww::game {

struct GameLevelScript {
    // The wheel's letters, one character each; white space around them is not a letter.
    std::string word;
    // The answers in board order (shortest first, then alphabetical); case does not matter.
    std::string answers;
    // Further words accepted as extra words, lower case; may be empty.
    std::string validWords;

    // `word` without the white space around it: what the wheel shows.
    std::string_view Letters() const;
};

}  // namespace ww::game
