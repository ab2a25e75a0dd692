#include "scenes/HomeScene.h"

#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"
#include "framework/ButtonOpenDialog.h"
#include "framework/ScreenAnnouncer.h"
#include "framework/ShowIfLinked.h"
#include "game/board/FixIssues.h"
#include "game/daily/ButtonDaily.h"
#include "game/navigation/ButtonPlay.h"
#include "game/navigation/HomeControllerScript.h"
#include "game/navigation/Progress.h"
#include "scenes/Builder.h"
#include "scenes/SceneFramework.h"
#include "scenes/SceneParts.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

namespace {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;

constexpr float LOGO_Y = 400;
constexpr float TITLE_Y = 40;
constexpr float CONTINUE_Y = -210;
constexpr float PROGRESS_Y = -345;
constexpr float PLAY_Y = -490;
constexpr float ROUND_ROW_Y = -625;
constexpr float DAILY_Y = -780;
constexpr float DAILY_CALENDAR_ROOM = 140;  // of the daily button's width
constexpr float DAILY_CALENDAR_PAGE = 104;
constexpr float ROUND_ROW_GAP = 92;
constexpr const char* LOGO_LETTERS = "WORD";

}  // namespace

void BuildEmblem(GameObject& object) {
    Ui logo(object);
    logo.Size(2 * EMBLEM_RADIUS, 2 * EMBLEM_RADIUS);
    Ui shadow = logo.Child("Shadow");
    shadow.At(0, -EMBLEM_SHADOW_DROP)
        .Size(2 * (EMBLEM_RADIUS + EMBLEM_SHADOW_SPREAD),
              2 * (EMBLEM_RADIUS + EMBLEM_SHADOW_SPREAD));
    auto& soft =
        shadow.Fill(color::SHADOW, ShapeKind::Shadow, EMBLEM_RADIUS + EMBLEM_SHADOW_SPREAD);
    soft.shape.blur = size::SHADOW_BLUR;
    soft.raycastTarget = false;
    // Children draw over their parent, so the disc is a child after the shadow: on the
    // parent it would sit beneath the shadow's solid core and show a third darker. A circle
    // has no border, so the disc is a fully rounded square, which has.
    Ui face = logo.Child("Disc");
    face.Size(2 * EMBLEM_RADIUS, 2 * EMBLEM_RADIUS);
    auto& disc = face.Fill(color::WHEEL_DISC, ShapeKind::RoundedRect, EMBLEM_RADIUS);
    disc.shape.borderWidth = 10;
    disc.shape.borderColor = color::WHEEL_DISC_EDGE;
    disc.raycastTarget = false;
    const int n = int(std::char_traits<char>::length(LOGO_LETTERS));
    for (int i = 0; i < n; ++i) {
        float angle = (90.f + float(i) * 360.f / float(n)) * DEG2RAD;
        Ui letter = logo.Child(std::string("Letter") + LOGO_LETTERS[i]);
        letter.At(140 * std::cos(angle), 140 * std::sin(angle)).Size(150, 150);
        letter.object().localRotation = float((i * 7) % 13 - 6);
        letter.Label(std::string(1, LOGO_LETTERS[i]), 120, color::WHEEL_LETTER);
    }
}

namespace {

// Today's puzzle: a wide card with a star badge, a title and the date with the streak.
void DailyButton(Ui canvas) {
    Ui daily = canvas.Child("ButtonDaily");
    daily.At(0, DAILY_Y).Size(size::DAILY_BUTTON);
    auto& back = daily.Fill(color::BUTTON_SECONDARY, ShapeKind::RoundedRect, size::BUTTON_RADIUS);
    daily.Button();
    auto& button = daily.Add<game::ButtonDaily>();
    button.background = back;
    button.waitingColor = color::BUTTON_SECONDARY;
    button.solvedColor = color::DAILY_SOLVED;
    button.unavailableColor = color::TILE_LOCKED;
    const float left = -size::DAILY_BUTTON.x / 2;
    Ui badge = daily.Child("Badge").At(left + 100, 0).Size(120, 120);
    badge.Fill(color::BUTTON, ShapeKind::Circle).raycastTarget = false;
    badge.Child("Icon").Size(72, 72).Icon(Icon::Star, color::BUTTON_TEXT);
    button.solvedMark = badge.Child("Solved").At(42, -42).Size(56, 56).object();
    Ui(*button.solvedMark).Fill(color::DAILY_SOLVED, ShapeKind::Circle).raycastTarget = false;
    Ui(*button.solvedMark).Child("Check").Size(36, 36).Icon(Icon::Check, color::ICON);
    const float textX = left + 190, textW = size::DAILY_BUTTON.x - 230 - DAILY_CALENDAR_ROOM;
    Ui title = daily.Child("Title").At(textX + textW / 2, 32).Size(textW, 70);
    auto& titleLabel =
        title.Label("DAILY PUZZLE", size::BALANCE_FONT, color::BUTTON_SECONDARY_TEXT);
    titleLabel.hAlign = HAlign::Left;
    button.titleText = titleLabel;
    Ui detail = daily.Child("Detail").At(textX + textW / 2, -38).Size(textW, 60);
    auto& detailLabel = detail.Label("", size::SMALL_FONT, color::BUTTON_SECONDARY_TEXT);
    detailLabel.hAlign = HAlign::Left;
    detailLabel.weight = FontWeight::Regular;
    button.detailText = detailLabel;

    // The month of puzzles, at the button's right end: a small page of a calendar.
    Ui calendar = daily.Child("ButtonDailyCalendar")
                      .At(size::DAILY_BUTTON.x / 2 - DAILY_CALENDAR_ROOM / 2 - 20, 0)
                      .Size(DAILY_CALENDAR_PAGE, DAILY_CALENDAR_PAGE);
    calendar.Fill(color::PANEL, ShapeKind::RoundedRect, 18);
    calendar.Button();
    calendar.Add<framework::ButtonOpenDialog>().dialogType = framework::DialogType::DailyCalendar;
    calendar.Child("Top")
        .At(0, DAILY_CALENDAR_PAGE / 2 - 14)
        .Size(DAILY_CALENDAR_PAGE, 28)
        .Fill(color::BADGE, ShapeKind::RoundedRect, 14)
        .raycastTarget = false;
    Text& page = calendar.Child("Text")
                     .At(0, -10)
                     .Size(DAILY_CALENDAR_PAGE, DAILY_CALENDAR_PAGE - 30)
                     .Label("", size::BODY_FONT, color::PANEL_TEXT);
    page.maxLetterScale = 1;
    button.calendarDayText = page;
}

}  // namespace

