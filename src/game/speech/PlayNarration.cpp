/*
 * Turns play into speech: picked letters, shuffles, hints, gained rubies and checked words go to
 * ReadAloud, worded by the patterns in `texts`. Awake subscribes to the drawer, the wheel, the
 * board and the currency; Start gives the board's lines their spoken text; Update answers the
 * request keys, and SayOutcome takes the result of a word check. The text builders read the board
 * and the wheel anew on each call and return an empty string when these are absent. `chain_`
 * remembers the last chain so that ChainChanged can tell what was added or removed.
 */
#include "game/speech/PlayNarration.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/Ascii.h"
#include "engine/Engine.h"
#include "framework/DialogController.h"
#include "framework/ReadAloud.h"
#include "framework/SpokenName.h"
#include "game/board/AnswerFeedbackScript.h"
#include "game/board/CellScript.h"
#include "game/board/LineWordScript.h"
#include "game/board/WordRegionScript.h"
#include "game/rewards/CurrencyController.h"
#include "game/rewards/ExtraWordScript.h"
#include "game/wheel/LineDrawerScript.h"
#include "game/wheel/PanScript.h"

namespace ww::game {

using engine::SpeechImportance;
using framework::ReadAloud;

namespace {

// `pattern` with {0}, {1}, ... replaced by the values in order.
std::string Fill(std::string pattern, std::initializer_list<std::string> values) {
    int n = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(n++) + "}";
        // Every occurrence of the mark is replaced. The search goes on behind the inserted value,
        // so a value that contains its own mark cannot loop for ever.
        for (auto at = pattern.find(mark); at != std::string::npos;
             at = pattern.find(mark, at + value.size()))
            pattern.replace(at, mark.size(), value);
    }
    return pattern;
}

std::string Join(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += between;
        out += part;
    }
    return out;
}

std::string Letter(char c) {
    return std::string(1, engine::ascii::Upper(c));
}

}  // namespace

// Shift+B asks for the board and Shift+W for the wheel; a letter without Shift is not a request.
bool PlayNarration::IsRequestKey(const engine::KeyEvent& key) {
    return key.code == engine::KeyCode::Letter && key.shift &&
           (key.letter == 'B' || key.letter == 'W');
}

void PlayNarration::Start() {
    // The board's lines are buttons (a tap shows a found word's meaning): aloud, each says
    // what it shows. They exist once the level has loaded, a frame on at the latest.
    Invoke(
        [this] {
            const WordRegionScript* b = board.get();
            if (!b) return;
            for (int i = 0; i < int(b->lines.size()); ++i) {
                engine::GameObject& line = b->lines[size_t(i)]->gameObject();
                // A line that already has a SpokenName keeps it. The text is a function, not a
                // fixed string, so it follows the cells as they are revealed, and it holds a Ref
                // because the line may outlive this component.
                if (!line.GetComponent<framework::SpokenName>())
                    line.AddComponent<framework::SpokenName>().text =
                        [self = engine::Ref<PlayNarration>(*this), i] {
                            return self ? self->LineText(i) : std::string();
                        };
            }
        },
        0);
}

void PlayNarration::Awake() {
    if (auto* d = drawer.get())
        d->onChainChanged.AddListener(
            [this](const std::vector<int>& chain) { ChainChanged(chain); }, this);
    if (auto* w = wheel.get())
        w->onShuffled.AddListener([this] { ReadAloud::Say(WheelText()); }, this);
    if (auto* b = board.get())
        b->onHintRevealed.AddListener(
            [this](int line) { ReadAloud::Say(Fill(texts.hint, {LineText(line)})); }, this);
    CurrencyController::onBallanceIncreased.AddListener(
        [this](int amount) {
            if (amount > 0) ReadAloud::Say(Fill(texts.rubies, {std::to_string(amount)}));
        },
        this);
}

std::string PlayNarration::Number(int n) const {
    // Numbers beyond the table are given as digits: with five entries, 0 to 4 come from the table
    // and 5 becomes "5".
    if (n >= 0 && n < int(texts.numbers.size())) return texts.numbers[size_t(n)];
    return std::to_string(n);
}

std::string PlayNarration::WheelText() const {
    const PanScript* w = wheel.get();
    if (!w) return {};
    std::vector<std::string> letters;
    for (char c : w->panWord)
        letters.push_back(Letter(c));
    return Fill(texts.wheel, {Join(letters, ", ")});
}

