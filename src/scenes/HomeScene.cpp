#include "scenes/HomeScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LetterScaleLayout.h"
#include "engine/ui/Text.h"
#include "framework/ButtonOpenDialog.h"
#include "framework/ScreenAnnouncer.h"
#include "framework/ShowIfLinked.h"
#include "game/board/FixIssues.h"
#include "game/daily/ButtonDaily.h"
#include "game/navigation/ButtonContinue.h"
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
constexpr float DAILY_TEXT_LEFT = 190;  // from the button's left edge, past the badge
constexpr float DAILY_TEXT_ROOM = 230;  // of the width, the badge's and the margins
constexpr float DAILY_TITLE_HEIGHT = 70, DAILY_DETAIL_HEIGHT = 60;
constexpr float ROUND_ROW_GAP = 92;
constexpr const char* LOGO_LETTERS = "WORD";
// Room for the screen's column at large letters: the widest a row may be, the least room
// kept above the daily button's foot and below the top bar, and the smallest emblem worth
// showing (below it, it gives its room to the labels).
constexpr float COLUMN_MAX_WIDTH = 1000;
constexpr float COLUMN_FOOT = -870, COLUMN_FOOT_LOW = -920;
constexpr float TOP_BAR_FOOT = 786;
constexpr float LOGO_GAP_ABOVE = 156, LOGO_GAP_BELOW = 65, LOGO_GAP_TIGHT = 30;
constexpr float LOGO_MIN_RADIUS = 110;
constexpr float COLLAPSED_ROW_GAP = 40;
constexpr float TITLE_HEIGHT = 130, TAGLINE_HEIGHT = 70, PROGRESS_TEXT_HEIGHT = 56;

}  // namespace

// Sets the object's size but leaves its position alone, so the caller places it. The parts are
// children in drawing order: shadow, disc, then letters.
void BuildEmblem(GameObject& object) {
    Ui logo(object);
    logo.Size(2 * EMBLEM_RADIUS, 2 * EMBLEM_RADIUS);
    Ui shadow = logo.Child("Shadow");
    // The shadow's radius is 230 + 20 = 250 and its centre is 14 lower, so it shows 34 units below
    // the disc but just 6 above it, as if lit from overhead.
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
    // The count comes from the string, so a longer or shorter word is still spread evenly around
    // the disc.
    const int n = int(std::char_traits<char>::length(LOGO_LETTERS));
    for (int i = 0; i < n; ++i) {
        // The first letter stands at the top and the rest follow counter-clockwise. For four
        // letters the angles are 90, 180, 270 and 360 degrees: W on top, O on the left, R at the
        // bottom, D on the right.
        float angle = (90.f + float(i) * 360.f / float(n)) * DEG2RAD;
        Ui letter = logo.Child(std::string("Letter") + LOGO_LETTERS[i]);
        letter.At(140 * std::cos(angle), 140 * std::sin(angle)).Size(150, 150);
        // A fixed scatter instead of a random one, so the emblem looks the same every time it is
        // drawn. For i = 0 to 3 the tilts are -6, 1, -5 and 2; the remainder keeps them between -6
        // and 6.
        letter.object().localRotation = float((i * 7) % 13 - 6);
        letter.Label(std::string(1, LOGO_LETTERS[i]), 120, color::WHEEL_LETTER);
    }
}

namespace {

// Today's puzzle: a wide card with a star badge, a title and the date with the streak.
Ui DailyButton(Ui canvas) {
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
    const float textX = left + DAILY_TEXT_LEFT,
                textW = size::DAILY_BUTTON.x - DAILY_TEXT_ROOM - DAILY_CALENDAR_ROOM;
    Ui title = daily.Child("Title").At(textX + textW / 2, 32).Size(textW, DAILY_TITLE_HEIGHT);
    auto& titleLabel =
        title.Label("DAILY PUZZLE", size::BALANCE_FONT, color::BUTTON_SECONDARY_TEXT);
    titleLabel.hAlign = HAlign::Left;
    button.titleText = titleLabel;
    Ui detail = daily.Child("Detail").At(textX + textW / 2, -38).Size(textW, DAILY_DETAIL_HEIGHT);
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
    return daily;
}

// Sizes the daily button for its title and detail at `scale`; returns its height.
float FitDailyButton(GameObject& daily, float scale) {
    auto* button = daily.GetComponent<game::ButtonDaily>();
    Text* title = button ? button->titleText.get() : nullptr;
    Text* detail = button ? button->detailText.get() : nullptr;
    if (!title || !detail) return daily.size.y;
    const Vec2 top = LabelRoom(*title, scale), bottom = LabelRoom(*detail, scale);
    const float fixed = DAILY_TEXT_ROOM + DAILY_CALENDAR_ROOM;
    const float width =
        std::clamp(std::max(top.x, bottom.x) + fixed, size::DAILY_BUTTON.x, COLUMN_MAX_WIDTH);
    const float titleHeight = GrownHeight(*title, scale, DAILY_TITLE_HEIGHT);
    const float detailHeight = GrownHeight(*detail, scale, DAILY_DETAIL_HEIGHT);
    // The design's margins: the title 23 px below the top, the detail 22 px above the foot.
    const float height = 23 + titleHeight + 5 + detailHeight + 22;
    daily.size = {width, height};
    const float left = -width / 2, textW = width - fixed;
    const float textX = left + DAILY_TEXT_LEFT + textW / 2;
    title->gameObject().size = {textW, titleHeight};
    title->gameObject().localPosition = {textX, height / 2 - 23 - titleHeight / 2, 0};
    detail->gameObject().size = {textW, detailHeight};
    detail->gameObject().localPosition = {textX, -height / 2 + 22 + detailHeight / 2, 0};
    if (GameObject* badge = daily.Find("Badge")) badge->localPosition.x = left + 100;
    if (GameObject* calendar = daily.Find("ButtonDailyCalendar"))
        calendar->localPosition.x = width / 2 - DAILY_CALENDAR_ROOM / 2 - 20;
    return height;
}

// The screen's column for the letter scale: each row as tall as its labels need at it, the
// design's gaps kept, standing on the daily button's foot; the emblem takes what is left
// above, smaller or not at all. Where even that leaves too little, the rows are made for a
// smaller scale and their labels shrink to fit them.
struct HomeColumn {
    Ref<GameObject> logo, title, tagline, cont, progress, progressText, play, row, daily;

