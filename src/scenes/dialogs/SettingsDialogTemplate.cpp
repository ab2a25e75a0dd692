// The settings: a column of rows, each a caption on the left and its switch on the right
// (the switch is the push button, a finger-sized pill with a knob), the progress group below
// them, and the close button.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/Music.h"
#include "framework/Slider.h"
#include "framework/Sound.h"
#include "framework/SpokenName.h"
#include "framework/Volume.h"
#include "game/navigation/SettingsDialog.h"
#include "game/progress/ProgressSettings.h"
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
constexpr float ROWS_TOP = 200;    // from the panel's top edge to the first row's centre
constexpr float ROWS_BOTTOM = 60;  // below the progress group's last button
constexpr float ROW_STEP = 110;
constexpr float CAPTION_X = -450;  // the captions' left edge
constexpr float CAPTION_WIDTH = 600;
constexpr float SWITCH_X = 340;
constexpr float KNOB_INSET = 10;
constexpr engine::Vec2 CHOICE{240, 100};       // the text size's button
constexpr engine::Vec2 FONT_CHOICE{440, 100};  // wide enough for "OpenDyslexic" in itself
// A choice's letters from its pill's round ends, the least and the share of the pill's height.
constexpr float CHOICE_PADDING = 36, CHOICE_PADDING_SHARE = 0.4f;
constexpr float CHOICE_CAPTION_GAP = 30;
// A level's row: a shorter caption, the slider, its percent ending where the switches end.
constexpr float LEVEL_CAPTION_WIDTH = 400;
constexpr float SLIDER_VALUE_WIDTH = 130;
constexpr float SLIDER_VALUE_GAP = 20;
constexpr float SLIDER_X = SWITCH_X + size::TOGGLE.x / 2 - SLIDER_VALUE_WIDTH - SLIDER_VALUE_GAP -
                           size::LEVEL_SLIDER.x / 2;

// The progress group: a heading, export and import side by side, start over beneath them on
// its own (two rows, so that at 100 % a 9:16 screen shows every button without scrolling).
constexpr float PROGRESS_HEADING_RISE = 10;  // above the row after the switches
constexpr float PROGRESS_FIRST_BUTTON_DROP = 80;
constexpr float PROGRESS_STEP = 112;
constexpr engine::Vec2 PROGRESS_BUTTON{-2 * CAPTION_X, 100};  // captions to switches
constexpr float PROGRESS_PAIR_GAP = 20;
constexpr float PROGRESS_LABEL_INSET = 20;  // a wrapped caption keeps clear of the round ends
constexpr engine::Vec2 PROGRESS_HALF_BUTTON{(PROGRESS_BUTTON.x - PROGRESS_PAIR_GAP) / 2,
                                            PROGRESS_BUTTON.y};

const char* const CAPTIONS[] = {
    "Sound",       "Music",      "High contrast",      "Shape marks", "Reduced motion",
    "Left-handed", "Read aloud", "Show house adverts", "Full screen"};
constexpr const char* TEXT_SIZE_CAPTION = "Text size";
constexpr const char* FONT_CAPTION = "Font";
// The rows top to bottom: each level slider beneath its switch, the text size and the font
// after the high contrast. A switch row whose switch the platform lacks (full screen, last) is
// left out and the rows close up.
enum class Row { Switch, TextSize, Font, EffectsLevel, MusicLevel };
constexpr Row ROWS[] = {Row::Switch,   Row::EffectsLevel, Row::Switch, Row::MusicLevel, Row::Switch,
                        Row::TextSize, Row::Font,         Row::Switch, Row::Switch,     Row::Switch,
                        Row::Switch,   Row::Switch,       Row::Switch};
