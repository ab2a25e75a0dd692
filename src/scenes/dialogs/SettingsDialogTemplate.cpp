// The settings: a column of rows, each a caption on the left and its switch on the right
// (the switch is the push button, a finger-sized pill with a knob), and the close button.
#include <string>
#include <utility>
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/navigation/SettingsDialog.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

namespace {
namespace color = theme::color;
namespace size = theme::size;

// The panel is as tall as its rows: a row more makes it taller (and PanelFit grows it further
// for larger text).
// Wider than the other dialogs, so that most captions keep to one line at the largest text.
constexpr float PANEL_WIDTH = 1000;
constexpr float ROWS_TOP = 230;    // from the panel's top edge to the first row's centre
constexpr float ROWS_BOTTOM = 90;  // from the last row's centre to the panel's bottom edge
constexpr float ROW_STEP = 138;
constexpr float CAPTION_X = -450;  // the captions' left edge
constexpr float CAPTION_WIDTH = 600;
constexpr float SWITCH_X = 340;
constexpr float KNOB_INSET = 10;
constexpr engine::Vec2 CHOICE{240, 100};  // the text size's button

const char* const CAPTIONS[] = {"Sound",       "Music",          "High contrast",
                                "Shape marks", "Reduced motion", "Left-handed"};
constexpr const char* TEXT_SIZE_CAPTION = "Text size";
}  // namespace

void BuildSettingsDialog(engine::GameObject& root) {
    auto switches = game::SettingsDialog::StandardSwitches();
    const size_t rows = switches.size() + 1;
    const engine::Vec2 panelSize{PANEL_WIDTH, ROWS_TOP + float(rows - 1) * ROW_STEP + ROWS_BOTTOM};

    DialogFrame frame = BuildDialogFrame(root, "Settings", panelSize);
    frame.title.localPosition.y = panelSize.y / 2 - 100;
    Ui close = AddCloseButton(frame.panel);

    auto& dialog = root.AddComponent<game::SettingsDialog>();
    dialog.switches = std::move(switches);
    BindDialog(dialog, frame);
    OnPress(close, dialog);
    dialog.onColor = color::TOGGLE_ON;
    dialog.offColor = color::TOGGLE_OFF;
    const float knob = size::TOGGLE.y - 2 * KNOB_INSET;
    dialog.knobTravel = (size::TOGGLE.x - size::TOGGLE.y) / 2;

    auto caption = [&](const std::string& name, const char* text, float y) {
        Ui c = frame.panel.Child(name + "Caption");
        c.object().pivot = {0, 0.5f};
        c.At(CAPTION_X, y).Size(CAPTION_WIDTH, size::TOGGLE.y);
        c.Label(text, size::SETTING_FONT, color::PANEL_TEXT).hAlign = engine::HAlign::Left;
    };
    float y = panelSize.y / 2 - ROWS_TOP;
    size_t next = 0;
    for (size_t row = 0; row < rows; ++row, y -= ROW_STEP) {
        if (row == dialog.textSizeRow) {
            caption("ButtonTextSize", TEXT_SIZE_CAPTION, y);
            Ui choice = frame.panel.Child("ButtonTextSize")
                            .At(SWITCH_X - (CHOICE.x - size::TOGGLE.x) / 2, y);
            choice.Size(CHOICE);
            choice.Fill(color::BUTTON_SECONDARY, engine::ShapeKind::RoundedRect, CHOICE.y / 2);
            choice.Button().AddListener([&dialog] { dialog.NextTextSize(); }, &dialog);
            dialog.textSizeLabel = choice.Child("Label").Size(CHOICE).Label(
                "", size::SETTING_FONT, color::BUTTON_SECONDARY_TEXT);
            continue;
        }
        const size_t i = next++;
        auto& s = dialog.switches[i];
        caption(s.name, i < std::size(CAPTIONS) ? CAPTIONS[i] : s.name.c_str(), y);
        Ui toggle = frame.panel.Child(s.name).At(SWITCH_X, y).Size(size::TOGGLE);
        toggle.Fill(color::TOGGLE_OFF, engine::ShapeKind::RoundedRect, size::TOGGLE.y / 2);
        toggle.Button().AddListener([&dialog, i] { dialog.Toggle(i); }, &dialog);
        Ui dot = toggle.Child("Knob").Size(knob, knob);
        dot.Fill(color::TOGGLE_KNOB, engine::ShapeKind::Circle).raycastTarget = false;
        s.track = toggle.object();
        s.knob = dot.object();
    }
}

}  // namespace ww::scenes::dialogs
