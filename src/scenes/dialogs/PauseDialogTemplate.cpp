// The pause menu: a column of wide buttons (continue first, in amber), with the outside
// links as a row of small icon buttons at the bottom. No quit button: the desktop window
// closes the game, and a phone leaves apps its own way. The panel grows with the column, so
// an entry is one more line in `entries`. Links without a configured address are hidden and
// the row centres what is left. Each link has a caption beneath it: an icon alone does not
// say where it leads.
#include <iterator>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "framework/ButtonOpenDialog.h"
#include "framework/ShowIfLinked.h"
#include "game/navigation/PauseDialog.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

namespace {
constexpr float WIDE_BUTTON = 600;
constexpr float PANEL_WIDTH = 900;
constexpr float TITLE_BAND = 200;  // from the panel's top to the first button's top
constexpr float BUTTON_STEP = 170;
constexpr float LINK_BAND = 300;  // below the last button: the link row, captions, margin
constexpr float LINK_GAP = 110;
constexpr float CAPTION_GAP = 30;  // between an icon button and its caption
// The menu's buttons are wider than a dialog's pair, and so are their captions (large
// letters must still fit).
void WidenButton(Ui button) {
    button.Size(WIDE_BUTTON, theme::size::DIALOG_BUTTON.y);
    if (engine::GameObject* label = button.object().Find("Label"))
        label->size.x = theme::size::PillLabel({WIDE_BUTTON, 0}, theme::size::BUTTON_RADIUS).x;
}
}  // namespace

void BuildPauseDialog(engine::GameObject& root) {
    namespace text = theme::text;
    DialogFrame frame = BuildDialogFrame(root, "Paused");
    auto& dialog = root.AddComponent<game::PauseDialog>();
    BindDialog(dialog, frame);
    dialog.privacyTitle = text::PRIVACY_TITLE;
    dialog.privacyText = text::PRIVACY_TEXT;
    dialog.privacyMore = text::PRIVACY_MORE;

    struct Entry {
        const char* name;
        const char* caption;
        void (game::PauseDialog::*action)();
    };
    const Entry entries[] = {
        {"ButtonContinue", "CONTINUE", &game::PauseDialog::OnContinueClick},
        {"ButtonMenu", "LEVELS", &game::PauseDialog::OnMenuClick},
        {"ButtonHome", "HOME", &game::PauseDialog::OnHomeClick},
        {"ButtonHowToPlay", "HOW TO PLAY", &game::PauseDialog::OnHowToPlayClick},
        {"ButtonStatistics", "STATISTICS", &game::PauseDialog::OnStatisticsClick},
    };
    const float buttonHeight = theme::size::DIALOG_BUTTON.y;
    // The entries, then the settings, which open over the menu and give it back on closing.
    const float column = float(std::size(entries) + 1) * BUTTON_STEP;
    const float panelHeight = TITLE_BAND + column + LINK_BAND;
    frame.panel.Size(PANEL_WIDTH, panelHeight);
    frame.title.localPosition.y = panelHeight / 2 - 100;
    float y = panelHeight / 2 - TITLE_BAND - buttonHeight / 2;
    for (const auto& e : entries) {
        Ui button = AddButton(frame.panel, e.name, e.caption, 0, y, e.action == entries[0].action);
        WidenButton(button);
        auto action = e.action;
        button.object().GetComponent<engine::Button>()->AddListener(
            [&dialog, action] { (dialog.*action)(); }, &dialog);
        y -= BUTTON_STEP;
    }
    Ui settings = AddButton(frame.panel, "ButtonSettings", "SETTINGS", 0, y, false);
    WidenButton(settings);
    auto& openSettings = settings.Add<framework::ButtonOpenDialog>();
    openSettings.dialogType = framework::DialogType::Settings;
    openSettings.dialogShow = framework::DialogShow::STACK;

    using LinkOf = framework::ShowIfLinked::LinkOf;
    struct Link {
        const char* name;
        engine::Icon icon;
        const char* caption;
        void (game::PauseDialog::*action)();
        LinkOf link;  // none: always shown
    };
    const Link links[] = {
        {"ButtonRate", engine::Icon::Star, "Rate us", &game::PauseDialog::OnRateClick,
         [](const framework::GameConfig& c) { return c.StorePageUrl(); }},
        {"ButtonMoreGames", engine::Icon::Gift, "More games", &game::PauseDialog::OnMoreGameClick,
         [](const framework::GameConfig& c) { return c.links.moreGames; }},
        {"ButtonPrivacy", engine::Icon::Help, "Privacy", &game::PauseDialog::OnPolyciClick,
         nullptr},
    };
    const float side = theme::size::ICON_BUTTON;
    Ui row = frame.panel.Child("Links").At(0, -panelHeight / 2 + LINK_BAND / 2).Size(0, side);
    auto& layout = row.Add<engine::HorizontalLayout>();
    layout.spacing = LINK_GAP;
    for (const auto& l : links) {
        Ui button = row.Child(l.name).Size(side, side);
        button.Fill(theme::color::ICON_BUTTON, engine::ShapeKind::Circle);
        auto action = l.action;
        button.Button().AddListener([&dialog, action] { (dialog.*action)(); }, &dialog);
        float icon = side * theme::size::ICON_RATIO;
        button.Child("Icon").Size(icon, icon).Icon(l.icon, theme::color::ICON);
        button.Child("Caption")
            .At(0, -side / 2 - CAPTION_GAP)
            .Size(side + LINK_GAP - 10, theme::size::SMALL_FONT * 1.3f)
            .Label(l.caption, theme::size::SMALL_FONT, theme::color::PANEL_TEXT);
        if (l.link) button.Add<framework::ShowIfLinked>(l.link);
    }
}

}  // namespace ww::scenes::dialogs
