/*
 * Shows the book of words as a scrolling, searchable grid that reuses a small pool of chips. Start
 * loads the book and makes the pool. Changes of search, order or letter pad go through Select,
 * which works out `shown`, refreshes the texts and colours and ends in Bind, which puts the words
 * in view on the chips. Update calls Bind each frame to follow the scrolling. A tap goes the other
 * way, from pool slot through `bound_` and `shown` to the book entry.
 */
#include "game/definitions/WordBookDialog.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Ascii.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/DialogController.h"
#include "framework/KeyboardFocus.h"
#include "game/definitions/DefinitionCardScript.h"

namespace ww::game {

using engine::GameObject;

namespace {

engine::Text* LabelOf(GameObject& chip) {
    GameObject* label = chip.Find("Text");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void WordBookDialog::Start() {
    Dialog::Start();
    book_ = WordBook::Load();
    if (letterPad) letterPad->SetActive(lettersShown);
    GameObject* content = view && view->content ? view->content.get() : nullptr;
    if (content && item) {
        const float step = cellSize.y + spacing.y;
        // One row more than fills the view, because a scrolled list can cut a row at both ends: a
        // view 900 high with a step of 110 gives ceil(8.18) + 1 = 10 rows.
        const int rows = int(std::ceil(view->gameObject().size.y / step)) + 1;
        // The listener holds a checked reference and the slot number, not a word: the chip's word
        // changes with scrolling and is looked up at the tap.
        engine::Ref<WordBookDialog> self(*this);
        for (int i = 0; i < rows * std::max(columns, 1); ++i) {
            GameObject& chip = engine().Instantiate(item, "BookWord", content);
            chip.SetActive(false);
            if (auto* button = chip.GetComponent<engine::Button>())
                button->AddListener(
                    [self, i] {
                        if (WordBookDialog* dialog = self.get()) dialog->OpenCard(std::size_t(i));
                    },
                    this);
            pool_.emplace_back(chip);
        }
        // Sized before the first Select, whose Bind writes into it by slot.
        bound_.assign(pool_.size(), 0);
    }
    Select();
}

void WordBookDialog::Update() {
    Dialog::Update();
    auto* dialogs = framework::DialogController::instance;
    // Typing belongs to the book only while it is in front (not under its cards).
    if (IsShowing() && dialogs && dialogs->current() == this) {
        for (const engine::KeyEvent& key : engine().input().keys()) {
            if (key.code == engine::KeyCode::Letter) Type(key.letter);
            if (key.code == engine::KeyCode::Backspace) Erase();
        }
    }
    // Costs little while the list rests: Bind returns early when the first row in view is the
    // same.
    Bind();
}

void WordBookDialog::SetAlphabetical(bool on) {
    alphabetical = on;
    Select();
}

void WordBookDialog::ShowLetters(bool on) {
    lettersShown = on;
    if (letterPad) letterPad->SetActive(on);
    Select();
}

void WordBookDialog::Type(char letter) {
    const char upper = engine::ascii::Upper(letter);
    // A character outside A to Z, or one past the limit, is dropped before Select, so the list
    // also keeps its scroll position.
    if (upper < 'A' || upper > 'Z' || query.size() >= MAX_QUERY) return;
    query += upper;
    Select();
}

void WordBookDialog::Erase() {
    if (query.empty()) return;
    query.pop_back();
    Select();
}

std::string WordBookDialog::WordAt(std::size_t index) const {
    return index < shown.size() ? book_.entries()[shown[index]].word : std::string();
}

void WordBookDialog::Select() {
    shown = book_.Select(query, alphabetical);
    if (GameObject* content = view && view->content ? view->content.get() : nullptr) {
        const int cols = std::max(columns, 1);
        // Rounds up so a part-filled row counts: 7 words in 2 columns give (7 + 1) / 2 = 4 rows.
        // The height below has a gap under each row and one more above the first.
        const int rows = int((shown.size() + std::size_t(cols) - 1) / std::size_t(cols));
        content->size.y = float(rows) * (cellSize.y + spacing.y) + spacing.y;
        view->SetNormalizedPosition({0, 0});  // back to the top
    }
    if (searchText) {
        searchText->text = query.empty() ? searchPrompt : query;
        searchText->color = query.empty() ? promptColor : searchColor;
    }
    if (countText)
        countText->text = std::to_string(shown.size()) + (shown.size() == 1 ? " word" : " words");
    if (emptyMessage) {
        emptyMessage->SetActive(shown.empty());
        if (auto* text = emptyMessage->GetComponent<engine::Text>())
            text->text = book_.entries().empty() ? emptyBookText : noMatchText;
    }
    if (orderFoundButton) orderFoundButton->color = alphabetical ? otherColor : chosenColor;
    if (orderAlphaButton) orderAlphaButton->color = alphabetical ? chosenColor : otherColor;
    if (orderFoundLabel) orderFoundLabel->color = alphabetical ? otherTextColor : chosenTextColor;
    if (orderAlphaLabel) orderAlphaLabel->color = alphabetical ? chosenTextColor : otherTextColor;
    // No row is -1, so Bind refills the chips even when the list hasn't moved but its words have
    // changed.
    firstRow_ = -1;
    Bind();
}

void WordBookDialog::Bind() {
    GameObject* content = view && view->content ? view->content.get() : nullptr;
    if (!content) return;
    const GameObject& viewport = view->gameObject();
    const float viewTop = (1 - viewport.pivot.y) * viewport.size.y;
    const float step = cellSize.y + spacing.y;
    // How far the content's origin has risen above the view's top edge. With a centred pivot and a
    // view 900 high the edge is at 450, so content at 700 gives 250, and a step of 110 makes row 2
    // the first. Pulling the list below its top would give a negative value, hence the clamp to
    // row 0.
    const float offset = std::max(0.f, content->localPosition.y - viewTop);
    const int firstRow = int(offset / step);
    if (firstRow == firstRow_) return;
    firstRow_ = firstRow;
    const int cols = std::max(columns, 1);
    const float block = float(cols) * cellSize.x + float(cols - 1) * spacing.x;
    // Centres the block of columns in the content, measured from its pivot: two 300 px cells with
    // a 20 px gap make 620, so in content 640 wide with a centred pivot `left` is -320 + 10 =
    // -310.
    const float left = -content->pivot.x * content->size.x + (content->size.x - block) / 2;
    // The chips change words as the list scrolls: the focus ring stays with its word.
    auto* focus = framework::KeyboardFocus::instance;
    std::optional<std::size_t> focusedWord;
    // A separate pass, because the next loop overwrites `bound_` and the focused chip's old index
    // would be lost.
    for (std::size_t slot = 0; slot < pool_.size(); ++slot)
        if (GameObject* chip = pool_[slot].get();
            chip && focus && focus->focused() && &focus->focused()->gameObject() == chip)
            focusedWord = bound_[slot];
    for (std::size_t slot = 0; slot < pool_.size(); ++slot) {
        GameObject* chip = pool_[slot].get();
        if (!chip) continue;
        const int row = firstRow + int(slot) / cols, col = int(slot) % cols;
        // Slots fill row by row from the first row in view: with 2 columns and first row 3, slot 5
        // is row 5, column 1, so index 11.
        const std::size_t index = std::size_t(row) * std::size_t(cols) + std::size_t(col);
        if (index >= shown.size()) {
            chip->SetActive(false);
            continue;
        }
        bound_[slot] = index;
        const BookEntry& entry = book_.entries()[shown[index]];
        chip->name = "BookWord_" + std::to_string(index);
        chip->localPosition = {left + float(col) * (cellSize.x + spacing.x) + cellSize.x / 2,
                               -spacing.y - float(row) * step - cellSize.y / 2, 0};
        if (auto* background = chip->GetComponent<engine::Image>())
            background->color = entry.kind == WordKind::Answer ? answerColor : extraColor;
        if (engine::Text* label = LabelOf(*chip)) label->text = entry.word;
        chip->SetActive(true);
        // An unset `focusedWord` equals no index, and it is set only when `focus` exists, so the
        // call needs no null check of its own.
        if (focusedWord == index)
            if (auto* button = chip->GetComponent<engine::Button>()) focus->Focus(*button);
    }
}

void WordBookDialog::OpenCard(std::size_t slot) {
    // A hidden chip keeps its old index, which may lie past the end once a search has shortened
    // the list.
    if (slot >= bound_.size() || bound_[slot] >= shown.size()) return;
    PlayButton();
    const BookEntry& entry = book_.entries()[shown[bound_[slot]]];
    DefinitionCardScript::ShowFor(entry.word, framework::DialogShow::OVER_CURRENT,
                                  WordBook::KindName(entry.kind), entry.where);
}

void WordBookDialog::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    out["alphabetical"] = alphabetical;
    out["lettersShown"] = lettersShown;
    out["query"] = query;
    std::vector<std::string> words;
    words.reserve(shown.size());
    for (std::size_t index : shown)
        words.push_back(book_.entries()[index].word);
    out["words"] = words;
    // Counts the whole book, while `words` holds just those that match the search.
    out["total"] = book_.entries().size();
}

void WordBookListRoom::Update() {
    GameObject& list = gameObject();
    // A height other than the one set here last time must come from the panel's fit and becomes
    // the new base. Without this test the room would be taken again each frame: from 900 with 300
    // for the keys it stays at 600, and returns to 900 when they hide.
    if (list.size.y != applied_) given_ = list.size.y;  // fitted anew since
    const WordBookDialog* book = dialog.get();
    const float room = book && book->lettersShown ? book->letterPadRoom : 0;
    list.size.y = std::max(0.f, given_ - room);
    applied_ = list.size.y;
}

}  // namespace ww::game
