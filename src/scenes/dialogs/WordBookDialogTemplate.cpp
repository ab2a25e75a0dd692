// The book of words: the search the player types on top, how many words it holds, the two
// orders side by side, then the words as chips (answers green, extra words blue) in a list
// that scrolls, and a close button in the corner.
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

Vec2 WordChip() {
    return BOOK_WORD * framework::AccessOptions::LetterScale();
}

void BuildBookWord(GameObject& root) {
    const Vec2 chip = WordChip();
    Ui item(root);
    item.Size(chip);
    item.Fill(color::BUTTON_SECONDARY, ShapeKind::RoundedRect, chip.y * 0.5f);
    item.Button();
    Text& label =
        item.Child("Text").Size(chip).Label("", size::SMALL_FONT, color::BUTTON_SECONDARY_TEXT);
    label.weight = FontWeight::Bold;
    label.followsLetterScale = true;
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
    box.raycastTarget = false;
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
    Ui content = view.Child("Words");
    content.object().pivot = {0.5f, 1};
    content.Size(LIST_WIDTH, 0);
    scroll.content = content.object();

    Ui empty = frame.panel.Child("NoBookWords").At(0, top - LIST_DOWN - 80).Size(MESSAGE_WIDTH, 60);
    auto& emptyLabel = empty.Label("", size::SMALL_FONT, color::PANEL_TEXT_MUTED);
    emptyLabel.weight = FontWeight::Regular;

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
    dialog.answerColor = color::PREVIEW_ANSWER;
    dialog.extraColor = color::BUTTON_SECONDARY;
    dialog.searchColor = color::PANEL_TEXT;
    dialog.promptColor = color::PANEL_TEXT_MUTED;
    dialog.searchPrompt = text::WORD_BOOK_PROMPT;
    dialog.emptyBookText = text::WORD_BOOK_EMPTY;
    dialog.noMatchText = text::WORD_BOOK_NO_MATCH;

    OnPress(found, dialog, [&dialog] { dialog.SetAlphabetical(false); });
    OnPress(alpha, dialog, [&dialog] { dialog.SetAlphabetical(true); });
    OnPress(close, dialog);
}

}  // namespace ww::scenes::dialogs
