// The statistics: a list of captions on the left with their numbers on the right, on faint
// bands so the eye keeps the row, and a close button (the back key closes it too).
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/stats/StatisticsDialog.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

namespace {
constexpr engine::Vec2 STATS_PANEL{900, 1140};
constexpr engine::Vec2 ROW{780, 116};
constexpr float FIRST_ROW_Y = 330;
// Rows are 116 high, so 14 stays free between them. Seven rows fit: the seventh is centred at 330
// - 6 * 130 = -450 and ends at -508, while an eighth would pass the panel's bottom edge at -570.
constexpr float ROW_STEP = 130;
constexpr float CAPTION_WIDTH = 520;
constexpr float VALUE_WIDTH = 200;
constexpr float ROW_INSET = 30;
}  // namespace

void BuildStatisticsDialog(engine::GameObject& root) {
    namespace color = theme::color;
    DialogFrame frame = BuildDialogFrame(root, "Statistics");
    frame.panel.Size(STATS_PANEL);
    frame.title.localPosition.y = STATS_PANEL.y / 2 - 100;
    Ui close = AddCloseButton(frame.panel);
    close.At(STATS_PANEL.x / 2 - CLOSE_INSET, STATS_PANEL.y / 2 - CLOSE_INSET);
    auto& dialog = root.AddComponent<game::StatisticsDialog>();
    BindDialog(dialog, frame);

    float y = FIRST_ROW_Y;
    for (int i = 0; i < game::StatisticsDialog::ROW_COUNT; ++i) {
        // One index ties a row together: ROWS[i] gives its object name and caption, and values[i]
        // receives its number label.
        const auto& text = game::StatisticsDialog::ROWS[size_t(i)];
        Ui row = frame.panel.Child(text.name).At(0, y).Size(ROW);
        row.Fill(color::STAT_ROW, engine::ShapeKind::RoundedRect, ROW.y / 2).raycastTarget = false;
        Ui caption = row.Child("Caption");
        // Positions are centres, so half the width is added to the inset left edge: -390 + 30 +
        // 260 = -100. The caption then spans -360 to 160.
        caption.At(-ROW.x / 2 + ROW_INSET + CAPTION_WIDTH / 2, 0).Size(CAPTION_WIDTH, ROW.y);
        auto& captionLabel = caption.Label(text.caption, theme::size::BODY_FONT, color::PANEL_TEXT);
        captionLabel.hAlign = engine::HAlign::Left;
        captionLabel.weight = engine::FontWeight::Regular;
        Ui value = row.Child("Value");
        // The mirror of the caption: 390 - 30 - 100 = 260, spanning 160 to 360. The two boxes meet
        // exactly at 160, so widening either makes them overlap.
        value.At(ROW.x / 2 - ROW_INSET - VALUE_WIDTH / 2, 0).Size(VALUE_WIDTH, ROW.y);
        auto& valueLabel = value.Label("0", theme::size::HEADING_FONT, color::PANEL_TITLE);
        valueLabel.hAlign = engine::HAlign::Right;
        // The dialog keeps the label itself, so it can replace the "0" without searching for the
        // row by name.
        dialog.values[size_t(i)] = valueLabel;
        y -= ROW_STEP;
    }
    OnPress(close, dialog);
}

}  // namespace ww::scenes::dialogs
