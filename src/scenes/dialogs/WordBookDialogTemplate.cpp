// The book of words: the search the player types on top, how many words it holds, the two
// orders side by side, then the words as chips (answers green, extra words blue) in a list
// that scrolls, and a close button in the corner. Tapping the search brings up letter keys
// from A to Z beneath the list, with a key that takes a letter back and one that hides them.
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/AccessOptions.h"
#include "game/definitions/WordBookDialog.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;
namespace text = theme::text;

namespace {

constexpr Vec2 BOOK_PANEL{900, 1640};
constexpr float TITLE_DOWN = 100;
constexpr float SEARCH_DOWN = 220;
constexpr Vec2 SEARCH_BOX{760, 100};
constexpr float COUNT_DOWN = 310;
constexpr float ORDER_DOWN = 420;
constexpr float ORDER_X = 205;
constexpr float ORDER_LETTER_SCALE = 1.5f;
constexpr float LIST_DOWN = 510;
constexpr float LIST_BOTTOM_MARGIN = 50;
constexpr float LIST_WIDTH = 800;
constexpr Vec2 BOOK_WORD{370, 96};
constexpr Vec2 BOOK_WORD_SPACING{20, 20};
constexpr int BOOK_WORD_COLUMNS = 2;
// The note of an empty book or search: tall enough for its lines at the largest text size.
constexpr float EMPTY_DOWN = 30;
constexpr Vec2 EMPTY_BOX{MESSAGE_WIDTH, 240};
// The letter keys: seven a row (26 letters, then the two keys of their own) filling the
// list's width; each key above the touch size, its letter as large as its cell still holds.
constexpr Vec2 BOOK_KEY{104, 104};
constexpr float BOOK_KEY_GAP = 12;
constexpr int BOOK_KEY_COLUMNS = 7;
constexpr int BOOK_KEY_ROWS = 4;
constexpr float BOOK_KEY_LETTER_SCALE = 1.5f;
constexpr float KEYS_BELOW_LIST = 30;

Vec2 WordChip() {
    return BOOK_WORD * framework::AccessOptions::LetterScale();
}

void BuildBookWord(GameObject& root) {
    BuildWordChip(root, WordChip());
}

// The key in `slot` (row by row from the top left) of the letter pad `pad`.
Ui BookKey(Ui pad, const std::string& name, int slot, Color fill) {
    const Vec2 padSize = pad.object().size;
    const int row = slot / BOOK_KEY_COLUMNS, col = slot % BOOK_KEY_COLUMNS;
    const float x = -padSize.x / 2 + float(col) * (BOOK_KEY.x + BOOK_KEY_GAP) + BOOK_KEY.x / 2;
    const float y = padSize.y / 2 - float(row) * (BOOK_KEY.y + BOOK_KEY_GAP) - BOOK_KEY.y / 2;
    Ui key = pad.Child(name).At(x, y).Size(BOOK_KEY);
    key.Fill(fill, ShapeKind::RoundedRect, BOOK_KEY.y * 0.25f);
    key.Button();
    return key;
}

Ui BookIconKey(Ui pad, const std::string& name, int slot, Icon icon) {
    Ui key = BookKey(pad, name, slot, color::BUTTON_SECONDARY);
    const float side = BOOK_KEY.y * size::ICON_RATIO;
    key.Child("Icon").Size(side, side).Icon(icon, color::ICON);
    return key;
}

}  // namespace