constexpr size_t SWITCH_ROWS = size_t(std::count(std::begin(ROWS), std::end(ROWS), Row::Switch));
// From the row after the switches to the bottom of the progress group's last button.
constexpr float PROGRESS_DEPTH = PROGRESS_FIRST_BUTTON_DROP + PROGRESS_STEP + PROGRESS_BUTTON.y / 2;
// A choice's pill as wide as its label's letters and the padding at its ends (its design width
// at least, short of its caption's letters at most), its right edge where the switches end.
// Every frame, after the panel's fit has put the rows back to their design and sized the
// labels from theirs.
class ChoicePillFit : public engine::Component {
  public:
    ChoicePillFit(engine::Text& label, engine::Text& caption, float leastWidth, float right)
        : label_(label), caption_(caption), leastWidth_(leastWidth), right_(right) {}
    void Update() override {
        engine::Text* label = label_.get();
        engine::Text* caption = caption_.get();
        if (!label || !caption) return;
        engine::GameObject& pill = gameObject();
        engine::GameObject& box = label->gameObject();
        // At the size the text size asks for, so that a label shrunk to fit a capped pill is
        // measured the same the next frame.
        const float letters = label->ExtentAt(label->fontSize * engine().letterScale, 0).width;
        const float padding = std::max(CHOICE_PADDING, pill.size.y * CHOICE_PADDING_SHARE);
        const engine::GameObject& c = caption->gameObject();
        const float captionEnd =
            c.localPosition.x +
            caption->ExtentAt(caption->drawnFontSize(), caption->wrap ? c.size.x : 0).width;
        const float most = std::max(leastWidth_, right_ - captionEnd - CHOICE_CAPTION_GAP);
        const float w = std::clamp(letters + 2 * padding, leastWidth_, most);
        pill.size.x = w;
        pill.localPosition.x = right_ - w / 2;
        // A hair over the letters, so that a label fitting its box keeps its size.
        box.size.x = std::min(letters + 2, w - 2 * padding);
        if (auto* fill = pill.GetComponent<engine::Image>())
            fill->shape.cornerRadius = pill.size.y / 2;
    }

  private:
    engine::Ref<engine::Text> label_, caption_;
    float leastWidth_, right_;
};

// "Your progress": export, import, start over; `y` is the row after the switches.
void AddProgressGroup(Ui panel, game::SettingsDialog& dialog, float y) {
    namespace text = theme::text;
    auto& progress = dialog.gameObject().AddComponent<game::ProgressSettings>();
    progress.texts = {text::PROGRESS_EXPORTED_TITLE,
                      text::PROGRESS_EXPORTED,
                      text::PROGRESS_DOWNLOADED,
                      text::PROGRESS_CANNOT_TITLE,
                      text::PROGRESS_EXPORT_FAILED,
                      text::PROGRESS_IMPORT_TITLE,
                      text::PROGRESS_IMPORT_ASK,
                      text::PROGRESS_IMPORT_NONE,
                      text::PROGRESS_UNREADABLE,
                      text::PROGRESS_NOTHING_CHANGED,
                      text::PROGRESS_ASIDE_FAILED,
                      text::PROGRESS_IMPORTED,
                      text::START_OVER_TITLE,
                      text::START_OVER_ASK,
                      text::START_OVER_AGAIN_TITLE,
                      text::START_OVER_AGAIN,
                      text::STARTED_OVER};
    Ui heading = panel.Child("ProgressHeading");
    heading.object().pivot = {0, 0.5f};
    heading.At(CAPTION_X, y + PROGRESS_HEADING_RISE).Size(PROGRESS_BUTTON.x, size::TOGGLE.y);
    heading.Label(text::PROGRESS_HEADING, size::SETTING_FONT, color::PANEL_TEXT_MUTED).hAlign =
        engine::HAlign::Left;

    struct Action {
        const char* name;
        const char* caption;
        void (game::ProgressSettings::*press)();
        engine::Vec2 at;  // from the group's first button's centre
        engine::Vec2 size;
    };
    const float pairX = (PROGRESS_HALF_BUTTON.x + PROGRESS_PAIR_GAP) / 2;
    const float first = y - PROGRESS_FIRST_BUTTON_DROP;
    for (const Action& a : {Action{"ButtonExportProgress",
                                   text::PROGRESS_EXPORT,
                                   &game::ProgressSettings::OnExportClick,
                                   {-pairX, 0},
                                   PROGRESS_HALF_BUTTON},
                            Action{"ButtonImportProgress",
                                   text::PROGRESS_IMPORT,
                                   &game::ProgressSettings::OnImportClick,
                                   {pairX, 0},
                                   PROGRESS_HALF_BUTTON},
                            Action{"ButtonStartOver",
                                   text::PROGRESS_START_OVER,
                                   &game::ProgressSettings::OnStartOverClick,
                                   {0, -PROGRESS_STEP},
                                   PROGRESS_BUTTON}}) {
        Ui button = AddButton(panel, a.name, a.caption, a.at.x, first + a.at.y, false);
        button.Size(a.size);
        button.object().Find("Label")->size = {a.size.x - 2 * PROGRESS_LABEL_INSET, a.size.y};
        button.object().Find("Label")->GetComponent<engine::Text>()->fontSize = size::SETTING_FONT;
        OnPress(button, dialog, [&progress, press = a.press] { (progress.*press)(); });
    }
}

