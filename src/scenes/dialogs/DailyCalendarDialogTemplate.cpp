// The month of daily puzzles: the title, the month between its arrows, the weekdays from
// Monday, six weeks of days each drawn by its state (a fill, a mark, today's ring), the streak and
// this week's freeze, a note on past days and, while today's puzzle waits, a button that plays it.
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyCalendarDialog.h"
#include "scenes/SceneParts.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;
namespace text = theme::text;

namespace {

// The _DOWN distances from TITLE_DOWN to PLAY_DOWN are measured from the panel's top edge, at y =
// 800 for a panel 1600 tall. STREAK_DOWN 1090, for example, ends up at y = -290.
constexpr Vec2 CALENDAR_PANEL{900, 1600};
constexpr float TITLE_DOWN = 100;
constexpr float MONTH_DOWN = 215;
constexpr float ARROW_X = 355;
constexpr float MONTH_LETTER_SCALE = 1.15f;  // "September 2027" between the arrows
constexpr float WEEKDAYS_DOWN = 310;
constexpr float GRID_DOWN = 350;
constexpr Vec2 DAY_CELL{104, 104};
constexpr Vec2 DAY_SPACING{12, 12};
// The six rows of days end 350 + 684 = 1034 below the top, and this line, 60 tall about its
// centre, starts at 1060. A taller cell or a wider spacing has to push this and the distances
// below it down.
constexpr float STREAK_DOWN = 1090;
constexpr float FREEZE_DOWN = 1160;
constexpr float FREEZE_NOTE_DOWN = 1220;
constexpr float PAST_NOTE_DOWN = 1310;
constexpr float PLAY_DOWN = 1470;
constexpr float DAY_LETTER_SCALE = 1.5f;  // two digits still fit their cell
constexpr float DAY_ROUNDING = 0.25f;     // of a cell's height
// The number stands in the upper part of its cell, the day's mark below it.
constexpr float DAY_NUMBER_UP = 18;
constexpr float DAY_NUMBER_HEIGHT = 62;
constexpr float DAY_MARK = 34;
// Unlike the distances above, this is a signed offset from the cell's centre. The mark covers -47
// to -13 and the number's box -13 to 49, so the two just meet inside a cell that reaches from -52
// to 52.
constexpr float DAY_MARK_DOWN = -30;
constexpr std::array<const char*, 7> WEEKDAYS = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};

// Builds one blank day cell; the dialog gets this function as its dayTemplate. The colours, the
// empty text and Icon::None are starting values, and the button has no listener yet. The child
// names "Ring", "Text" and "Mark" tell the parts apart.
void BuildDay(GameObject& root) {
    Ui day(root);
    day.Size(DAY_CELL);
    day.Fill(color::CALENDAR_MISSED, ShapeKind::RoundedRect, DAY_CELL.y * DAY_ROUNDING);
    day.Button();
    // Inside today's outer ring, drawn before the number and the mark.
    const Vec2 inner = DAY_CELL - Vec2{2, 2} * size::CALENDAR_TODAY_RING;
    // Starts inactive, since only one day can be today. Its rounding is the same share of its own
    // smaller height, so its corners stay in proportion to the cell's.
    day.Child("Ring")
        .Size(inner)
        .Active(false)
        .Fill(color::CALENDAR_MISSED, ShapeKind::RoundedRect, inner.y * DAY_ROUNDING)
        .raycastTarget = false;
    Text& label = day.Child("Text")
                      .At(0, DAY_NUMBER_UP)
                      .Size(DAY_CELL.x, DAY_NUMBER_HEIGHT)
                      .Label("", size::BODY_FONT, color::PANEL_TEXT);
    label.weight = FontWeight::Bold;
    label.followsLetterScale = true;
    label.maxLetterScale = DAY_LETTER_SCALE;
    label.fitsBox = true;
    day.Child("Mark")
        .At(0, DAY_MARK_DOWN)
        .Size(DAY_MARK, DAY_MARK)
        .Icon(Icon::None, color::PANEL_TEXT)
        .raycastTarget = false;
}