void BuildWordBookDialog(GameObject& root) {
    const float top = BOOK_PANEL.y / 2;
    DialogFrame frame = BuildDialogFrame(root, text::WORD_BOOK_TITLE, BOOK_PANEL);
    frame.title.localPosition.y = top - TITLE_DOWN;
    Ui close = AddCloseButton(frame.panel);
    auto& dialog = root.AddComponent<game::WordBookDialog>();
    BindDialog(dialog, frame);

    Ui search = frame.panel.Child("BookSearch").At(0, top - SEARCH_DOWN).Size(SEARCH_BOX);
    auto& box = search.Fill(color::STAT_ROW, ShapeKind::RoundedRect, SEARCH_BOX.y / 2);
    box.shape.borderWidth = size::PANEL_BORDER / 2;
    box.shape.borderColor = color::PANEL_TEXT_MUTED;
    search.Button();
    Text& query = search.Child("Text")
                      .Size(SEARCH_BOX.x - 60, SEARCH_BOX.y)
                      .Label(text::WORD_BOOK_PROMPT, size::BODY_FONT, color::PANEL_TEXT_MUTED);
    query.weight = FontWeight::Bold;

    Text& count = frame.panel.Child("BookCount")
                      .At(0, top - COUNT_DOWN)
                      .Size(MESSAGE_WIDTH, 60)
                      .Label("", size::SMALL_FONT, color::PANEL_TEXT_MUTED);
    count.weight = FontWeight::Regular;

    Ui found = AddButton(frame.panel, "ButtonOrderFound", text::WORD_BOOK_ORDER_FOUND, -ORDER_X,
                         top - ORDER_DOWN, false);
    Ui alpha = AddButton(frame.panel, "ButtonOrderAlpha", text::WORD_BOOK_ORDER_ALPHA, ORDER_X,
                         top - ORDER_DOWN, false);

    // The two orders keep one line each at every text size, side by side; the one not chosen
    // is outlined, its caption in the chosen one's colour.
    Text* orderLabels[2] = {};
    int orderIndex = 0;
    for (Ui order : {found, alpha}) {
        auto& shape = order.object().GetComponent<Image>()->shape;
        shape.borderWidth = size::PANEL_BORDER / 2;
        shape.borderColor = color::BUTTON_SECONDARY;
        if (GameObject* label = order.object().Find("Label"))
            if (auto* caption = label->GetComponent<Text>()) {
                caption->fontSize = size::BODY_FONT;
                caption->maxLetterScale = ORDER_LETTER_SCALE;
                orderLabels[orderIndex] = caption;
            }
        ++orderIndex;
    }

    const float listHeight = BOOK_PANEL.y - LIST_DOWN - LIST_BOTTOM_MARGIN;
    Ui view = frame.panel.Child("BookWords");
    view.object().pivot = {0.5f, 1};
    view.At(0, top - LIST_DOWN).Size(LIST_WIDTH, listHeight);
    view.Add<RectMask>();
    auto& scroll = view.Add<ScrollRect>();
    scroll.vertical = true;
    scroll.horizontal = false;
    view.Add<game::WordBookListRoom>().dialog = dialog;
    Ui content = view.Child("Words");
    content.object().pivot = {0.5f, 1};
    content.Size(LIST_WIDTH, 0);
    scroll.content = content.object();
    // Where the words would be, so it stays in the list's room whatever the keys take.
    Ui empty = view.Child("NoBookWords").At(0, -EMPTY_DOWN - EMPTY_BOX.y / 2).Size(EMPTY_BOX);
    auto& emptyLabel = empty.Label("", size::SMALL_FONT, color::PANEL_TEXT_MUTED);
    emptyLabel.weight = FontWeight::Regular;
    emptyLabel.wrap = true;
    emptyLabel.followsLetterScale = true;
    emptyLabel.fitsBox = true;
    emptyLabel.vAlign = VAlign::Top;

    // The letter keys stand where the list ends; the list gives up their room while they show.
    const Vec2 padSize{LIST_WIDTH,
                       float(BOOK_KEY_ROWS) * BOOK_KEY.y + float(BOOK_KEY_ROWS - 1) * BOOK_KEY_GAP};
    Ui pad = frame.panel.Child("BookLetters")
                 .At(0, -top + LIST_BOTTOM_MARGIN + padSize.y / 2)
                 .Size(padSize);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string name(1, letter);
        Ui key = BookKey(pad, "BookKey_" + name, letter - 'A', color::STAT_ROW);
        auto& face = key.object().GetComponent<Image>()->shape;
        face.borderWidth = size::PANEL_BORDER / 2;
        face.borderColor = color::PANEL_TEXT_MUTED;
        Text& label =
            key.Child("Text").Size(BOOK_KEY).Label(name, size::BODY_FONT, color::PANEL_TEXT);
        label.weight = FontWeight::Bold;
        label.followsLetterScale = true;
        label.maxLetterScale = BOOK_KEY_LETTER_SCALE;
        OnPress(key, dialog, [&dialog, letter] { dialog.Type(letter); });
    }
    Ui erase = BookIconKey(pad, "ButtonEraseLetter", 26, Icon::ArrowLeft);
    Ui hide = BookIconKey(pad, "ButtonHideLetters", 27, Icon::Check);

    const Vec2 chip = WordChip();
    dialog.view = scroll;
    dialog.item = BuildBookWord;
    dialog.cellSize = chip;
    dialog.spacing = BOOK_WORD_SPACING;
    dialog.columns =
        std::clamp(int((LIST_WIDTH + BOOK_WORD_SPACING.x) / (chip.x + BOOK_WORD_SPACING.x)), 1,
                   BOOK_WORD_COLUMNS);
    dialog.searchText = query;
    dialog.countText = count;
    dialog.emptyMessage = empty.object();
    dialog.orderFoundButton = *found.object().GetComponent<Image>();
    dialog.orderAlphaButton = *alpha.object().GetComponent<Image>();
    if (orderLabels[0]) dialog.orderFoundLabel = *orderLabels[0];
    if (orderLabels[1]) dialog.orderAlphaLabel = *orderLabels[1];
    dialog.chosenColor = color::BUTTON_SECONDARY;
    dialog.otherColor = color::STAT_ROW;
    dialog.chosenTextColor = color::BUTTON_SECONDARY_TEXT;
    dialog.otherTextColor = color::BUTTON_SECONDARY;
    dialog.letterPad = pad.object();
    dialog.letterPadRoom = padSize.y + KEYS_BELOW_LIST;
    dialog.answerColor = color::PREVIEW_ANSWER;
    dialog.extraColor = color::BUTTON_SECONDARY;
    dialog.searchColor = color::PANEL_TEXT;
    dialog.promptColor = color::PANEL_TEXT_MUTED;
    dialog.searchPrompt = text::WORD_BOOK_PROMPT;
    dialog.emptyBookText = text::WORD_BOOK_EMPTY;
    dialog.noMatchText = text::WORD_BOOK_NO_MATCH;

    OnPress(found, dialog, [&dialog] { dialog.SetAlphabetical(false); });
    OnPress(alpha, dialog, [&dialog] { dialog.SetAlphabetical(true); });
    OnPress(search, dialog, [&dialog] { dialog.ShowLetters(!dialog.lettersShown); });
    OnPress(erase, dialog, [&dialog] { dialog.Erase(); });
    OnPress(hide, dialog, [&dialog] { dialog.ShowLetters(false); });
    OnPress(close, dialog);
}

}  // namespace ww::scenes::dialogs
