// How to play: four short steps a new player reads in a few seconds, and one button (the
// back key closes it too).
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/OkDialog.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

// Stacks the steps from the top down and leaves the dialog's logic to OkDialog; the only button is
// the primary one at the bottom.
void BuildHowToPlayDialog(engine::GameObject& root) {
    DialogFrame frame = BuildDialogFrame(root, "How to play");
    frame.panel.Size(900, 1180);
    // The frame placed the title for a panel 760 tall. At 1180 the top edge is at 590, so this
    // puts the title 100 below it.
    frame.title.localPosition.y = 490;
    struct Step {
        engine::Icon icon;
        const char* text;
    };
    // The hint's price is part of the sentence, so it has to be edited here if the price changes.
    const Step steps[] = {
        {engine::Icon::Hand, "Drag across the letters on the wheel to spell a word."},
        {engine::Icon::Check, "Find every word of the board to finish the level."},
        {engine::Icon::Bulb, "Stuck? A hint shows one letter for 150 rubies."},
        {engine::Icon::Help, theme::text::HOW_TO_PLAY_HINTS},
    };
    float y = 320;
    int i = 0;
    for (const auto& s : steps) {
        Ui row = frame.panel.Child("Step" + std::to_string(i++));
        row.At(0, y).Size(780, 180);
        Ui badge = row.Child("Icon");
        badge.At(-320, 0)
            .Size(120, 120)
            .Fill(theme::color::BUTTON, engine::ShapeKind::Circle)
            .raycastTarget = false;
        badge.Child("Glyph").Size(72, 72).Icon(s.icon, theme::color::BUTTON_TEXT);
        Ui text = row.Child("Text");
        // The text spans -230 to 370 and the badge -380 to -260, which leaves 30 between them.
        text.At(70, 0).Size(600, 170);
        auto& label = text.Label(s.text, theme::size::BODY_FONT, theme::color::PANEL_TEXT);
        label.wrap = true;
        label.weight = engine::FontWeight::Regular;
        label.hAlign = engine::HAlign::Left;
        // Rows 180 tall with gaps of 15 stand at 320, 125, -70 and -265. The last ends at -355,
        // above the button at -465; a fifth would run into it.
        y -= 195;
    }
    Ui ok = AddButton(frame.panel, "ButtonOk", "GOT IT", 0, -465, true);
    auto& dialog = root.AddComponent<framework::OkDialog>();
    BindDialog(dialog, frame);
    ok.object().GetComponent<engine::Button>()->AddListener([&dialog] { dialog.OnOkClick(); },
                                                            &dialog);
}

}  // namespace ww::scenes::dialogs