void BuildHomeScene(Scene& scene, const SceneSettings& settings) {
    // The one-off repair of saved progress runs where the game starts.
    scene.CreateObject("FixIssues").AddComponent<game::FixIssues>();
    auto& controller = AddSceneFramework<game::HomeControllerScript>(
        scene, settings, {"Home", framework::Music::Type::Menu});

    Ui canvas = Ui::CanvasRoot(scene, "Canvas");
    AddBackground(canvas);

    RubyBalance(canvas);

    // The player's statistics, in the corner opposite the balance.
    Ui stats = TopBarButton(canvas, "ButtonStatistics", Icon::Trophy);
    stats.Add<framework::ButtonOpenDialog>().dialogType = framework::DialogType::Statistics;
    // The settings beside them.
    Ui settingsButton = TopBarButton(canvas, "ButtonSettings", Icon::Gear, 1);
    auto& openSettings = settingsButton.Add<framework::ButtonOpenDialog>();
    openSettings.dialogType = framework::DialogType::Settings;
    openSettings.dialogShow = framework::DialogShow::REPLACE_CURRENT;

    Ui logo = canvas.Child("Logo");
    logo.At(0, LOGO_Y);
    BuildEmblem(logo.object());
    // As tall as reaches the tagline's box beneath it.
    Ui title = canvas.Child("Title");
    title.At(0, TITLE_Y).Size(900, 130).Label("wordwheel", 120, color::TEXT);
    Ui tagline = canvas.Child("Tagline");
    tagline.At(0, TITLE_Y - 100).Size(900, 70);
    tagline.Label("Spell the words hidden in the wheel", size::BODY_FONT, color::TEXT_MUTED)
        .weight = FontWeight::Regular;
    canvas.Add<framework::ScreenAnnouncer>().parts = {title.object(), tagline.object()};

    // Going on is one tap; the whole map is the second choice.
    ContinueButton(canvas, 0, CONTINUE_Y);
    ProgressBar(canvas, "Progress", 0, PROGRESS_Y, size::CONTINUE_BUTTON.x);
    canvas.Child("ProgressText")
        .At(0, PROGRESS_Y - 40)
        .Size(size::CONTINUE_BUTTON.x, 56)
        .Label(std::to_string(game::LevelsSolved()) + " of " + std::to_string(game::TotalLevels()) +
                   " levels solved",
               size::SMALL_FONT, color::TEXT_MUTED)
        .weight = FontWeight::Regular;

    Ui play = canvas.Child("ButtonPlay");
    play.At(0, PLAY_Y).Size(size::SECONDARY_BUTTON);
    play.Fill(color::BUTTON_SECONDARY, ShapeKind::RoundedRect, size::SECONDARY_BUTTON.y / 2);
    play.Button();
    play.Add<game::ButtonPlay>();
    play.Child("Label")
        .Size(size::SECONDARY_BUTTON)
        .Label("WORLD MAP", size::BUTTON_FONT * 0.7f, color::BUTTON_SECONDARY_TEXT);

    // Round buttons in a centred row: one without a configured link is hidden, and a new
    // button is one more child.
    Ui row = canvas.Child("RoundRow").At(0, ROUND_ROW_Y).Size(0, size::ICON_BUTTON);
    row.Add<HorizontalLayout>().spacing = ROUND_ROW_GAP;
    Ui rate = RoundIconButton(row, "ButtonRate", 0, 0, Icon::Star);
    rate.Add<game::ButtonRate>();
    rate.Add<framework::ShowIfLinked>(
        [](const framework::GameConfig& c) { return c.StorePageUrl(); });
    Ui social = RoundIconButton(row, "ButtonSocial", 0, 0, Icon::Heart);
    social.object().GetComponent<Button>()->AddListener(
        [&controller] { controller.OnClick(game::HomeControllerScript::FACEBOOK); }, &controller);
    DailyButton(canvas);
    social.Add<framework::ShowIfLinked>(
        [](const framework::GameConfig& c) { return c.facebookPageID; });
    FitLetterScale(canvas.object());
}

}  // namespace ww::scenes
