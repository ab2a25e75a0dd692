/*
 * Builds the help request as one line of plain text. BuildAskFriendText counts the found lines
 * first, then appends the cells of each line in board order.
 */
#include "game/social/AskFriendText.h"
#include "engine/Ascii.h"

#include <cctype>

namespace ww::game {

namespace {

// Drops white space and puts one blank between letters: "ra t" becomes "R A T".
std::string Spaced(std::string_view letters) {
    std::string out;
    for (char c : letters) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (!out.empty()) out += ' ';
        out += engine::ascii::Upper(c);
    }
    return out;
}

bool IsFound(const AskFriendLine& line) {
    // Too short a progress means hidden cells, so the word is not found; an empty answer counts as
    // found.
    if (line.progress.size() < line.answer.size()) return false;
    for (std::size_t i = 0; i < line.answer.size(); ++i)
        if (line.progress[i] != '1') return false;
    return true;
}

std::string Cells(const AskFriendLine& line) {
    std::string out;
    for (std::size_t i = 0; i < line.answer.size(); ++i) {
        if (i > 0) out += ' ';
        // For "eat" with progress "01" the result is "_ A _".
        bool shown = i < line.progress.size() && line.progress[i] == '1';
        out += shown ? engine::ascii::Upper(line.answer[i]) : '_';
    }
    return out;
}

}  // namespace

std::string BuildAskFriendText(std::string_view puzzle, std::string_view letters,
                               const std::vector<AskFriendLine>& lines) {
    int found = 0;
    for (auto& line : lines)
        found += IsFound(line) ? 1 : 0;
    std::string text = "Help me with " + std::string(puzzle) +
                       " of wordwheel! Letters: " + Spaced(letters) + " \u2014 " +
                       std::to_string(found) + " of " + std::to_string(lines.size()) +
                       (lines.size() == 1 ? " word" : " words") + " found";
    // Without lines the text ends at "0 of 0 words found", with no colon.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? ": " : " / ") + Cells(lines[i]);
    return text;
}

}  // namespace ww::game
