/*
 * Sells clues to the unsolved answers of the board in play and shows them on the definition card.
 * A click picks a line with NextLine, charges through the board, saves the sale under the current
 * board's address, marks the line and opens the card. ClueBlocks builds the text and blanks the
 * answer out of it; NextLine uses it too, to pass over lines that have nothing to say. Which lines
 * had a clue is not held in a field: CluedLines reads the saved string afresh, so the marks need
 * ApplyMarks after the board changes.
 */
#include "game/definitions/ClueScript.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/Ascii.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/OrientationLayout.h"
#include "framework/Sound.h"
#include "game/board/ConstScript.h"
#include "game/board/LineWordScript.h"
#include "game/board/WordRegionScript.h"
#include "game/daily/DailyPuzzle.h"
#include "game/definitions/WordDefinitions.h"
#include "storage/Prefs.h"

namespace ww::game {

using Block = DefinitionCardScript::Block;

ClueScript* ClueScript::instance = nullptr;

namespace {

constexpr const char* BLANK = "___";

// Replaces the first "{0}" and returns a format without one unchanged: "A {0}-letter word" with 5
// gives "A 5-letter word".
std::string WithNumber(std::string format, size_t number) {
    const size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, std::to_string(number));
    return format;
}

// The cast is needed because isalpha is undefined for negative values, which the bytes of
// non-ASCII text can be where char is signed.
bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Every word of `text` that is `word` or ends in it, with or without a common ending
// ("cats", "wildcat", "runner"), becomes a blank, so a clue never spells
// its own answer. Words that only hold it inside ("locate" for "cat") stay.
void Blank(std::string& text, const std::string& word) {
    static constexpr std::string_view ENDINGS[] = {"", "s", "es", "d", "ed", "ing", "er", "ers"};
    // An empty word would match the end of every run and blank the whole text, and back() below
    // needs at least one letter.
    if (word.empty()) return;
    const std::string lowerWord = engine::ascii::Lower(word);
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        if (!IsLetter(text[at])) {
            out += text[at++];
            continue;
        }
        size_t end = at;
        while (end < text.size() && IsLetter(text[end]))
            ++end;
        const std::string run = engine::ascii::Lower(text.substr(at, end - at));
        bool names = false;
        // Also with the last letter doubled ("runner", "cattish" stays: no such ending).
        const std::string doubled = lowerWord + lowerWord.back();
        // For "run", "running" matches as "runn" + "ing". The doubled form needs a real ending;
        // without that condition, "of" would also blank "off".
        for (std::string_view ending : ENDINGS)
            names =
                names || std::string_view(run).ends_with(lowerWord + std::string(ending)) ||
                (!ending.empty() && std::string_view(run).ends_with(doubled + std::string(ending)));
        // `run` is lowercased for comparing, so a word that stays is copied from `text` to keep
        // its capitals.
        out += names ? std::string(BLANK) : text.substr(at, end - at);
        at = end;
    }
    text = std::move(out);
}

BoardAddress Here() {
    return DailyPuzzle::CurrentBoard();
}

}  // namespace

void ClueScript::Awake() {
    instance = this;
}

void ClueScript::Start() {
    ApplyMarks();
}

void ClueScript::OnDestroy() {
    // Another instance may have taken the slot since; clearing it regardless would drop that one.
    if (instance == this) instance = nullptr;
}

