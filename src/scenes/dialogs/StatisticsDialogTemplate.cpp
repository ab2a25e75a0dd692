// The statistics: a list of captions on the left with their numbers on the right, on faint
// bands so the eye keeps the row; under the heading "Rubies", the ledger in the same form,
// a little tighter; and a close button (the back key closes it too). The ledger's row for
// purchases is there only where a purchase service is configured.
#include <string>

#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/stats/StatisticsDialog.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

namespace {
namespace color = theme::color;

constexpr float STATS_WIDTH = 900;
constexpr float TITLE_DOWN = 100;  // from the panel's top edge
constexpr float FIRST_ROW_DOWN = 220;
constexpr engine::Vec2 ROW{780, 90};
constexpr float ROW_STEP = 100;
constexpr float LEDGER_HEADING_GAP = 90;  // from the last row to the heading, and on
constexpr engine::Vec2 LEDGER_ROW{780, 78};
constexpr float LEDGER_STEP = 86;
constexpr float BOTTOM_MARGIN = 90;
constexpr float BOOK_BUTTON_DOWN = 220;   // under the title, where it shows at any text size
constexpr float BOOK_BUTTON_SPACE = 150;  // the rows start this much lower
constexpr float CAPTION_WIDTH = 560;
constexpr float VALUE_WIDTH = 180;
constexpr float ROW_INSET = 30;

engine::Ref<engine::Text> NumberRow(Ui panel, const char* name, const char* caption, float y,
                                    engine::Vec2 size, float valueFont) {
    Ui row = panel.Child(name).At(0, y).Size(size);
    row.Fill(color::STAT_ROW, engine::ShapeKind::RoundedRect, size.y / 2).raycastTarget = false;
    Ui what = row.Child("Caption");
    what.At(-size.x / 2 + ROW_INSET + CAPTION_WIDTH / 2, 0).Size(CAPTION_WIDTH, size.y);
    auto& captionLabel = what.Label(caption, theme::size::BODY_FONT, color::PANEL_TEXT);
    captionLabel.hAlign = engine::HAlign::Left;
    captionLabel.weight = engine::FontWeight::Regular;
    Ui value = row.Child("Value");
    value.At(size.x / 2 - ROW_INSET - VALUE_WIDTH / 2, 0).Size(VALUE_WIDTH, size.y);
    auto& valueLabel = value.Label("0", valueFont, color::PANEL_TITLE);
    valueLabel.hAlign = engine::HAlign::Right;
    return valueLabel;
}

}  // namespace

void BuildStatisticsDialog(engine::GameObject& root) {
    using Dialog = game::StatisticsDialog;
    const bool sells = engine::Services::Get().purchases() != nullptr;
    auto shown = [sells](const Dialog::LedgerRow& r) {
        return sells || r.reason != game::RubyReason::Purchase;
    };
    int ledgerRows = 0;
    for (const auto& r : Dialog::LEDGER_ROWS)
        ledgerRows += shown(r);
    const float height = BOOK_BUTTON_SPACE + FIRST_ROW_DOWN +
                         float(Dialog::ROW_COUNT - 1) * ROW_STEP + 2 * LEDGER_HEADING_GAP +
                         float(ledgerRows - 1) * LEDGER_STEP + BOTTOM_MARGIN;
    const engine::Vec2 panelSize{STATS_WIDTH, height};
    const float top = height / 2;

    DialogFrame frame = BuildDialogFrame(root, "Statistics", panelSize);
    frame.title.localPosition.y = top - TITLE_DOWN;
    Ui close = AddCloseButton(frame.panel);
    close.At(panelSize.x / 2 - CLOSE_INSET, top - CLOSE_INSET);
    auto& dialog = root.AddComponent<Dialog>();
    BindDialog(dialog, frame);

    AddWordBookButton(frame.panel, 0, top - BOOK_BUTTON_DOWN, theme::size::WIDE_DIALOG_BUTTON,
                      dialog);
    float y = top - BOOK_BUTTON_SPACE - FIRST_ROW_DOWN;
    for (int i = 0; i < Dialog::ROW_COUNT; ++i) {
        const auto& text = Dialog::ROWS[size_t(i)];
        dialog.values[size_t(i)] =
            NumberRow(frame.panel, text.name, text.caption, y, ROW, theme::size::HEADING_FONT);
        if (i + 1 < Dialog::ROW_COUNT) y -= ROW_STEP;
    }
    y -= LEDGER_HEADING_GAP;
    frame.panel.Child("RubyLedger")
        .At(0, y)
        .Size(MESSAGE_WIDTH, 70)
        .Label(theme::text::STATS_LEDGER_HEADING, theme::size::BODY_FONT, color::PANEL_TITLE);
    y -= LEDGER_HEADING_GAP;
    for (size_t i = 0; i < Dialog::LEDGER_ROWS.size(); ++i) {
        const auto& row = Dialog::LEDGER_ROWS[i];
        if (!shown(row)) continue;
        dialog.ledgerValues[i] =
            NumberRow(frame.panel, row.name, row.caption, y, LEDGER_ROW, theme::size::BALANCE_FONT);
        y -= LEDGER_STEP;
    }
    OnPress(close, dialog);
}

}  // namespace ww::scenes::dialogs