std::string PlayNarration::LineText(int index) const {
    const WordRegionScript* b = board.get();
    if (!b || index < 0 || index >= int(b->lines.size())) return {};
    const LineWordScript& line = *b->lines[size_t(index)];
    std::vector<std::string> cells;
    // A letter is spoken only when its cell is shown, so hidden ones are not given away. With just
    // the middle cell of "eat" shown, the parts are blank, "A", blank.
    for (size_t i = 0; i < line.cells.size(); ++i)
        cells.push_back(line.cells[i]->isShown && i < line.answer.size() ? Letter(line.answer[i])
                                                                         : texts.blank);
    return Fill(texts.line,
                {std::to_string(index + 1), Number(int(line.cells.size())), Join(cells, ", ")});
}

std::string PlayNarration::BoardText() const {
    const WordRegionScript* b = board.get();
    if (!b) return {};
    // A map keeps the lengths in rising order: open lines of 4, 3 and 4 cells give one of length
    // 3, then two of length 4.
    std::map<int, int> byLength;
    std::vector<std::string> lines;
    int left = 0;
    for (int i = 0; i < int(b->lines.size()); ++i) {
        const LineWordScript& line = *b->lines[size_t(i)];
        // Found lines are left out, but the others keep their number on the board, since LineText
        // gets the board's index.
        if (line.isShown) continue;
        ++left;
        ++byLength[int(line.cells.size())];
        lines.push_back(LineText(i));
    }
    std::vector<std::string> counts;
    for (auto [length, count] : byLength)
        counts.push_back(Fill(texts.lengthCount, {std::to_string(count), Number(length)}));
    std::vector<std::string> parts{
        Fill(texts.linesLeft, {std::to_string(left), Join(counts, ", ")})};
    parts.insert(parts.end(), lines.begin(), lines.end());
    const ExtraWordScript* extras = extraWords.get();
    if (extras && !extras->extraWords.empty())
        parts.push_back(Fill(texts.extraWords, {Join(extras->extraWords, ", ")}));
    else
        parts.push_back(texts.noExtraWords);
    return Join(parts, ". ");
}

void PlayNarration::SayOutcome(const AnswerCheck& check, const std::string& word) {
    std::string text;
    switch (check.outcome) {
        case AnswerOutcome::Answer: {
            const WordRegionScript* b = board.get();
            // Stays 0 when the checked line is not among the board's lines.
            int line = 0;
            if (b)
                for (int i = 0; i < int(b->lines.size()); ++i)
                    if (b->lines[size_t(i)] == check.line) line = i + 1;
            text = Fill(texts.answer, {word, std::to_string(line)});
            break;
        }
        case AnswerOutcome::ExtraWord:
            text = Fill(texts.extraWord, {word});
            break;
        case AnswerOutcome::Nothing:
            return;
        // Every outcome not named above is spoken as a refusal with the feedback script's reason,
        // and so would be a newly added one.
        default:
            if (const AnswerFeedbackScript* f = feedback.get())
                text = Fill(texts.refused, {word, f->ReasonFor(check.outcome)});
            break;
    }
    ReadAloud::Say(text, SpeechImportance::Message, true);
}

void PlayNarration::ChainChanged(const std::vector<int>& chain) {
    const PanScript* w = wheel.get();
    // Stored before the wheel is checked, so that the next comparison starts from the right chain
    // even if nothing is said now.
    const std::vector<int> before = std::exchange(chain_, chain);
    if (!w) return;
    auto letterAt = [&](int slot) {
        return slot >= 0 && slot < int(w->panWord.size()) ? Letter(w->panWord[size_t(slot)])
                                                          : std::string();
    };
    // Only a single step at the end of the chain is spoken. From slots 2, 0 to 2, 0, 4 the letter
    // of slot 4 was added; the way back removes it. Longer jumps stay silent.
    const bool added = chain.size() == before.size() + 1 &&
                       std::equal(before.begin(), before.end(), chain.begin());
    // An emptied chain does not count as a removal, so going from one letter to none says nothing.
    const bool taken = !chain.empty() && chain.size() + 1 == before.size() &&
                       std::equal(chain.begin(), chain.end(), before.begin());
    // A letter typed twice in a row (the Ls of "bell") is said twice.
    if (added) ReadAloud::Say(letterAt(chain.back()), SpeechImportance::Chatter, true);
    if (taken)
        ReadAloud::Say(Fill(texts.removed, {letterAt(before.back())}), SpeechImportance::Chatter,
                       true);
}

void PlayNarration::Update() {
    // While a dialog is showing, the request keys are ignored.
    if (framework::DialogController::instance &&
        framework::DialogController::instance->IsDialogShowing())
        return;
    for (const engine::KeyEvent& key : engine().input().keys()) {
        if (!IsRequestKey(key)) continue;
        ReadAloud::Say(key.letter == 'B' ? BoardText() : WheelText(), SpeechImportance::Message,
                       true);
    }
}

}  // namespace ww::game