// A level's slider: the track is the push button (the focus ring's place, the touch target),
// its fill and knob show the level, the percent stands right of it.
void AddLevelSlider(Ui panel, game::SettingsDialog& dialog, const std::string& name,
                    const char* caption, bool effects, float y) {
    Ui track = panel.Child(name).At(SLIDER_X, y).Size(size::LEVEL_SLIDER);
    track.Fill(color::SLIDER_TOUCH);  // the whole row's height takes a finger
    track.Button().AddListener([] {}, &dialog);
    track.Child("Bar")
        .Size(size::LEVEL_SLIDER.x, size::LEVEL_SLIDER_BAR)
        .Fill(color::TOGGLE_OFF, engine::ShapeKind::RoundedRect, size::LEVEL_SLIDER_BAR / 2)
        .raycastTarget = false;
    Ui fill = track.Child("Fill").Size(0, size::LEVEL_SLIDER_BAR);
    fill.Fill(color::TOGGLE_ON, engine::ShapeKind::RoundedRect, size::LEVEL_SLIDER_BAR / 2)
        .raycastTarget = false;
    // A green knob with a white heart, seen on the panel and on the fill alike.
    Ui knob = track.Child("Knob").Size(size::LEVEL_SLIDER_KNOB, size::LEVEL_SLIDER_KNOB);
    knob.Fill(color::TOGGLE_ON, engine::ShapeKind::Circle).raycastTarget = false;
    knob.Child("Heart")
        .Size(size::LEVEL_SLIDER_KNOB / 2, size::LEVEL_SLIDER_KNOB / 2)
        .Fill(color::TOGGLE_KNOB, engine::ShapeKind::Circle)
        .raycastTarget = false;
    Ui percent =
        panel.Child(name + "Value")
            .At(SLIDER_X + size::LEVEL_SLIDER.x / 2 + SLIDER_VALUE_GAP + SLIDER_VALUE_WIDTH / 2, y)
            .Size(SLIDER_VALUE_WIDTH, size::TOGGLE.y);
    auto& slider = track.Add<framework::Slider>();
    slider.step = framework::Volume::STEP;
    slider.maximum = framework::Volume::MAX;
    if (effects) {
        slider.read = [] { return framework::Sound::Level(); };
        slider.write = [](int v) {
            if (auto* sound = framework::Sound::instance) sound->SetLevel(v);
        };
    } else {
        slider.read = [] { return framework::Music::Level(); };
        slider.write = [](int v) {
            if (auto* music = framework::Music::instance) music->SetLevel(v);
        };
    }
    slider.track = track.object();
    slider.fill = fill.object();
    slider.knob = knob.object();
    slider.label = percent.Label("", size::SETTING_FONT, color::PANEL_TEXT);
    track.Add<framework::SpokenName>().text = [caption, s = engine::Ref(slider)] {
        return std::string(caption) + ", " + (s ? std::to_string(s->value()) + "%" : "");
    };
    (void)dialog;
}

}  // namespace

