/*
 * Turns the theme's constants into one small calculation and several tables, without keeping any
 * state. A letter's position in the word becomes a pitch factor, while three lists pair names with
 * colours or sizes so that code outside can walk through them. The palette list feeds PaletteMap,
 * which takes its own copy of the rows and looks colours up in them one at a time. The lists are
 * built afresh on each call, and their names are string literals, so the views in them stay valid
 * after the list is gone.
 */
#include "scenes/theme/Theme.h"

#include <algorithm>
#include <cmath>

namespace ww::scenes::theme {

// Returns a frequency multiplier, not a frequency: index 0 gives 1, index 5 is 12 semitones up and
// gives 2, index 10 is 24 up and gives 4.
float LetterPitch(int index) {
    // Semitones above the first letter, in rising order so that the tune never steps down.
    static constexpr int STEPS[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    constexpr int COUNT = int(sizeof(STEPS) / sizeof(STEPS[0]));
    // A word longer than the table stays on the top note, and a negative index plays the first
    // one, so the lookup can't leave the array.
    int semitones = STEPS[std::clamp(index, 0, COUNT - 1)];
    // Twelve equal semitones double the frequency, so 7 semitones give 2^(7/12), about 1.498.
    return std::exp2(float(semitones) / 12.f);
}

// The list is kept by hand: a new text colour, or an old one on a new surface, is covered only
// once it has a row here. Some rows repeat the same two colours under another name, so each use
// stays listed if its constants later part ways.
std::vector<ContrastPair> ContrastPairs() {
    using namespace color;
    constexpr float TEXT_MIN = 4.5f, LETTER_MIN = 7.f;
    // Muted text is listed only against the bottom of the gradient, the lighter end and so the
    // harder one for pale text. The toast is taken as opaque, since a ratio needs one solid
    // background colour.
    return {
        {"text on the background (top)", TEXT, BACKGROUND_TOP, TEXT_MIN},
        {"text on the background (bottom)", TEXT, BACKGROUND_BOTTOM, TEXT_MIN},
        {"muted text on the background (bottom)", TEXT_MUTED, BACKGROUND_BOTTOM, TEXT_MIN},
        {"wheel letter on the disc", WHEEL_LETTER, WHEEL_DISC, LETTER_MIN},
        {"chosen wheel letter on its dot", WHEEL_LETTER_SELECTED, WHEEL_SELECTION, LETTER_MIN},
        {"cell letter on a cell", CELL_LETTER, CELL, LETTER_MIN},
        {"hinted cell letter on a cell", CELL_HINT_LETTER, CELL, LETTER_MIN},
        {"cell letter on a flashing cell", CELL_LETTER, CELL_FLASH, LETTER_MIN},
        {"reason a word was not taken", PREVIEW_TEXT, PREVIEW_WRONG, TEXT_MIN},
        {"preview, default", PREVIEW_TEXT, PREVIEW_DEFAULT, TEXT_MIN},
        {"preview, answer", PREVIEW_TEXT, PREVIEW_ANSWER, TEXT_MIN},
        {"preview, already found", PREVIEW_TEXT, PREVIEW_EXISTING, TEXT_MIN},
        {"preview, extra word", PREVIEW_TEXT, PREVIEW_EXTRA, TEXT_MIN},
        {"preview, wrong", PREVIEW_TEXT, PREVIEW_WRONG, TEXT_MIN},
        {"ruby balance", BALANCE_TEXT, BALANCE_PILL, TEXT_MIN},
        {"main button", BUTTON_TEXT, BUTTON, TEXT_MIN},
        {"secondary button", BUTTON_SECONDARY_TEXT, BUTTON_SECONDARY, TEXT_MIN},
        {"icon on an icon button", ICON, ICON_BUTTON, TEXT_MIN},
        {"badge", BADGE_TEXT, BADGE, TEXT_MIN},
        {"dialog title", PANEL_TITLE, PANEL, TEXT_MIN},
        {"dialog text", PANEL_TEXT, PANEL, TEXT_MIN},
        {"statistics caption", PANEL_TEXT, STAT_ROW, TEXT_MIN},
        {"statistics number", PANEL_TITLE, STAT_ROW, TEXT_MIN},
        {"daily button", BUTTON_SECONDARY_TEXT, BUTTON_SECONDARY, TEXT_MIN},
        {"daily button, solved", BUTTON_SECONDARY_TEXT, DAILY_SOLVED, TEXT_MIN},
        {"daily button, unavailable", TILE_TEXT, TILE_LOCKED, TEXT_MIN},
        {"muted dialog text", PANEL_TEXT_MUTED, PANEL, TEXT_MIN},
        {"found answer in the word list", PREVIEW_TEXT, PREVIEW_ANSWER, TEXT_MIN},
        {"extra word in the word list", BUTTON_SECONDARY_TEXT, BUTTON_SECONDARY, TEXT_MIN},
        {"main button on a dialog", BUTTON_TEXT, BUTTON, TEXT_MIN},
        {"solved level tile", TILE_TEXT, TILE_SOLVED, TEXT_MIN},
        {"current level tile", TILE_CURRENT_TEXT, TILE_CURRENT, TEXT_MIN},
        {"locked level tile", TILE_TEXT, TILE_LOCKED, TEXT_MIN},
        {"toast", TOAST_TEXT, TOAST.WithAlpha(1), TEXT_MIN},
        {"compliment on the background (top)", COMPLIMENT, BACKGROUND_TOP, TEXT_MIN},
        {"compliment on the background (bottom)", COMPLIMENT, BACKGROUND_BOTTOM, TEXT_MIN},
    };
}

// Rows are keyed by colour value, not by constant: the white row for TEXT also serves CELL,
// WHEEL_LETTER and ICON. Giving one of these a new default value detaches it from that row, and it
// then needs its own.
std::vector<PaletteEntry> HighContrastPalette() {
    using namespace color;
    constexpr Color BLACK = Color::Hex(0x000000), WHITE = Color::Hex(0xFFFFFF);
    constexpr Color YELLOW = Color::Hex(0xFFD60A), DARK = Color::Hex(0x2B2B2B);
    return {
        {"background (top)", BACKGROUND_TOP, Color::Hex(0x050608)},
        {"background (bottom)", BACKGROUND_BOTTOM, Color::Hex(0x0C0E12)},
        {"letter-box", LETTERBOX, BLACK},
        {"text, cells, wheel letters, icons", TEXT, WHITE},
        {"muted text", TEXT_MUTED, Color::Hex(0xE8E8E8)},
        {"wheel disc", WHEEL_DISC, Color::Hex(0x1C1C1C)},
        {"wheel rim", WHEEL_DISC_EDGE, WHITE},
        {"chosen letter's dot, drag line", WHEEL_SELECTION, YELLOW},
        {"chosen letter, dialog titles", WHEEL_LETTER_SELECTED, BLACK},
        {"cell letters, dialog text, toasts", CELL_LETTER, BLACK},
        {"hinted cell letter", CELL_HINT_LETTER, Color::Hex(0x8A1500)},
        {"preview and locked tiles", PREVIEW_DEFAULT, DARK},
        {"preview answer", PREVIEW_ANSWER, Color::Hex(0x00612B)},
        {"solved tiles", TILE_SOLVED, Color::Hex(0x00612B)},
        {"preview already found", PREVIEW_EXISTING, Color::Hex(0x6B3D00)},
        {"preview extra word", PREVIEW_EXTRA, Color::Hex(0x2E2A8C)},
        {"preview wrong", PREVIEW_WRONG, Color::Hex(0x660000)},
        {"ruby", RUBY, Color::Hex(0xFF4D86)},
        {"balance pill, bar track, focus line", BALANCE_PILL, Color::Hex(0x333333)},
        {"main button, bar fill, current tile", BUTTON, YELLOW},
        {"main button text", BUTTON_TEXT, BLACK},
        {"secondary button", BUTTON_SECONDARY, Color::Hex(0x003D6B)},
        {"icon button", ICON_BUTTON, Color::Hex(0x3A3A3A)},
        {"badge", BADGE, Color::Hex(0xB00000)},
        {"dim overlay", OVERLAY, BLACK.WithAlpha(0.8f)},
        {"dialog panel", PANEL, WHITE},
        {"muted dialog text", PANEL_TEXT_MUTED, Color::Hex(0x333333)},
        {"statistics row", STAT_ROW, Color::Hex(0xEDEDED)},
        {"compliment", COMPLIMENT, YELLOW},
        {"focus ring", FOCUS_RING, Color::Hex(0x3DDCFF)},
        {"switch off", TOGGLE_OFF, Color::Hex(0x5C5C5C)},
    };
}

// Both passes take the first row that fits, so row order matters if two rows share an RGB.
Color PaletteMap::operator()(Color c) const {
    // This pass must come first: OVERLAY, black at 0.55, has to become black at 0.8, and the RGB
    // pass would leave it at 0.55.
    for (const PaletteEntry& e : entries_)
        if (e.from == c) return e.to;
    // SHADOW, black at 0.35, has no exact row, so it takes the overlay's black but stays at 0.35.
    for (const PaletteEntry& e : entries_)
        if (e.from.r == c.r && e.from.g == c.g && e.from.b == c.b) return e.to.WithAlpha(c.a);
    return c;
}

// The size constants are brought in per function because `color` and `size` both define
// ICON_BUTTON and WHEEL_SELECTION, which would be ambiguous if both were opened for the whole
// file.
std::vector<TouchTarget> TouchTargets() {
    using namespace size;
    // Sizes held as a single number are doubled into a square, so every row has a shorter side to
    // compare with MIN_TOUCH_TARGET. The toggle is the tightest, 100 against 96.
    return {
        {"main button", PRIMARY_BUTTON},
        {"dialog button", DIALOG_BUTTON},
        {"icon button", {ICON_BUTTON, ICON_BUTTON}},
        {"close button", {CLOSE_BUTTON, CLOSE_BUTTON}},
        {"level tile", {LEVEL_TILE, LEVEL_TILE}},
        {"world row", WORLD_ROW},
        {"toggle", TOGGLE},
        {"daily button", DAILY_BUTTON},
    };
}

}  // namespace ww::scenes::theme
