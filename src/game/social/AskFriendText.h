// The text a player sends a friend to ask for help with a level: the level, the wheel's
// letters, how many words are found, and every line of the board with its shown letters
// and a "_" for each hidden one, so the friend can solve it from the text alone:
//   Help me with level 12 of wordwheel! Letters: R A T E S — 1 of 3 words found:
//   _ _ _ / E A T / _ _ _ _
// (one line in the real text).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ww::game {

struct AskFriendLine {
    std::string answer;    // as the board holds it
    std::string progress;  // one "1" (shown) or "0" per cell; missing cells count as hidden
};

// `puzzle` names what is played: "level 12", or "the daily puzzle of 24 December".
std::string BuildAskFriendText(std::string_view puzzle, std::string_view letters,
                               const std::vector<AskFriendLine>& lines);

}  // namespace ww::game
