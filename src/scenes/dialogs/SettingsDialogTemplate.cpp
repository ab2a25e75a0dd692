// The settings: a column of rows, each a caption on the left and its switch on the right
// (the switch is the push button, a finger-sized pill with a knob), the progress group below
// them, and the close button.
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/navigation/SettingsDialog.h"
#include "game/progress/ProgressSettings.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

namespace {
namespace color = theme::color;
namespace size = theme::size;

constexpr engine::Vec2 SETTINGS_PANEL{960, 1800};
constexpr float FIRST_ROW_Y = SETTINGS_PANEL.y / 2 - 220;
constexpr float ROW_STEP = 130;
constexpr float CAPTION_X = -420;  // the captions' left edge
constexpr float CAPTION_WIDTH = 620;
constexpr float SWITCH_X = 330;
constexpr float KNOB_INSET = 10;

// The progress group: a heading, then one wide button a row.
constexpr float PROGRESS_HEADING_RISE = 10;  // above the row after the switches
constexpr float PROGRESS_FIRST_BUTTON_DROP = 80;
constexpr float PROGRESS_STEP = 124;
constexpr engine::Vec2 PROGRESS_BUTTON{780, 100};

const char* const CAPTIONS[] = {
    "Sound",       "Music",          "High contrast", "Large letters",
    "Shape marks", "Reduced motion", "Left-handed",   "Show house adverts"};
// "Your progress": export, import, start over; `y` is the row after the switches.
void AddProgressGroup(Ui panel, game::SettingsDialog& dialog, float y) {
    namespace text = theme::text;
    auto& progress = dialog.gameObject().AddComponent<game::ProgressSettings>();
    progress.texts = {
        text::PROGRESS_EXPORTED_TITLE, text::PROGRESS_EXPORTED,        text::PROGRESS_CANNOT_TITLE,
        text::PROGRESS_EXPORT_FAILED,  text::PROGRESS_IMPORT_TITLE,    text::PROGRESS_IMPORT_ASK,
        text::PROGRESS_IMPORT_NONE,    text::PROGRESS_NOTHING_CHANGED, text::PROGRESS_ASIDE_FAILED,
        text::PROGRESS_IMPORTED,       text::START_OVER_TITLE,         text::START_OVER_ASK,
        text::START_OVER_AGAIN_TITLE,  text::START_OVER_AGAIN,         text::STARTED_OVER};
    Ui heading = panel.Child("ProgressHeading");
    heading.object().pivot = {0, 0.5f};
    heading.At(CAPTION_X, y + PROGRESS_HEADING_RISE).Size(PROGRESS_BUTTON.x, size::TOGGLE.y);
    heading.Label(text::PROGRESS_HEADING, size::SETTING_FONT, color::PANEL_TEXT_MUTED).hAlign =
        engine::HAlign::Left;

    struct Action {
        const char* name;
        const char* caption;
        void (game::ProgressSettings::*press)();
    };
    float at = y - PROGRESS_FIRST_BUTTON_DROP;
    for (const Action& a : {Action{"ButtonExportProgress", text::PROGRESS_EXPORT,
                                   &game::ProgressSettings::OnExportClick},
                            Action{"ButtonImportProgress", text::PROGRESS_IMPORT,
                                   &game::ProgressSettings::OnImportClick},
                            Action{"ButtonStartOver", text::PROGRESS_START_OVER,
                                   &game::ProgressSettings::OnStartOverClick}}) {
        Ui button = AddButton(panel, a.name, a.caption, 0, at, false);
        button.Size(PROGRESS_BUTTON);
        button.object().Find("Label")->size = PROGRESS_BUTTON;
        button.object().Find("Label")->GetComponent<engine::Text>()->fontSize = size::SETTING_FONT;
        OnPress(button, dialog, [&progress, press = a.press] { (progress.*press)(); });
        at -= PROGRESS_STEP;
    }
}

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
    AddProgressGroup(frame.panel, dialog, y);
}

}  // namespace ww::scenes::dialogs
