/*
 * Builds the panel shown after a won level and connects it to WinDialogScript. The visible parts
 * come first, with the reward and streak texts left empty; then the script is added to the root
 * and given references to them. From there the script drives the view through those references and
 * the showStars callback, while presses on the buttons travel back to it as calls to its click
 * methods.
 */
#include "scenes/dialogs/WinDialogTemplate.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/navigation/WinDialogScript.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;

namespace {

constexpr float STARS_Y = 110;
constexpr float STAR = 120;
constexpr float REWARD_Y = -50;
// The reward pill is 96 tall around -50 and ends at -98; this line, 48 tall, starts at -107,
// leaving 9 px between them.
constexpr float STREAK_Y = -131;
constexpr float LEADERBOARD_INSET = 70;  // from the panel's top left corner

}  // namespace

void BuildWinDialog(GameObject& root) {
    DialogFrame frame = BuildDialogFrame(root, "Level complete!");
    Ui panel = frame.panel;

    Ui stars = panel.Child("Stars").At(0, STARS_Y);
    std::vector<Ref<Image>> starImages;
    // Runs left to right, giving Star0 to Star2 at x -140, 0 and 140, with the middle one 24 px
    // higher. showStars relies on this order.
    for (int i = -1; i <= 1; ++i)
        starImages.push_back(Ref<Image>(&stars.Child("Star" + std::to_string(i + 1))
                                             .At(float(i) * (STAR + 20), i == 0 ? 24 : 0)
                                             .Size(STAR, STAR)
                                             .Icon(Icon::Star, color::STAR)));

    Ui reward = panel.Child("Reward").At(0, REWARD_Y).Size(260, 96);
    reward.Fill(color::BALANCE_PILL, ShapeKind::RoundedRect, 48).raycastTarget = false;
    reward.Child("Ruby").At(-70, 0).Size(60, 60).Icon(Icon::Ruby, color::RUBY);
    // The dialog writes what was paid.
    auto& amount = reward.Child("Amount").At(30, 0).Size(140, 90).Label("", size::BALANCE_FONT,
                                                                        color::BALANCE_TEXT);
    // Only the daily puzzle's win shows its streak.
    Ui streak = panel.Child("Streak").At(0, STREAK_Y).Size(700, 48);
    auto& streakLabel = streak.Label("", size::SMALL_FONT, color::PANEL_TEXT);
    streak.Active(false);

    Ui menu = AddButton(panel, "ButtonMenu", "Menu", -BUTTON_PAIR_X, BUTTON_Y, false);
    Ui next = AddButton(panel, "ButtonNext", "Next", BUTTON_PAIR_X, BUTTON_Y, true);

    Ui leaderboard =
        panel.Child("ButtonLeaderboard")
            .At(-PANEL_SIZE.x / 2 + LEADERBOARD_INSET, PANEL_SIZE.y / 2 - LEADERBOARD_INSET)
            .Size(size::CLOSE_BUTTON, size::CLOSE_BUTTON);
    leaderboard.Fill(color::ICON_BUTTON, ShapeKind::Circle);
    leaderboard.Button();
    float icon = size::CLOSE_BUTTON * size::ICON_RATIO;
    leaderboard.Child("Icon").Size(icon, icon).Icon(Icon::Trophy, color::ICON);

    auto& dialog = root.AddComponent<game::WinDialogScript>();
    BindDialog(dialog, frame);
    dialog.titleText = frame.title.GetComponent<Text>();
    dialog.rewardText = amount;
    dialog.streakText = streakLabel;
    dialog.nextButton = next.object();
    dialog.menuButton = menu.object();
    // Holds its own copy of the references, since the local vector is gone when the dialog is
    // used, and skips a star that no longer exists. With earned = 2, the left and middle stars get
    // the earned colour and the right one the other; 0 leaves them all unearned.
    dialog.showStars = [starImages](int earned) {
        for (int i = 0; i < int(starImages.size()); ++i)
            if (Image* star = starImages[size_t(i)].get())
                star->color = i < earned ? color::STAR : color::STAR_UNEARNED_ON_PANEL;
    };
    next.object().GetComponent<Button>()->AddListener([&dialog] { dialog.NextClick(); }, &dialog);
    menu.object().GetComponent<Button>()->AddListener([&dialog] { dialog.MenuClick(); }, &dialog);
    leaderboard.object().GetComponent<Button>()->AddListener(
        [&dialog] { dialog.LeaderboardClick(); }, &dialog);
}

}  // namespace ww::scenes::dialogs