// Adds an empty, regular-weight line centred at height y of the panel. The reference it returns
// lets the caller set the text, a bold weight or wrapping afterwards.
Text& Line(Ui panel, const char* name, float y, float fontSize, Color ink, float height = 60) {
    Text& label = panel.Child(name).At(0, y).Size(MESSAGE_WIDTH, height).Label("", fontSize, ink);
    label.weight = FontWeight::Regular;
    return label;
}

}  // namespace

// Lays out the fixed parts first, then hands them to the dialog along with the looks, texts and
// cell measures, and connects the buttons last. The day cells are not made here: the grid is left
// empty.
void BuildDailyCalendarDialog(GameObject& root) {
    const float top = CALENDAR_PANEL.y / 2;
    DialogFrame frame = BuildDialogFrame(root, "Daily puzzles", CALENDAR_PANEL);
    // BuildDialogFrame put the title at 270 + (1600 - 760) / 2 = 690; this lifts it to 700.
    frame.title.localPosition.y = top - TITLE_DOWN;
    Ui close = AddCloseButton(frame.panel);
    auto& dialog = root.AddComponent<game::DailyCalendarDialog>();
    // Needs the frame built first, because it looks up the animator that BuildDialogFrame added to
    // the root.
    BindDialog(dialog, frame);

    Text& monthLabel =
        Line(frame.panel, "Month", top - MONTH_DOWN, size::HEADING_FONT, color::PANEL_TITLE, 90);
    monthLabel.weight = FontWeight::Bold;
    monthLabel.maxLetterScale = MONTH_LETTER_SCALE;
    Ui previous = RoundIconButton(frame.panel, "ButtonPrevMonth", -ARROW_X, top - MONTH_DOWN,
                                  Icon::ArrowLeft);
    Ui next = RoundIconButton(frame.panel, "ButtonNextMonth", ARROW_X, top - MONTH_DOWN,
                              Icon::ArrowRight);

    // Seven cells and the six gaps between them: 728 + 72 = 800, so the left edge is at -400 and
    // 50 units stay free on each side of the panel.
    const float gridWidth = 7 * DAY_CELL.x + 6 * DAY_SPACING.x;
    const float left = -gridWidth / 2;
    Ui weekdays = frame.panel.Child("Weekdays").At(0, top - WEEKDAYS_DOWN).Size(gridWidth, 50);
    for (size_t i = 0; i < WEEKDAYS.size(); ++i) {
        // The centre of column i, with a step of 104 + 12 = 116: Monday stands at -348, Thursday
        // at 0 and Sunday at 348. The names line up with the days only while both use the same
        // cell and spacing.
        const float x = left + float(i) * (DAY_CELL.x + DAY_SPACING.x) + DAY_CELL.x / 2;
        Text& name = weekdays.Child(std::string("Weekday_") + std::to_string(i))
                         .At(x, 0)
                         .Size(DAY_CELL.x, 50)
                         .Label(WEEKDAYS[i], size::SMALL_FONT, color::PANEL_TEXT_MUTED);
        name.maxLetterScale = DAY_LETTER_SCALE;
    }
    const float gridHeight = 6 * DAY_CELL.y + 5 * DAY_SPACING.y;
    Ui grid = frame.panel.Child("Days");
    // With the pivot in the top left corner, the position below is that of the grid's corner,
    // (-400, 450). A centred pivot would shift the whole grid to the left and up.
    grid.object().pivot = {0, 1};
    grid.At(left, top - GRID_DOWN).Size(gridWidth, gridHeight);

    Text& streak =
        Line(frame.panel, "Streak", top - STREAK_DOWN, size::BODY_FONT, color::PANEL_TITLE);
    streak.weight = FontWeight::Bold;
    Text& freeze =
        Line(frame.panel, "Freeze", top - FREEZE_DOWN, size::SMALL_FONT, color::PANEL_TEXT);
    Text& freezeNote = Line(frame.panel, "FreezeNote", top - FREEZE_NOTE_DOWN, size::SMALL_FONT,
                            color::PANEL_TEXT_MUTED);
    freezeNote.text = text::CALENDAR_FREEZE_NOTE;
    Text& pastNote = Line(frame.panel, "PastNote", top - PAST_NOTE_DOWN, size::SMALL_FONT,
                          color::PANEL_TEXT_MUTED, 110);
    pastNote.text = text::CALENDAR_PAST_NOTE;
    pastNote.wrap = true;
    Ui play = AddButton(frame.panel, "ButtonPlayToday", text::CALENDAR_PLAY_TODAY, 0,
                        top - PLAY_DOWN, true);

    dialog.monthText = monthLabel;
    dialog.streakText = streak;
    dialog.freezeText = freeze;
    dialog.grid = grid.object();
    // The template and both measures go together: they are the ones the weekday names and the
    // grid's size were worked out from.
    dialog.dayTemplate = BuildDay;
    dialog.cellSize = DAY_CELL;
    dialog.spacing = DAY_SPACING;
    dialog.previousButton = previous.object();
    dialog.nextButton = next.object();
    dialog.playTodayButton = play.object();
    using game::DayLook;
    // The looks are filled by position, so their values must keep the order in which DayLook
    // declares its fields. Days with a strong fill pass no edge colour and a width of 0.
    const float edge = size::CALENDAR_DAY_EDGE;
    const Color light = color::BUTTON_SECONDARY_TEXT, dark = color::PANEL_TEXT;
    dialog.solvedLook = DayLook{color::DAILY_SOLVED, {}, light, light, 0, Icon::Check};
    dialog.playableLook = DayLook{color::CALENDAR_PLAYABLE, {}, light, light, 0, Icon::Play};
    dialog.missedLook =
        DayLook{color::CALENDAR_MISSED, color::CALENDAR_EDGE, dark, dark, edge, Icon::Close};
    // The one look whose two ink colours differ: the second takes the edge's colour instead of the
    // dark text colour.
    dialog.frozenLook = DayLook{color::CALENDAR_FROZEN,
                                color::CALENDAR_FROZEN_EDGE,
                                dark,
                                color::CALENDAR_FROZEN_EDGE,
                                edge,
                                Icon::Snowflake};
    dialog.todayLook = DayLook{color::BUTTON, {}, dark, dark, 0, Icon::Play};
    // Half the edge width of a missed day and no icon, so days to come stay quieter than days gone
    // by.
    dialog.futureLook =
        DayLook{color::CALENDAR_FUTURE, color::CALENDAR_EDGE, dark, dark, edge / 2, Icon::None};
    dialog.todayRing = color::CALENDAR_TODAY_RING;
    dialog.todayRingInner = color::CALENDAR_TODAY_RING_INNER;
    dialog.todayRingWidth = size::CALENDAR_TODAY_RING;
    dialog.todayRingInnerWidth = size::CALENDAR_TODAY_RING_INNER;
    dialog.freezeReady = text::CALENDAR_FREEZE_READY;
    dialog.freezeUsed = text::CALENDAR_FREEZE_USED;
    dialog.solvedToast = text::CALENDAR_SOLVED;
    dialog.tooOldToast = text::CALENDAR_TOO_OLD;
    dialog.futureToast = text::CALENDAR_FUTURE;
    dialog.behindToast = text::CALENDAR_BEHIND;
    dialog.unavailableToast = text::CALENDAR_UNAVAILABLE;

    // The arrows move by one month back or forward, after the click that OnPress plays.
    OnPress(previous, dialog, [&dialog] { dialog.Step(-1); });
    OnPress(next, dialog, [&dialog] { dialog.Step(1); });
    OnPress(play, dialog, [&dialog] { dialog.PlayToday(); });
    // Without an action, OnPress closes the dialog.
    OnPress(close, dialog);
}

}  // namespace ww::scenes::dialogs