    void Apply(float scale) {
        for (float s = scale; s >= 1; s -= 0.05f)
            if (Place(s)) return;
    }

    // Places the column for labels at `s`; false when it does not fit the screen.
    bool Place(float s) {
        GameObject *l = logo.get(), *t = title.get(), *g = tagline.get(), *c = cont.get(),
                   *p = progress.get(), *pt = progressText.get(), *pl = play.get(), *r = row.get(),
                   *d = daily.get();
        if (!l || !t || !g || !c || !p || !pt || !pl || !r || !d) return true;
        Text *titleText = t->GetComponent<Text>(), *tag = g->GetComponent<Text>(),
             *solved = pt->GetComponent<Text>();
        GameObject* playLabel = pl->Find("Label");
        Text* playText = playLabel ? playLabel->GetComponent<Text>() : nullptr;
        if (!titleText || !tag || !solved || !playText) return true;

        // The title grows as far as the column's width holds it.
        const Vec2 titleWanted = LabelRoom(*titleText, s);
        const float titleScale = std::min(s, s * COLUMN_MAX_WIDTH / titleWanted.x);
        const float titleH = std::max(TITLE_HEIGHT, titleText->fontSize * titleScale + 10);
        // A tagline too long for a line breaks into two of about equal length.
        const float tagFull = LabelRoom(*tag, s).x;
        float tagW = COLUMN_MAX_WIDTH;
        if (tagFull > COLUMN_MAX_WIDTH)
            for (float w = tagFull / 2; w < COLUMN_MAX_WIDTH; w += 20)
                if (tag->ExtentAt(tag->fontSize * s, w).lines <= 2) {
                    tagW = w;
                    break;
                }
        const float tagH = GrownHeight(*tag, s, TAGLINE_HEIGHT, tagW);
        const float contH = FitContinueButton(Ui(*c), s, COLUMN_MAX_WIDTH);
        const float solvedH = GrownHeight(*solved, s, PROGRESS_TEXT_HEIGHT);
        const Vec2 playWanted = LabelRoom(*playText, s);
        const float playH = std::max(size::SECONDARY_BUTTON.y, playWanted.y + 12);
        const Vec2 playSize{std::clamp(playWanted.x + std::max(80.f, playH / 2 + 8),
                                       size::SECONDARY_BUTTON.x, COLUMN_MAX_WIDTH),
                            playH};
        const float dailyH = FitDailyButton(*d, s);
        // A row of round buttons with none shown gives its room to the labels.
        bool anyRound = false;
        for (auto& child : r->children())
            anyRound = anyRound || child->activeSelf();
        const bool roundRoom = anyRound || s == 1;
        // Bottom up, each with the design's gap above it.
        struct Row {
            GameObject* object;
            float height, gapAbove;
        };
        const Row rows[] = {{d, dailyH, 1},
                            {r, roundRoom ? r->size.y : 0, roundRoom ? 11.f : COLLAPSED_ROW_GAP},
                            {pl, playSize.y, 17},
                            {pt, solvedH, 3},
                            {p, p->size.y, 41},
                            {c, contH, 30},
                            {g, tagH, 0},
                            {t, titleH, 0}};
        float total = 0;
        for (const Row& row : rows)
            total += row.height + row.gapAbove;
        // The foot drops towards the screen's edge before the emblem gives way.
        if (total > TOP_BAR_FOOT - COLUMN_FOOT_LOW - LOGO_GAP_TIGHT && s - 0.05f >= 1) return false;
        const float designAbove = LOGO_GAP_ABOVE + 2 * EMBLEM_RADIUS + LOGO_GAP_BELOW;
        float y =
            std::max(COLUMN_FOOT_LOW, std::min(COLUMN_FOOT, TOP_BAR_FOOT - designAbove - total));
        for (const Row& row : rows) {
            row.object->localPosition.y = y + row.height / 2;
            if (row.object != r && row.object != p) row.object->size.y = row.height;
            y += row.height + row.gapAbove;
        }
        t->size.x = COLUMN_MAX_WIDTH;
        g->size.x = tagW;
        pl->size = playSize;
        playLabel->size = size::PillLabel(playSize, playSize.y / 2);
        if (auto* pill = pl->GetComponent<Image>()) pill->shape.cornerRadius = playSize.y / 2;
        pt->size.x = std::max(size::CONTINUE_BUTTON.x, LabelRoom(*solved, s).x);
        // The emblem in what is left between the title and the top bar.
        const float top = y;
        const float space = TOP_BAR_FOOT - top;
        float radius = EMBLEM_RADIUS, below = LOGO_GAP_BELOW;
        if (space < designAbove) {
            radius = std::min(EMBLEM_RADIUS, (space - 2 * LOGO_GAP_TIGHT) / 2);
            below = LOGO_GAP_TIGHT;
        }
        l->SetActive(radius >= LOGO_MIN_RADIUS);
        const float ratio = radius / EMBLEM_RADIUS;
        l->localScale = {ratio, ratio, 1};
        l->localPosition.y = top + below + radius;
        return true;
    }
};

}  // namespace