std::vector<Block> ClueScript::ClueBlocks(const std::string& answer, size_t senses) {
    std::vector<Block> blocks;
    const std::string lower = engine::ascii::Lower(answer);
    const Definition* definition = WordDefinitions::Shared().Find(lower);
    if (!definition) return blocks;
    for (const PartOfSpeech& part : *definition) {
        Block block{part.pos, {}};
        const size_t count = std::min(senses, part.senses.size());
        for (size_t i = 0; i < count; ++i) {
            std::string sense = part.senses[i];
            Blank(sense, lower);
            // The senses may belong to the base word: for "ran" with the lemma "run" they can name
            // "run", which blanking the answer alone would leave readable.
            Blank(sense, part.lemma);
            // Senses are numbered when more than one is shown, and a line break separates them.
            block.senses +=
                (i ? "\n" : "") + (count > 1 ? std::to_string(i + 1) + ". " : "") + sense;
        }
        // A part without senses is dropped, so an empty result means there is no clue to give;
        // NextLine and OnClick test for that.
        if (!block.senses.empty()) blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<bool> ClueScript::CluedLines() const {
    const WordRegionScript* region = board.get();
    if (!region) return {};
    const BoardAddress at = Here();
    const std::string saved = storage::Prefs::GetClues(at.world, at.subWorld, at.level);
    if (saved.empty()) return {};
    // The flags go by line index, so a string of another length cannot be matched to these lines.
    if (saved.size() != region->lines.size()) {
        engine::Log::Error("ClueScript: the saved clues do not fit this board of " +
                           std::to_string(region->lines.size()) + " lines; none counts as given");
        return {};
    }
    std::vector<bool> clued;
    for (char c : saved)
        clued.push_back(c == '1');
    return clued;
}

void ClueScript::SaveClued(const std::vector<bool>& clued) const {
    std::string saved;
    for (bool c : clued)
        saved += c ? '1' : '0';
    const BoardAddress at = Here();
    storage::Prefs::SetClues(at.world, at.subWorld, at.level, saved);
}

int ClueScript::NextLine() const {
    const WordRegionScript* region = board.get();
    if (!region) return -1;
    const std::vector<bool> clued = CluedLines();
    int best = -1;
    for (int i = 0; i < int(region->lines.size()); ++i) {
        const LineWordScript* line = region->lines[size_t(i)];
        if (line->isShown || (size_t(i) < clued.size() && clued[size_t(i)])) continue;
        // The strict comparison keeps the earlier line among equals: lengths 5, 3, 3 pick index 1.
        // It also spares the definition lookup for lines that could not win.
        if (best >= 0 && line->numLetters >= region->lines[size_t(best)]->numLetters) continue;
        // A line without a definition is passed over here, before payment, so that rubies are not
        // taken for an empty card.
        if (ClueBlocks(line->answer, 1).empty()) continue;
        best = i;
    }
    return best;
}

void ClueScript::ApplyMarks() {
    WordRegionScript* region = board.get();
    if (!region) return;
    const std::vector<bool> clued = CluedLines();
    for (size_t i = 0; i < region->lines.size(); ++i) {
        LineWordScript* line = region->lines[i];
        // A solved line loses its mark, though its saved flag stays.
        line->SetClued(i < clued.size() && clued[i] && !line->isShown);
    }
}

void ClueScript::OnClick() {
    auto* sound = framework::Sound::instance;
    if (sound) sound->PlayButton(framework::Sound::Button::Default);
    WordRegionScript* region = board.get();
    if (!region) return;
    const int next = NextLine();
    if (next < 0) {
        // Nothing new to give: what was bought for the lines still open is shown again.
        std::vector<Block> recap;
        const std::vector<bool> clued = CluedLines();
        // CluedLines returns either nothing or one flag per line, so `i` is a valid line index.
        for (size_t i = 0; i < clued.size(); ++i) {
            const LineWordScript* line = region->lines[i];
            if (!clued[i] || line->isShown) continue;
            std::vector<Block> blocks = ClueBlocks(line->answer, 1);
            if (blocks.empty()) continue;
            recap.push_back({WithNumber(recapFormat, size_t(line->numLetters)) + " \u00b7 " +
                                 blocks.front().heading,
                             blocks.front().senses});
        }
        if (recap.empty()) {
            if (onRefused && !noClueText.empty()) onRefused(noClueText);
        } else {
            ShowCard(allCluedText, recap);
        }
        return;
    }
    // When the payment is refused, nothing is saved or marked and no card opens.
    if (!region->PayForClue(ConstScript::CLUE_COST)) return;
    std::vector<bool> clued = CluedLines();
    // Before the first sale the list is empty. It must grow to one flag per line, or CluedLines
    // would reject the saved string by its length.
    clued.resize(region->lines.size(), false);
    clued[size_t(next)] = true;
    SaveClued(clued);
    LineWordScript* line = region->lines[size_t(next)];
    line->SetClued(true);
    if (sound) sound->Play(framework::Sound::Others::Hint);
    // A fresh clue shows up to two senses for each part of speech, while the recap shows one.
    ShowCard(WithNumber(lengthFormat, size_t(line->numLetters)), ClueBlocks(line->answer, 2));
}

void ClueScript::ShowCard(const std::string& title, const std::vector<Block>& blocks) {
    const engine::Camera& camera = engine().camera();
    // Beneath the board, which a phone taller than 9:16 stretches downwards by half its extra.
    engine::Vec2 top{0, portraitTop - engine::TallExtra(camera.VisibleCanvas()) / 2};
    // The origin is the canvas centre, so a quarter of the width is the middle of the right half:
    // 400 on a canvas 1600 wide.
    if (camera.landscape()) top = {camera.VisibleCanvas().w / 4, landscapeTop};
    DefinitionCardScript::ShowClue(title, blocks, top, maxBodyHeight);
}

}  // namespace ww::game