void BuildSettingsDialog(engine::GameObject& root) {
    auto switches = game::SettingsDialog::StandardSwitches();
    const size_t rows = std::size(ROWS) - (SWITCH_ROWS - std::min(SWITCH_ROWS, switches.size()));
    const engine::Vec2 panelSize{PANEL_WIDTH,
                                 ROWS_TOP + float(rows) * ROW_STEP + PROGRESS_DEPTH + ROWS_BOTTOM};

    DialogFrame frame = BuildDialogFrame(root, "Settings", panelSize);
    frame.title.localPosition.y = panelSize.y / 2 - 100;
    Ui close = AddCloseButton(frame.panel);

    auto& dialog = root.AddComponent<game::SettingsDialog>();
    dialog.switches = std::move(switches);
    BindDialog(dialog, frame);
    OnPress(close, dialog);
    dialog.onText = theme::text::SAY_ON;
    dialog.offText = theme::text::SAY_OFF;
    dialog.onColor = color::TOGGLE_ON;
    dialog.offColor = color::TOGGLE_OFF;
    const float knob = size::TOGGLE.y - 2 * KNOB_INSET;
    dialog.knobTravel = (size::TOGGLE.x - size::TOGGLE.y) / 2;

    auto caption = [&](const std::string& name, const char* text, float y,
                       float width = CAPTION_WIDTH) -> engine::Text& {
        Ui c = frame.panel.Child(name + "Caption");
        c.object().pivot = {0, 0.5f};
        c.At(CAPTION_X, y).Size(width, size::TOGGLE.y);
        engine::Text& label = c.Label(text, size::SETTING_FONT, color::PANEL_TEXT);
        label.hAlign = engine::HAlign::Left;
        return label;
    };
    float y = panelSize.y / 2 - ROWS_TOP;
    size_t next = 0;
    // A button at the switches' right edge that steps through a choice and shows it; aloud
    // it says its caption and the choice ("Text size, 125%").
    auto choice = [&](const std::string& name, const char* text, engine::Vec2 side, float y,
                      void (game::SettingsDialog::*next)()) -> engine::Text& {
        engine::Text& captionText = caption(name, text, y);
        Ui button = frame.panel.Child(name).At(SWITCH_X - (side.x - size::TOGGLE.x) / 2, y);
        button.Size(side);
        button.Fill(color::BUTTON_SECONDARY, engine::ShapeKind::RoundedRect, side.y / 2);
        button.Button().AddListener([&dialog, next] { (dialog.*next)(); }, &dialog);
        engine::Text& label = button.Child("Label").Size(side).Label("", size::SETTING_FONT,
                                                                     color::BUTTON_SECONDARY_TEXT);
        button.Add<framework::SpokenName>().text = [text,
                                                    shown = engine::Ref<engine::Text>(label)] {
            return std::string(text) + ", " + (shown ? shown->text : std::string());
        };
        // Its label's box reaches the caption, so the panel's fit leaves its letters whole;
        // the pill then holds what the letters cover.
        const float right = SWITCH_X + size::TOGGLE.x / 2;
        label.gameObject().size.x = right - (CAPTION_X + CHOICE_CAPTION_GAP) - 2 * CHOICE_PADDING;
        label.fitsBox = true;
        button.Add<ChoicePillFit>(label, captionText, side.x, right);
        return label;
    };
    for (const Row row : ROWS) {
        if (row == Row::TextSize) {
            dialog.textSizeLabel = choice("ButtonTextSize", TEXT_SIZE_CAPTION, CHOICE, y,
                                          &game::SettingsDialog::NextTextSize);
        } else if (row == Row::Font) {
            dialog.fontLabel =
                choice("ButtonFont", FONT_CAPTION, FONT_CHOICE, y, &game::SettingsDialog::NextFont);
        } else if (row == Row::Switch) {
            if (next >= dialog.switches.size()) continue;
            const size_t i = next++;
            auto& s = dialog.switches[i];
            dialog.captions.push_back(i < std::size(CAPTIONS) ? CAPTIONS[i] : s.name);
            caption(s.name, dialog.captions.back().c_str(), y);
            Ui toggle = frame.panel.Child(s.name).At(SWITCH_X, y).Size(size::TOGGLE);
            toggle.Fill(color::TOGGLE_OFF, engine::ShapeKind::RoundedRect, size::TOGGLE.y / 2);
            toggle.Button().AddListener([&dialog, i] { dialog.Toggle(i); }, &dialog);
            toggle.Add<framework::SpokenName>().text = [&dialog, i] { return dialog.Spoken(i); };
            Ui dot = toggle.Child("Knob").Size(knob, knob);
            dot.Fill(color::TOGGLE_KNOB, engine::ShapeKind::Circle).raycastTarget = false;
            s.track = toggle.object();
            s.knob = dot.object();
        } else {
            const bool effects = row == Row::EffectsLevel;
            const std::string name = effects ? "SliderSoundLevel" : "SliderMusicLevel";
            const char* text = effects ? theme::text::EFFECTS_LEVEL : theme::text::MUSIC_LEVEL;
            caption(name, text, y, LEVEL_CAPTION_WIDTH);
            AddLevelSlider(frame.panel, dialog, name, text, effects, y);
        }
        y -= ROW_STEP;
    }
    AddProgressGroup(frame.panel, dialog, y);
}

}  // namespace ww::scenes::dialogs