void BuildHomeScene(Scene& scene, const SceneSettings& settings) {
    // The one-off repair of saved progress runs where the game starts.
    scene.CreateObject("FixIssues").AddComponent<game::FixIssues>();
    auto& controller = AddSceneFramework<game::HomeControllerScript>(
        scene, settings, {"Home", framework::Music::Type::Menu});

    Ui canvas = Ui::CanvasRoot(scene, "Canvas");
    AddBackground(canvas);

    Ui bar = TopBar(canvas);
    RubyBalance(bar);

    // The player's statistics, in the corner opposite the balance.
    Ui stats = TopBarButton(bar, "ButtonStatistics", Icon::Trophy);
    stats.Add<framework::ButtonOpenDialog>().dialogType = framework::DialogType::Statistics;
    // The settings beside them.
    Ui settingsButton = TopBarButton(bar, "ButtonSettings", Icon::Gear, 1);
    auto& openSettings = settingsButton.Add<framework::ButtonOpenDialog>();
    openSettings.dialogType = framework::DialogType::Settings;
    openSettings.dialogShow = framework::DialogShow::REPLACE_CURRENT;

    Ui logo = canvas.Child("Logo");
    logo.At(0, LOGO_Y);
    BuildEmblem(logo.object());
    // As tall as reaches the tagline's box beneath it.
    Ui title = canvas.Child("Title");
    title.At(0, TITLE_Y).Size(COLUMN_MAX_WIDTH, TITLE_HEIGHT).Label("wordwheel", 120, color::TEXT);
    Ui tagline = canvas.Child("Tagline");
    tagline.At(0, TITLE_Y - 100).Size(COLUMN_MAX_WIDTH, TAGLINE_HEIGHT);
    Text& taglineText =
        tagline.Label("Spell the words hidden in the wheel", size::BODY_FONT, color::TEXT_MUTED);
    taglineText.weight = FontWeight::Regular;
    taglineText.wrap = true;
    canvas.Add<framework::ScreenAnnouncer>().parts = {title.object(), tagline.object()};

    // Going on is one tap; the whole map is the second choice.
    Ui go = ContinueButton(canvas, 0, CONTINUE_Y);
    Ui progress = ProgressBar(canvas, "Progress", 0, PROGRESS_Y, size::CONTINUE_BUTTON.x);
    Ui progressText = canvas.Child("ProgressText");
    progressText.At(0, PROGRESS_Y - 40)
        .Size(size::CONTINUE_BUTTON.x, PROGRESS_TEXT_HEIGHT)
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
        .Size(size::PillLabel(size::SECONDARY_BUTTON, size::SECONDARY_BUTTON.y / 2))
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
    Ui daily = DailyButton(canvas);
    social.Add<framework::ShowIfLinked>(
        [](const framework::GameConfig& c) { return c.facebookPageID; });
    FitLetterScale(canvas.object());

    auto& grow = canvas.Add<LetterScaleLayout>();
    HomeColumn column{logo.object(), title.object(),    tagline.object(),
                      go.object(),   progress.object(), progressText.object(),
                      play.object(), row.object(),      daily.object()};
    grow.apply = [column](float scale) mutable { column.Apply(scale); };
    auto* continueButton = go.object().GetComponent<game::ButtonContinue>();
    auto* dailyButton = daily.object().GetComponent<game::ButtonDaily>();
    grow.watched = {continueButton->detail, dailyButton->titleText, dailyButton->detailText};
}

}  // namespace ww::scenes
