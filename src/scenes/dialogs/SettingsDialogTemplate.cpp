// The settings: a column of rows, each a caption on the left and its switch on the right
// (the switch is the push button, a finger-sized pill with a knob), and the close button.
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

constexpr engine::Vec2 SETTINGS_PANEL{960, 1320};
constexpr float FIRST_ROW_Y = 380;
constexpr float ROW_STEP = 134;
constexpr float CAPTION_X = -420;  // the captions' left edge
constexpr float CAPTION_WIDTH = 620;
constexpr float SWITCH_X = 330;
constexpr float KNOB_INSET = 10;

const char* const CAPTIONS[] = {
    "Sound",       "Music",          "High contrast", "Large letters",
    "Shape marks", "Reduced motion", "Left-handed",   "Show house adverts"};
}  // namespace

void BuildSettingsDialog(engine::GameObject& root) {
    DialogFrame frame = BuildDialogFrame(root, "Settings");
    frame.panel.Size(SETTINGS_PANEL);
    frame.root.object().Find("Shadow")->size = SETTINGS_PANEL;
    frame.title.localPosition.y = SETTINGS_PANEL.y / 2 - 100;
    Ui close = AddCloseButton(frame.panel);
    close.At(SETTINGS_PANEL.x / 2 - CLOSE_INSET, SETTINGS_PANEL.y / 2 - CLOSE_INSET);

    auto& dialog = root.AddComponent<game::SettingsDialog>();
    BindDialog(dialog, frame);
    OnPress(close, dialog);
    dialog.onColor = color::TOGGLE_ON;
    dialog.offColor = color::TOGGLE_OFF;
    const float knob = size::TOGGLE.y - 2 * KNOB_INSET;
    dialog.knobTravel = (size::TOGGLE.x - size::TOGGLE.y) / 2;

    dialog.switches = game::SettingsDialog::StandardSwitches();
    float y = FIRST_ROW_Y;
    for (size_t i = 0; i < dialog.switches.size(); ++i) {
        auto& s = dialog.switches[i];
        Ui caption = frame.panel.Child(s.name + "Caption");
        caption.object().pivot = {0, 0.5f};
        caption.At(CAPTION_X, y).Size(CAPTION_WIDTH, size::TOGGLE.y);
        auto& label = caption.Label(i < std::size(CAPTIONS) ? CAPTIONS[i] : s.name,
                                    size::SETTING_FONT, color::PANEL_TEXT);
        label.hAlign = engine::HAlign::Left;

        Ui toggle = frame.panel.Child(s.name).At(SWITCH_X, y).Size(size::TOGGLE);
        toggle.Fill(color::TOGGLE_OFF, engine::ShapeKind::RoundedRect, size::TOGGLE.y / 2);
        toggle.Button().AddListener([&dialog, i] { dialog.Toggle(i); }, &dialog);
        Ui dot = toggle.Child("Knob").Size(knob, knob);
        dot.Fill(color::TOGGLE_KNOB, engine::ShapeKind::Circle).raycastTarget = false;
        s.track = toggle.object();
        s.knob = dot.object();
        y -= ROW_STEP;
    }
}

}  // namespace ww::scenes::dialogs
