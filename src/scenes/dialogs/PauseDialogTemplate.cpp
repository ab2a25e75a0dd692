// The pause menu: a column of wide buttons (continue first, in amber), with the outside
// links as a row of small icon buttons at the bottom. No quit button: the desktop window
// closes the game, and a phone leaves apps its own way.
#include "engine/ui/Button.h"
#include "framework/ButtonOpenDialog.h"
#include "game/navigation/PauseDialog.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

namespace {
constexpr engine::Vec2 PAUSE_PANEL{900, 1300};
constexpr float FIRST_BUTTON_Y = 400;
constexpr float BUTTON_STEP = 150;  // six wide buttons, 20 px apart
constexpr float LINK_ROW_Y = -520;
constexpr float LINK_STEP = 190;
constexpr float WIDE_BUTTON = 600;

// The menu's buttons are wider than a dialog's pair, and so are their captions.
void WidenButton(Ui button) {
    button.Size(WIDE_BUTTON, theme::size::DIALOG_BUTTON.y);
    if (engine::GameObject* label = button.object().Find("Label")) label->size.x = WIDE_BUTTON;
}
}  // namespace

void BuildPauseDialog(engine::GameObject& root) {
    DialogFrame frame = BuildDialogFrame(root, "Paused");
    frame.panel.Size(PAUSE_PANEL);
    frame.title.localPosition.y = PAUSE_PANEL.y / 2 - 100;
    auto& dialog = root.AddComponent<game::PauseDialog>();
    BindDialog(dialog, frame);
    dialog.rateLink = "https://wordwheel.example.org/rate";
    dialog.moreGamesLink = "https://wordwheel.example.org/games";
    dialog.privacyLink = "https://wordwheel.example.org/privacy";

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
    float y = FIRST_BUTTON_Y;
    for (const auto& e : entries) {
        Ui button = AddButton(frame.panel, e.name, e.caption, 0, y, e.action == entries[0].action);
        WidenButton(button);
        auto action = e.action;
        button.object().GetComponent<engine::Button>()->AddListener(
            [&dialog, action] { (dialog.*action)(); }, &dialog);
        y -= BUTTON_STEP;
    }

    // The settings open over the menu, which comes back when they close.
    Ui settings = AddButton(frame.panel, "ButtonSettings", "SETTINGS", 0, y, false);
    WidenButton(settings);
    auto& openSettings = settings.Add<framework::ButtonOpenDialog>();
    openSettings.dialogType = framework::DialogType::Settings;
    openSettings.dialogShow = framework::DialogShow::STACK;

    struct Link {
        const char* name;
        engine::Icon icon;
        void (game::PauseDialog::*action)();
    };
    const Link links[] = {
        {"ButtonRate", engine::Icon::Star, &game::PauseDialog::OnRateClick},
        {"ButtonMoreGames", engine::Icon::Gift, &game::PauseDialog::OnMoreGameClick},
        {"ButtonPrivacy", engine::Icon::Help, &game::PauseDialog::OnPolyciClick},
    };
    float x = -LINK_STEP;  // three links, centred
    for (const auto& l : links) {
        Ui button = frame.panel.Child(l.name);
        button.At(x, LINK_ROW_Y).Size(theme::size::ICON_BUTTON, theme::size::ICON_BUTTON);
        button.Fill(theme::color::ICON_BUTTON, engine::ShapeKind::Circle);
        auto action = l.action;
        button.Button().AddListener([&dialog, action] { (dialog.*action)(); }, &dialog);
        float side = theme::size::ICON_BUTTON * theme::size::ICON_RATIO;
        button.Child("Icon").Size(side, side).Icon(l.icon, theme::color::ICON);
        x += LINK_STEP;
    }
}

}  // namespace ww::scenes::dialogs
