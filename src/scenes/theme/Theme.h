// The game's look and sound names: one palette and one set of sizes that every scene uses,
// so no scene file carries a colour or a size of its own. Sizes are canvas px (1080x1920);
// at the smallest window (540x960) a canvas px is half a screen px, so a touch target of 96
// canvas px is the 48 px a finger needs. Every text colour is chosen against the colour it
// stands on: at least 4.5:1, and 7:1 for the letters of the wheel and the board (the theme
// test checks each pair listed in ContrastPairs()).
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace ww::scenes::theme {

using engine::Color;
using engine::Vec2;

namespace color {
// A calm dusk gradient behind everything, with the letter-box bars in its darkest tone.
inline constexpr Color BACKGROUND_TOP = Color::Hex(0x1D3557);
inline constexpr Color BACKGROUND_BOTTOM = Color::Hex(0x2C6475);
inline constexpr Color LETTERBOX = Color::Hex(0x142640);

// Text straight on the background.
inline constexpr Color TEXT = Color::Hex(0xFFFFFF);
inline constexpr Color TEXT_MUTED = Color::Hex(0xD4E3EE);

// The letter wheel: a warm disc, a lighter rim, large white letters; a chosen letter sits
// on a cream dot in the disc's darkest tone. The drag line is cream too.
inline constexpr Color WHEEL_DISC = Color::Hex(0x933A16);
inline constexpr Color WHEEL_DISC_EDGE = Color::Hex(0xC4622D);
inline constexpr Color WHEEL_LETTER = Color::Hex(0xFFFFFF);
inline constexpr Color WHEEL_SELECTION = Color::Hex(0xFFF1DC);
inline constexpr Color WHEEL_LETTER_SELECTED = Color::Hex(0x7A2A0E);
inline constexpr Color DRAG_LINE = Color::Hex(0xFFF1DC, 0.92f);

// The board: white rounded cells with dark letters; a cell still to find is a faint one.
inline constexpr Color CELL = Color::Hex(0xFFFFFF);
inline constexpr Color CELL_EMPTY = Color::Hex(0xFFFFFF, 0.24f);
inline constexpr Color CELL_LETTER = Color::Hex(0x1E293B);
inline constexpr Color CELL_HINT_LETTER = Color::Hex(0x9A3412);
// A solved line flashes to it when its word is spelled again.
inline constexpr Color CELL_FLASH = Color::Hex(0xFFD166);
// The hidden cells of a line whose clue was bought: a faint warm tint, still plainly empty.
inline constexpr Color CELL_CLUE = Color::Hex(0xFFD166, 0.5f);

// The word being formed, on a pill whose colour tells the outcome. The outcomes step down
// in lightness as well as changing hue (answer, already found, extra word, wrong: CIE L*
// 47, 41, 36, 28), and each has its shape mark too, so none depends on colour alone.
inline constexpr Color PREVIEW_TEXT = Color::Hex(0xFFFFFF);
inline constexpr Color PREVIEW_DEFAULT = Color::Hex(0x3A4B6E);
inline constexpr Color PREVIEW_ANSWER = Color::Hex(0x15803D);
inline constexpr Color PREVIEW_EXISTING = Color::Hex(0x8F5300);
inline constexpr Color PREVIEW_EXTRA = Color::Hex(0x5B3FB0);
inline constexpr Color PREVIEW_WRONG = Color::Hex(0x7F1D1D);

// Rubies and the balance.
inline constexpr Color RUBY = Color::Hex(0xE11D5C);
inline constexpr Color BALANCE_PILL = Color::Hex(0x13263D);
inline constexpr Color BALANCE_TEXT = Color::Hex(0xFFFFFF);

// Buttons: the main action is warm amber with dark text; round icon buttons are white on
// a deep blue-teal.
inline constexpr Color BUTTON = Color::Hex(0xF6A623);
inline constexpr Color BUTTON_TEXT = Color::Hex(0x3A2200);
inline constexpr Color BUTTON_SECONDARY = Color::Hex(0x2E5A78);
inline constexpr Color BUTTON_SECONDARY_TEXT = Color::Hex(0xFFFFFF);
inline constexpr Color ICON_BUTTON = Color::Hex(0x234A66);
inline constexpr Color ICON = Color::Hex(0xFFFFFF);
inline constexpr Color BADGE = Color::Hex(0xC81E1E);
inline constexpr Color BADGE_TEXT = Color::Hex(0xFFFFFF);

// The scenery drawn behind play (hills, waves, stars…), far and near; every world paints it
// in its own tones (WorldPalette).
inline constexpr Color SCENERY_FAR = Color::Hex(0x2A5A72, 0.55f);
inline constexpr Color SCENERY_NEAR = Color::Hex(0x24506A, 0.8f);

// The first level's guiding hand and the nudges' arrows: warm white, seen on any wheel.
inline constexpr Color GUIDE = Color::Hex(0xFFF1DC);

// The player's progress: a faint track, filled in the main action's amber.
inline constexpr Color PROGRESS_TRACK = Color::Hex(0xFFFFFF, 0.18f);
inline constexpr Color PROGRESS_FILL = Color::Hex(0xF6A623);

// Dialogs: a cream card over a dimmed screen.
inline constexpr Color OVERLAY = Color::Hex(0x000000, 0.55f);
inline constexpr Color PANEL = Color::Hex(0xFFF8EE);
inline constexpr Color PANEL_TITLE = Color::Hex(0x7A2A0E);
inline constexpr Color PANEL_TEXT = Color::Hex(0x1E293B);
inline constexpr Color PANEL_TEXT_MUTED = Color::Hex(0x55606E);
inline constexpr Color SHADOW = Color::Hex(0x000000, 0.35f);
// A row of the statistics: a faint warm band on the panel.
inline constexpr Color STAT_ROW = Color::Hex(0xF3E6D3);

// The bonus bar of extra words.
inline constexpr Color BAR_TRACK = Color::Hex(0x13263D);
inline constexpr Color BAR_FILL = Color::Hex(0xF6A623);

// Level tiles in the selection screens.
inline constexpr Color TILE_SOLVED = Color::Hex(0x1E7A48);
inline constexpr Color TILE_CURRENT = Color::Hex(0xF6A623);
inline constexpr Color TILE_LOCKED = Color::Hex(0x3A4B6E);
inline constexpr Color TILE_TEXT = Color::Hex(0xFFFFFF);
inline constexpr Color TILE_CURRENT_TEXT = Color::Hex(0x3A2200);

// The daily puzzle's button on the home screen: blue while today's puzzle waits, green once
// it is solved, the locked tone when there is no puzzle.
inline constexpr Color DAILY_SOLVED = Color::Hex(0x1E7A48);

// Toasts and the compliment banner.
// The daily calendar's days, each kind a step of lightness of its own (darkest first: one
// still to play, solved in DAILY_SOLVED, missed, frozen, to come) and a mark, so no two are
// told apart by hue alone; today is the primary colour in a dark ring. A fill too light to
// stand out from the panel at 3:1 gets an edge that does.
inline constexpr Color CALENDAR_PLAYABLE = Color::Hex(0x1E3A5F);
inline constexpr Color CALENDAR_MISSED = Color::Hex(0xA89C8C);
inline constexpr Color CALENDAR_FROZEN = Color::Hex(0xA6D0EE);
inline constexpr Color CALENDAR_FROZEN_EDGE = Color::Hex(0x2B6CB0);  // and its snowflake
inline constexpr Color CALENDAR_FUTURE = Color::Hex(0xF3E6D3);
inline constexpr Color CALENDAR_EDGE = Color::Hex(0x55606E);  // of a missed day and one to come
inline constexpr Color CALENDAR_TODAY_RING = Color::Hex(0x1E293B);
inline constexpr Color CALENDAR_TODAY_RING_INNER = Color::Hex(0xFFFFFF);
inline constexpr Color TOAST = Color::Hex(0x1E293B, 0.94f);
inline constexpr Color TOAST_TEXT = Color::Hex(0xFFFFFF);
inline constexpr Color COMPLIMENT = Color::Hex(0xFFD166);

// The switches of the settings: green and right when on, grey and left when off.
inline constexpr Color TOGGLE_ON = Color::Hex(0x15803D);
inline constexpr Color TOGGLE_OFF = Color::Hex(0x8A94A6);
inline constexpr Color TOGGLE_KNOB = Color::Hex(0xFFFFFF);
// A level slider's touch area is unseen; its bar and fill are the switches' grey and green.
inline constexpr Color SLIDER_TOUCH = Color::Hex(0xFFFFFF, 0);

// The keyboard focus: a bright frame with a dark line inside, seen on any background.
inline constexpr Color FOCUS_RING = Color::Hex(0xFFC23D);
inline constexpr Color FOCUS_RING_INNER = Color::Hex(0x13263D);

// A solid backing behind the compliment, so it reads over white cells too.
inline constexpr Color COMPLIMENT_BACKING = Color::Hex(0x1E293B, 0.94f);

// Stars: earned in amber, not earned as a faint outline of the panel or tile.
inline constexpr Color STAR = Color::Hex(0xF6A623);
inline constexpr Color STAR_UNEARNED_ON_PANEL = Color::Hex(0x7A2A0E, 0.18f);
inline constexpr Color STAR_UNEARNED_ON_TILE = Color::Hex(0xFFFFFF, 0.22f);

// Celebrations: confetti in the theme's own warm and cool tones.
inline constexpr Color CONFETTI[] = {Color::Hex(0xF6A623), Color::Hex(0xE11D5C),
                                     Color::Hex(0xFFD166), Color::Hex(0x2EC4B6),
                                     Color::Hex(0xFFFFFF), Color::Hex(0xC4622D)};
inline constexpr Color CELEBRATION_TEXT = Color::Hex(0xFFFFFF);
}  // namespace color

namespace size {
// Touch targets (each at least MIN_TOUCH_TARGET on its shorter side).
inline constexpr float MIN_TOUCH_TARGET = 96;
inline constexpr Vec2 PRIMARY_BUTTON{520, 150};
inline constexpr Vec2 DIALOG_BUTTON{400, 130};
inline constexpr Vec2 WIDE_DIALOG_BUTTON{600, 120};
inline constexpr float ICON_BUTTON = 128;  // round: shuffle, hint, pause, back, settings
inline constexpr float CLOSE_BUTTON = 112;
inline constexpr float LEVEL_TILE = 168;
inline constexpr Vec2 WORLD_ROW{960, 150};
inline constexpr Vec2 TOGGLE{200, 100};
inline constexpr Vec2 LEVEL_SLIDER{310, 100};  // the touch area; the bar is thinner
inline constexpr float LEVEL_SLIDER_BAR = 24;
inline constexpr float LEVEL_SLIDER_KNOB = 64;
inline constexpr Vec2 DAILY_BUTTON{760, 180};
// The daily calendar: a light day's edge, today's two-line ring.
inline constexpr float CALENDAR_DAY_EDGE = 4;
inline constexpr float CALENDAR_TODAY_RING = 9;
inline constexpr float CALENDAR_TODAY_RING_INNER = 3;
inline constexpr Vec2 CONTINUE_BUTTON{760, 170};
inline constexpr float CONTINUE_FONT = 48;
inline constexpr float CONTINUE_TEXT_INSET = 60;  // of the button's width
inline constexpr float CONTINUE_LABEL_HEIGHT = 70, CONTINUE_DETAIL_HEIGHT = 56;
inline constexpr Vec2 SECONDARY_BUTTON{440, 120};
inline constexpr float PROGRESS_BAR_HEIGHT = 18;

// Dialogs. A panel grows with its texts up to DIALOG_MAX_HEIGHT, within the canvas's height.
inline constexpr Vec2 DIALOG_PANEL{900, 1080};
inline constexpr float DIALOG_MAX_HEIGHT = 1840;

// Corner radii, borders and shadows.
inline constexpr float BUTTON_RADIUS = 75;
inline constexpr float PANEL_RADIUS = 48;
inline constexpr float PANEL_BORDER = 6;
inline constexpr float SHADOW_BLUR = 36;
inline constexpr float CELL_RADIUS_RATIO = 0.2f;  // of the cell's side
inline constexpr float ICON_RATIO = 0.56f;        // an icon's side within its button
// A label's box on a rounded button: clear of the round ends by half their radius, so large
// letters that fill the box still read apart from the curve.
inline constexpr Vec2 PillLabel(Vec2 button, float radius) {
    return {button.x - radius - 4, button.y};
}

// Fonts.
inline constexpr float TITLE_FONT = 84;
inline constexpr float HEADING_FONT = 64;
inline constexpr float BUTTON_FONT = 60;
inline constexpr float BODY_FONT = 44;
inline constexpr float SMALL_FONT = 36;
// A toast's text wraps beyond this width, so a long one at a large text size stays on screen.
inline constexpr float TOAST_MAX_TEXT_WIDTH = 900;
inline constexpr float BALANCE_FONT = 48;
inline constexpr float SETTING_FONT = 48;  // the captions of the settings

// The gameplay layout, top to bottom.
inline constexpr float TOP_BAR_Y = 110;  // centre line of the top bar
// Its round buttons: the first TOP_BAR_Y in from the left edge, the next ones a step right.
inline constexpr float TOP_BAR_STEP = 160;
// Its title in the middle, clear of a button on the left and the balance on the right, or
// of a button on the left alone.
inline constexpr Vec2 TOP_BAR_TITLE_BESIDE_BALANCE{460, 110};
inline constexpr Vec2 TOP_BAR_TITLE{760, 110};
// The level's name stands a little above the bar's centre line, the sub-world's name in the
// box beneath it.
inline constexpr float TOP_BAR_TITLE_RISE = 13;
inline constexpr float TOP_BAR_TITLE_HEIGHT = 110;
inline constexpr float TOP_BAR_PLACE_HEIGHT = 50;
// At larger text sizes the title's box grows, with this room around its letters, up to
// MAX_HEIGHT, and narrows to GROWN_WIDTH to keep clear of the bar's round buttons; in play the
// bar's labels stand below BAND_TOP from the top (and above LETTER_OFFER_TOP).
inline constexpr float TOP_BAR_TITLE_MARGIN = 8;
inline constexpr float TOP_BAR_TITLE_MAX_HEIGHT = 200;
inline constexpr float TOP_BAR_TITLE_GROWN_WIDTH = 700;
inline constexpr float TOP_BAR_BAND_TOP = 14;
// The ruby balance's pill: its centre this far in from the right edge, the ruby left of
// centre and the amount right of it.
inline constexpr float BALANCE_INSET = 170;
inline constexpr Vec2 BALANCE_PILL_SIZE{260, 100};
inline constexpr float BALANCE_RUBY = 64, BALANCE_RUBY_X = -80;
inline constexpr Vec2 BALANCE_AMOUNT_SIZE{150, 90};
inline constexpr float BALANCE_AMOUNT_X = 30;
// The board rectangle the level catalogue is checked against (tools/levelgen/board.json):
// every level's cells are at least 64 px on it. Change both together.
inline constexpr Vec2 BOARD_TOP_LEFT{40, 240};
inline constexpr Vec2 BOARD_SIZE{1000, 760};
inline constexpr float CELL_MAX = 132;
inline constexpr float CELL_FONT_RATIO = 0.64f;  // letter size within a cell
inline constexpr float PREVIEW_Y = 1080;
inline constexpr float PREVIEW_HEIGHT = 112;
inline constexpr float PREVIEW_FONT = 76;
inline constexpr float PREVIEW_MARK = 56;  // the outcome's mark beside the word
// The reason a word was not taken stands between the preview and the wheel's rim, clear of
// both; the wheel sits low enough for it and high enough for the hint's cost beneath.
inline constexpr float REASON_HEIGHT = 64;
inline constexpr float REASON_GAP = 6;  // from the preview's pill
inline constexpr Vec2 WHEEL_CENTRE{540, 1545};
inline constexpr float WHEEL_RADIUS = 320;         // the disc
inline constexpr float WHEEL_LETTER_RADIUS = 206;  // where the letters stand
inline constexpr float WHEEL_BUTTON_SIDE = 100;    // the buttons' offset beyond the disc
inline constexpr float WHEEL_BUTTON_LOW = 60;      // shuffle and hint: above the disc's bottom
inline constexpr float WHEEL_BUTTON_HIGH = 40;     // bonus and share: below the disc's top
// First letters and the clue: above the centre line, clear of the shuffle's and the hint's
// nudge arrows beneath them.
inline constexpr float WHEEL_BUTTON_MIDDLE = 30;
// The offer of a chosen letter: a pill by the cell, its tail pointing at it.
inline constexpr Vec2 LETTER_OFFER{340, 110};
inline constexpr float LETTER_OFFER_TAIL = 40;
inline constexpr float LETTER_OFFER_GAP = 18;
inline constexpr float LETTER_OFFER_TOP = 196;  // from the top: clear of the level's name
// The clue card's top edge, this far below the board's bottom in portrait.
inline constexpr float CLUE_CARD_GAP = 24;
inline constexpr float CLUE_CARD_MAX_BODY = 560;
inline constexpr float WHEEL_LETTER_FONT = 124;
inline constexpr float WHEEL_SELECTION = 150;  // the dot behind a chosen letter
inline constexpr float DRAG_LINE_WIDTH = 26;
inline constexpr Vec2 BONUS_BAR{360, 34};

// The keyboard focus frame.
inline constexpr float FOCUS_RING_WIDTH = 9;
inline constexpr float FOCUS_RING_INNER_WIDTH = 4;
inline constexpr float FOCUS_RING_RADIUS = 36;

// The gameplay layout in a landscape window: the board in the left half, the wheel with its
// buttons and preview in the right half, raised by WHEEL_LIFT from where portrait has them.
// The celebration comes when the board is complete: over the board, clear of the wheel.
inline constexpr Vec2 CELEBRATION_BANNER{860, 300};

inline constexpr float LANDSCAPE_BOARD_MARGIN = 60;
inline constexpr float LANDSCAPE_BOARD_MAX_WIDTH = 1200;
inline constexpr float LANDSCAPE_BOARD_HEIGHT = 1200;
inline constexpr float LANDSCAPE_BOARD_CENTRE_Y = -60;  // from the canvas centre, y up
inline constexpr float LANDSCAPE_WHEEL_LIFT = 380;
// The board in a landscape window `visibleWidth` canvas px wide; the narrowest landscape
// window gives the smallest (checked against the catalogue in tools/levelgen/board.json).
inline constexpr Vec2 LandscapeBoardSize(float visibleWidth) {
    float w = visibleWidth * 0.5f - 2 * LANDSCAPE_BOARD_MARGIN;
    return {w < LANDSCAPE_BOARD_MAX_WIDTH ? w : LANDSCAPE_BOARD_MAX_WIDTH, LANDSCAPE_BOARD_HEIGHT};
}
}  // namespace size

// Sound clips by name, all made by SynthesizeSounds() at start-up.
namespace clip {
inline constexpr std::string_view CLICK = "click";      // buttons
inline constexpr std::string_view LETTER = "letter";    // a letter joins the word
inline constexpr std::string_view ANSWER = "answer";    // an answer is found
inline constexpr std::string_view WRONG = "wrong";      // not a word of the level
inline constexpr std::string_view EXTRA = "extra";      // an extra word
inline constexpr std::string_view COINS = "coins";      // rubies credited
inline constexpr std::string_view WIN = "win";          // the level is complete
inline constexpr std::string_view FANFARE = "fanfare";  // a sub-world, world or game is done
inline constexpr std::string_view WHOOSH = "whoosh";    // a dialog slides in or out
inline constexpr std::string_view SHUFFLE = "shuffle";  // the wheel's letters change places
inline constexpr std::string_view HINT = "hint";        // a hint reveals a letter
inline constexpr std::string_view AGAIN = "again";      // an answer found before
inline constexpr std::string_view LOCKED = "locked";    // a tap on something still locked
inline constexpr std::string_view CLAIM = "claim";      // the bonus bar's rubies are claimed
// Music: the menus' piece, then one play piece for every two worlds (see MusicComposer).
inline constexpr std::string_view MUSIC_MENU = "music_menu";
inline constexpr std::string_view MUSIC_GAME = "music_game";  // meadow and woods
inline constexpr std::string_view MUSIC_SHORE = "music_shore";
inline constexpr std::string_view MUSIC_HEIGHTS = "music_heights";
inline constexpr std::string_view MUSIC_HARBOUR = "music_harbour";
inline constexpr std::string_view MUSIC_STARS = "music_stars";
}  // namespace clip

// The game's own texts shown in more than one place, or long enough to keep out of layouts.
namespace text {
inline constexpr const char* PRIVACY_TITLE = "Privacy";
inline constexpr const char* PRIVACY_TEXT =
    "Your progress, rubies and settings are kept in one file on this device, in the game's "
    "data folder. Nothing leaves it: no account, no tracking, no outside adverts.";
inline constexpr const char* PRIVACY_MORE = "Open the full policy?";

// The settings' progress group and its questions.
inline constexpr const char* PROGRESS_HEADING = "Your progress";
inline constexpr const char* PROGRESS_EXPORT = "Export progress";
inline constexpr const char* PROGRESS_IMPORT = "Import progress";
inline constexpr const char* PROGRESS_START_OVER = "Start over";
inline constexpr const char* PROGRESS_EXPORTED_TITLE = "Progress exported";
inline constexpr const char* PROGRESS_EXPORTED =
    "Saved as {0} in {1}. Copy it to another computer or browser and import it there.";
inline constexpr const char* PROGRESS_DOWNLOADED =
    "Downloaded as {0} into your downloads. Import it in another browser or on a computer to "
    "play on there.";
inline constexpr const char* PROGRESS_CANNOT_TITLE = "Not possible";
inline constexpr const char* PROGRESS_EXPORT_FAILED = "Your progress could not be exported: {0}.";
inline constexpr const char* PROGRESS_IMPORT_TITLE = "Import progress?";
inline constexpr const char* PROGRESS_IMPORT_ASK =
    "{0} holds {1}.\nYou have {2}: replace it? Yours is saved aside first.";
inline constexpr const char* PROGRESS_IMPORT_NONE =
    "No progress file found. Put a wordwheel-progress file in {0} and try again.";
inline constexpr const char* PROGRESS_UNREADABLE = "This file cannot be read: {0}.";
inline constexpr const char* PROGRESS_NOTHING_CHANGED = "Nothing was changed.";
inline constexpr const char* PROGRESS_ASIDE_FAILED =
    "Your progress could not be saved aside ({0}), so nothing was changed.";
inline constexpr const char* PROGRESS_IMPORTED = "Progress imported";
inline constexpr const char* START_OVER_TITLE = "Start over?";
inline constexpr const char* START_OVER_ASK =
    "Every level, ruby and record goes back to the start. Your settings stay.";
inline constexpr const char* START_OVER_AGAIN_TITLE = "Are you sure?";
inline constexpr const char* START_OVER_AGAIN =
    "The game cannot undo this. Your progress is saved aside in the data folder first.";
inline constexpr const char* STARTED_OVER = "A fresh start";

inline constexpr const char* QUIT_TITLE = "Leaving?";
inline constexpr const char* QUIT_MESSAGE = "Your progress is saved. See you soon!";
inline constexpr const char* RATE_TITLE = "Enjoying wordwheel?";
inline constexpr const char* RATE_MESSAGE = "A rating helps other players find the game.";
inline constexpr const char* SHOP_TITLE = "Rubies";
inline constexpr const char* SHOP_CARD = "Watch a short card";
// "{0}": what a hint costs, "{1}": how many rubies are missing.
inline constexpr const char* SHOP_MISSING = "A hint costs {0} rubies: you need {1} more.";
inline constexpr const char* SHOP_EARN_HEADING = "More ways to earn rubies";
inline constexpr const char* SHOP_EARN_LEVEL = "Complete a level";
inline constexpr const char* SHOP_EARN_BONUS = "Fill the bonus bar";
inline constexpr const char* SHOP_EARN_DAILY = "Solve today's daily puzzle";
inline constexpr const char* SHOP_DAILY_DONE = "Done today";
inline constexpr const char* SHOP_DAILY_NOTE_PREFIX = "The daily puzzle pays ";
inline constexpr const char* SHOP_DAILY_NOTE_MIDDLE =
    " rubies plus your streak of days in a row, at most ";
inline constexpr const char* STATS_LEDGER_HEADING = "Rubies";
inline constexpr const char* WORD_BOOK_BUTTON = "WORD BOOK";
inline constexpr const char* WORD_BOOK_TITLE = "Book of words";
inline constexpr const char* WORD_BOOK_PROMPT = "Type to search";
inline constexpr const char* WORD_BOOK_ORDER_FOUND = "As found";
inline constexpr const char* WORD_BOOK_ORDER_ALPHA = "A to Z";
inline constexpr const char* WORD_BOOK_EMPTY = "The words you find are kept here";
inline constexpr const char* WORD_BOOK_NO_MATCH = "No word found starts so";
inline constexpr const char* REPORT_FOUND = "Shouldn't be here?";
inline constexpr const char* REPORT_REFUSED = "Should this count?";
inline constexpr const char* REPORT_THANKS = "Thanks! Saved in word-reports.txt";
inline constexpr const char* REPORT_FAILED =
    "Your report could not be saved: the data folder can't be written";
inline constexpr const char* CALENDAR_BUTTON = "CALENDAR";
inline constexpr const char* CALENDAR_PLAY_TODAY = "PLAY TODAY";
inline constexpr const char* CALENDAR_PAST_NOTE =
    "Tap a missed day of the last 30 to play it for 2 rubies; your streak stays as it is.";
inline constexpr const char* CALENDAR_FREEZE_READY = "Streak freeze this week: ready";
inline constexpr const char* CALENDAR_FREEZE_USED = "Streak freeze this week: used";
inline constexpr const char* CALENDAR_FREEZE_NOTE = "One missed day a week keeps your streak.";
inline constexpr const char* CALENDAR_SOLVED = "Solved already";
inline constexpr const char* CALENDAR_TOO_OLD = "Only the last 30 days can be played";
inline constexpr const char* CALENDAR_FUTURE = "This puzzle is not here yet";
inline constexpr const char* CALENDAR_UNAVAILABLE = "The daily puzzle is unavailable";
inline constexpr const char* CALENDAR_BEHIND =
    "Your clock is behind your last solved day: nothing can be played now";

// The hints beside the wheel. "{0}" is a number.
inline constexpr const char* CLUE_TITLE = "A {0}-letter word";
inline constexpr const char* CLUE_RECAP_HEADING = "{0} letters";
inline constexpr const char* CLUE_ALL_GIVEN = "Every word left has had its clue";
inline constexpr const char* CLUE_NONE = "No clue for the words left";
inline constexpr const char* FIRST_LETTERS_SHOWN = "Every word already shows its first letter";
inline constexpr const char* LETTER_OFFER_TEXT = "Reveal";
inline constexpr const char* HOW_TO_PLAY_HINTS =
    "Tap an empty cell for that letter, or buy first letters or a clue.";
inline constexpr const char* VIDEO_TITLE = "Free rubies";
inline constexpr const char* VIDEO_MESSAGE = "Watch a short card to earn {0} rubies.";
inline constexpr const char* VIDEO_WATCH = "WATCH";
inline constexpr const char* VIDEO_WATCHED = "+50 rubies. Thanks for watching!";
inline constexpr const char* VIDEO_NOT_WATCHED = "Closed early: watch to the end to earn rubies";

inline constexpr const char* AD_CAPTION = "A WORD FROM WORDWHEEL";
inline constexpr const char* AD_REWARD_LINE = "Watch to the end for 50 rubies";
inline constexpr const char* AD_WORLD_PREVIEW_PREFIX = "World ";
inline constexpr const char* AD_WORLD_PREVIEW_SUFFIX =
    " is waiting for you, with new letters and longer words.";
inline constexpr const char* BANNER_TEXT = "Stuck? Extra words fill the bonus bar with rubies";

// How to play's keys, for those who play by keyboard.
inline constexpr const char* HOW_TO_PLAY_KEYS =
    "Keys: Space shuffles, ? hints, Shift+B reads the board aloud, Shift+W the wheel.";

// The settings' level sliders.
inline constexpr const char* EFFECTS_LEVEL = "Effects volume";
inline constexpr const char* MUSIC_LEVEL = "Music volume";

// What a level says aloud; {0}, {1}, {2} stand for what changes.
inline constexpr const char* SAY_WHEEL = "Letters: {0}";
inline constexpr const char* SAY_REMOVED = "{0} removed";
inline constexpr const char* SAY_ANSWER = "{0}, line {1}";
inline constexpr const char* SAY_EXTRA_WORD = "{0}, extra word";
inline constexpr const char* SAY_REFUSED = "{0}: {1}";
inline constexpr const char* SAY_HINT = "Hint: {0}";
inline constexpr const char* SAY_RUBIES = "{0} rubies gained";
inline constexpr const char* SAY_BLANK = "blank";
inline constexpr const char* SAY_LINE = "line {0}, {1} letters: {2}";
inline constexpr const char* SAY_LINES_LEFT = "{0} lines left: {1}";
inline constexpr const char* SAY_LENGTH_COUNT = "{0} of {1} letters";
inline constexpr const char* SAY_EXTRA_WORDS = "Extra words found: {0}";
inline constexpr const char* SAY_NO_EXTRA_WORDS = "No extra words found yet";
inline constexpr const char* SAY_NUMBERS[] = {"zero", "one",    "two",   "three", "four",
                                              "five", "six",    "seven", "eight", "nine",
                                              "ten",  "eleven", "twelve"};
inline constexpr const char* SAY_PRICED_BUTTON = "{0}, {1} rubies";  // a hint's button
inline constexpr const char* SAY_SHARE_BUTTON = "Ask a friend";
inline constexpr const char* SAY_ON = "on";
inline constexpr const char* SAY_OFF = "off";

struct AdTip {
    const char* headline;
    const char* body;
    const char* emblem;
};
inline constexpr AdTip AD_TIPS[] = {
    {"Shuffle", "Turn the wheel with the shuffle button: new neighbours show new words.", "MIX"},
    {"Extra words", "Real words that are not answers fill the bonus bar. A full bar pays rubies.",
     "BONUS"},
    {"Hints", "Stuck on a line? A hint reveals its next letter for 150 rubies.", "HINT"},
    {"Short first", "Find the short words first: their letters show where the long ones go.",
     "WORD"},
};
}  // namespace text

// The pitch for the letter tick of the `index`-th chosen letter (0 = the first): up a
// major pentatonic scale, so a word sounds like a little rising tune.
float LetterPitch(int index);

// A foreground/background pair that must reach `minimum` contrast.
struct ContrastPair {
    std::string_view name;
    Color foreground;
    Color background;
    float minimum;
};
std::vector<ContrastPair> ContrastPairs();

// The high-contrast palette: for each colour of the default palette (by its RGB) the colour
// that replaces it, near-black behind white text, white cells with black letters, a solid
// disc under the wheel's letters. Colours of the default palette that are equal stay equal
// (one table entry each); every pair of ContrastPairs() reaches 7:1 once mapped.
struct PaletteEntry {
    std::string_view name;
    Color from;
    Color to;
};
std::vector<PaletteEntry> HighContrastPalette();

// Every world's own look while one of its levels is played, and the daily puzzle's: the
// default palette's background, wheel, accent and scenery tones mapped to its own (text stays
// white and every pair keeps its contrast goal), and the scenery motif drawn behind play.
enum class Scenery {
    Hills,
    Pines,
    Waves,
    Dunes,
    Crystals,
    Peaks,
    Roofs,
    Aurora,
    Clouds,
    Stars,
    Sunrise
};
struct WorldLook {
    std::string_view name;
    Scenery scenery;
    Color top, bottom, letterbox, disc, rim, chosenLetter, accent, iconButton, pill, emptyCell, far,
        near;
};
inline constexpr int WORLD_LOOKS = 11;
inline constexpr int DAILY_LOOK = 10;
// Worlds 0-9 and DAILY_LOOK; anything else reads as the nearest.
const WorldLook& LookOf(int look);
std::vector<PaletteEntry> WorldPalette(int look);
// Maps colours of the default palette to another (high contrast, a world's). An exact match
// (alpha too) wins; else the RGB of an opaque entry is matched and the colour keeps its own
// alpha, so fades keep working.
// Colours the table does not know stay as they are.
class PaletteMap {
  public:
    explicit PaletteMap(std::vector<PaletteEntry> entries) : entries_(std::move(entries)) {}
    Color operator()(Color color) const;

  private:
    std::vector<PaletteEntry> entries_;
};
inline constexpr float HIGH_CONTRAST_MIN = 7.f;

// Every touch target's size, by name.
struct TouchTarget {
    std::string_view name;
    Vec2 size;
};
std::vector<TouchTarget> TouchTargets();

}  // namespace ww::scenes::theme
