/*
 * Supplies the theme's computed values and tables: a pitch for each chosen letter, colour pairs
 * with their contrast goals, replacement palettes, and touch sizes. WorldPalette() and
 * HighContrastPalette() both list replacements for the default colours in Theme.h, and a
 * PaletteMap built from such a list translates one colour at a time. Because the tables are keyed
 * on default colour values, a colour should be mapped once, from its default: meadow's top tone,
 * for example, is not a key in the high-contrast table. The tables are returned as fresh vectors,
 * while LookOf() hands out references into one static array. Nothing here changes shared state, so
 * no order of calls is required.
 */
#include "scenes/theme/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ww::scenes::theme {

// Picks a semitone offset from a fixed table and turns it into a frequency ratio, where 1 leaves
// the clip's pitch unchanged. An index outside the table is clamped: a negative one gives the
// first note, and anything past 10 stays on the top note.
float LetterPitch(int index) {
    // Semitones above the first note. The pattern 0, 2, 4, 7, 9 repeats 12 higher for the next
    // octave, and 24 closes the second one. Keep the values rising, or a longer word would stop
    // climbing.
    static constexpr int STEPS[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    // Counted from the array, so adding or removing a step moves the clamp's upper limit with it.
    constexpr int COUNT = int(sizeof(STEPS) / sizeof(STEPS[0]));
    int semitones = STEPS[std::clamp(index, 0, COUNT - 1)];
    // Twelve semitones double the frequency. Index 3 gives 7 semitones and about 1.498, index 5
    // gives 12 and 2.0, and index 10 gives 24 and 4.0.
    return std::exp2(float(semitones) / 12.f);
}

// Only lists the pairs and their goals; no contrast is measured here. Names describe where a pair
// is seen, so the same two colours may appear under several names, as PREVIEW_TEXT on
// PREVIEW_WRONG does. Changing one constant can therefore affect several rows.
std::vector<ContrastPair> ContrastPairs() {
    using namespace color;
    // Contrast ratios to one: 4.5 for ordinary text, 7 for wheel and board letters.
    constexpr float TEXT_MIN = 4.5f, LETTER_MIN = 7.f;
    // BUTTON_SECONDARY is held from both sides: it lies behind white text in some rows and is
    // itself the text on the pale STAT_ROW in another, so lightening it hurts both. TOAST is
    // listed at full opacity because its own alpha of 0.94 would let the backdrop into the result.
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
        {"word book, order not chosen", BUTTON_SECONDARY, STAT_ROW, TEXT_MIN},
        {"word book, search prompt", PANEL_TEXT_MUTED, STAT_ROW, TEXT_MIN},
        {"word book, search typed", PANEL_TEXT, STAT_ROW, TEXT_MIN},
        {"word book, letter key", PANEL_TEXT, STAT_ROW, TEXT_MIN},
        {"word book, key of its own", ICON, BUTTON_SECONDARY, TEXT_MIN},
        {"calendar, solved day", BUTTON_SECONDARY_TEXT, DAILY_SOLVED, TEXT_MIN},
        {"calendar, frozen day", BUTTON_SECONDARY_TEXT, CALENDAR_FROZEN, TEXT_MIN},
        {"calendar, missed day", PANEL_TEXT, CALENDAR_MISSED, TEXT_MIN},
        {"calendar, playable day", BUTTON_SECONDARY_TEXT, BUTTON_SECONDARY, TEXT_MIN},
        {"calendar, today", PANEL_TEXT, BUTTON, TEXT_MIN},
        {"calendar, day to come", PANEL_TEXT, CALENDAR_FUTURE, TEXT_MIN},
        {"calendar, weekday", PANEL_TEXT_MUTED, PANEL, TEXT_MIN},
        {"main button on a dialog", BUTTON_TEXT, BUTTON, TEXT_MIN},
        {"solved level tile", TILE_TEXT, TILE_SOLVED, TEXT_MIN},
        {"current level tile", TILE_CURRENT_TEXT, TILE_CURRENT, TEXT_MIN},
        {"locked level tile", TILE_TEXT, TILE_LOCKED, TEXT_MIN},
        {"toast", TOAST_TEXT, TOAST.WithAlpha(1), TEXT_MIN},
        {"compliment on the background (top)", COMPLIMENT, BACKGROUND_TOP, TEXT_MIN},
        {"compliment on the background (bottom)", COMPLIMENT, BACKGROUND_BOTTOM, TEXT_MIN},
    };
}

// The returned reference stays valid for the rest of the program, since the array is built once,
// on the first call, and never changed. The row's position is the look's number, so rows must not
// be reordered: worlds take 0 to 9 and the daily puzzle takes DAILY_LOOK, 10.
const WorldLook& LookOf(int look) {
    using C = Color;
    // Rows are filled by position in the field order of WorldLook: name, scenery, then top,
    // bottom, letterbox, disc, rim, chosenLetter, accent, iconButton, pill, emptyCell, far and
    // near. Twelve neighbouring fields share the type Color, so the compiler will not notice two
    // swapped values. The last three carry an alpha. Raising WORLD_LOOKS without adding a row
    // would leave an empty look at the end.
    static const std::array<WorldLook, WORLD_LOOKS> looks{{
        {"meadow", Scenery::Hills, C::Hex(0x173F35), C::Hex(0x1F5240), C::Hex(0x0F2A22),
         C::Hex(0x6B3E12), C::Hex(0xA86B2D), C::Hex(0x5A3210), C::Hex(0xF4C542), C::Hex(0x1F4A3A),
         C::Hex(0x112B22), C::Hex(0xDFF5E1, 0.26f), C::Hex(0x2E6B4E, 0.55f),
         C::Hex(0x245A41, 0.8f)},
        {"woods", Scenery::Pines, C::Hex(0x122B24), C::Hex(0x1B3B2E), C::Hex(0x0B1C17),
         C::Hex(0x4A3420), C::Hex(0x7D5A36), C::Hex(0x3E2A18), C::Hex(0xB8E07A), C::Hex(0x1E3E31),
         C::Hex(0x0F241D), C::Hex(0xD8F0D0, 0.26f), C::Hex(0x24503A, 0.55f),
         C::Hex(0x18402E, 0.8f)},
        {"shore", Scenery::Waves, C::Hex(0x0E3A5C), C::Hex(0x145A73), C::Hex(0x0A2A44),
         C::Hex(0x1E4E78), C::Hex(0x5FA8D3), C::Hex(0x163C5E), C::Hex(0xFFC97A), C::Hex(0x17476A),
         C::Hex(0x0B2B45), C::Hex(0xD6F1FF, 0.26f), C::Hex(0x1F6E8C, 0.55f),
         C::Hex(0x1A6180, 0.8f)},
        {"desert", Scenery::Dunes, C::Hex(0x4A2A14), C::Hex(0x6B3A17), C::Hex(0x2E1A0C),
         C::Hex(0x7A2E12), C::Hex(0xC8793A), C::Hex(0x6A2810), C::Hex(0xFFD27A), C::Hex(0x5A3418),
         C::Hex(0x33200E), C::Hex(0xFFEBC8, 0.26f), C::Hex(0x7E4A1E, 0.55f),
         C::Hex(0x8A5424, 0.8f)},
        {"caves", Scenery::Crystals, C::Hex(0x1E1638), C::Hex(0x2C2152), C::Hex(0x130E24),
         C::Hex(0x3B2A6B), C::Hex(0x8C7BD6), C::Hex(0x33255C), C::Hex(0x9EE7F2), C::Hex(0x2E2458),
         C::Hex(0x171030), C::Hex(0xE4DCFF, 0.26f), C::Hex(0x3A2E6E, 0.55f),
         C::Hex(0x45378A, 0.8f)},
        {"mountains", Scenery::Peaks, C::Hex(0x1A2A3A), C::Hex(0x2A4052), C::Hex(0x101B26),
         C::Hex(0x3C4A5A), C::Hex(0x9AB0C4), C::Hex(0x2E3A48), C::Hex(0xE8EEF5), C::Hex(0x283C50),
         C::Hex(0x142230), C::Hex(0xE6EEF6, 0.26f), C::Hex(0x36506A, 0.55f),
         C::Hex(0x2C4258, 0.8f)},
        {"harbour", Scenery::Roofs, C::Hex(0x2A1E3A), C::Hex(0x46304F), C::Hex(0x1A1224),
         C::Hex(0x7A2236), C::Hex(0xD0607A), C::Hex(0x681C2E), C::Hex(0xFFB88A), C::Hex(0x3E2A4C),
         C::Hex(0x1E1428), C::Hex(0xFFE0EA, 0.26f), C::Hex(0x553A60, 0.55f),
         C::Hex(0x4A3254, 0.8f)},
        {"northern lights", Scenery::Aurora, C::Hex(0x061C2C), C::Hex(0x0C2F3C), C::Hex(0x04121C),
         C::Hex(0x123E4E), C::Hex(0x5FD6B8), C::Hex(0x0E3240), C::Hex(0x8BF0C8), C::Hex(0x0F3444),
         C::Hex(0x06202C), C::Hex(0xD4FFF0, 0.26f), C::Hex(0x0F4A4A, 0.55f),
         C::Hex(0x1A6A5A, 0.8f)},
        {"gardens", Scenery::Clouds, C::Hex(0x3A2448), C::Hex(0x5A3358), C::Hex(0x24162E),
         C::Hex(0x6E2A5A), C::Hex(0xD98BC4), C::Hex(0x5E2450), C::Hex(0xFFD1EC), C::Hex(0x4A2C56),
         C::Hex(0x2A1834), C::Hex(0xFFE4F6, 0.26f), C::Hex(0x6A4470, 0.55f),
         C::Hex(0x5E3A64, 0.8f)},
        {"summit", Scenery::Stars, C::Hex(0x0B0E2A), C::Hex(0x1C2148), C::Hex(0x06081A),
         C::Hex(0x2A2F66), C::Hex(0x9AA4F0), C::Hex(0x22275A), C::Hex(0xFFE08A), C::Hex(0x1E2452),
         C::Hex(0x0E1230), C::Hex(0xE0E4FF, 0.26f), C::Hex(0x262C5E, 0.55f),
         C::Hex(0x303874, 0.8f)},
        {"daily", Scenery::Sunrise, C::Hex(0x3B1E12), C::Hex(0x5C2E1A), C::Hex(0x24120A),
         C::Hex(0x8A2A1E), C::Hex(0xF08A5A), C::Hex(0x74231A), C::Hex(0xFFCF6A), C::Hex(0x4E2818),
         C::Hex(0x2A140C), C::Hex(0xFFE6D6, 0.26f), C::Hex(0x6E3A22, 0.55f),
         C::Hex(0x7A4228, 0.8f)},
    }};
    // Clamping comes before the cast, so a negative number cannot turn into a huge index: -1 gives
    // meadow, while 11 or more gives the daily look.
    return looks[std::size_t(std::clamp(look, 0, WORLD_LOOKS - 1))];
}

// Pairs default colours with the chosen look's tones. Matching is by value, so one entry also
// recolours every constant equal to its key: the BUTTON entry carries PROGRESS_FILL, BAR_FILL,
// TILE_CURRENT and STAR with it. Giving one of those a different default value would detach it
// from the world's accent. White text has no entry and so stays white.
std::vector<PaletteEntry> WorldPalette(int look) {
    using namespace color;
    const WorldLook& w = LookOf(look);
    return {
        {"background (top)", BACKGROUND_TOP, w.top},
        {"background (bottom)", BACKGROUND_BOTTOM, w.bottom},
        {"letter-box", LETTERBOX, w.letterbox},
        {"wheel disc", WHEEL_DISC, w.disc},
        {"wheel rim", WHEEL_DISC_EDGE, w.rim},
        {"chosen letter, dialog titles", WHEEL_LETTER_SELECTED, w.chosenLetter},
        {"main button, bar fill, current tile, stars", BUTTON, w.accent},
        {"icon button", ICON_BUTTON, w.iconButton},
        {"balance pill, bar track", BALANCE_PILL, w.pill},
        {"a cell still to find", CELL_EMPTY, w.emptyCell},
        {"scenery far", SCENERY_FAR, w.far},
        {"scenery near", SCENERY_NEAR, w.near},
    };
}

// Holds one entry for each default value it replaces, named after the main uses of that value.
// Constants that share a value cannot be given different replacements here: CELL_LETTER also
// decides PANEL_TEXT, and TILE_SOLVED also decides DAILY_SOLVED.
std::vector<PaletteEntry> HighContrastPalette() {
    using namespace color;
    constexpr Color BLACK = Color::Hex(0x000000), WHITE = Color::Hex(0xFFFFFF);
    constexpr Color YELLOW = Color::Hex(0xFFD60A), DARK = Color::Hex(0x2B2B2B);
    // Opaque keys also serve translucent colours of the same RGB, so CELL_LETTER turns TOAST black
    // at its own 0.94. OVERLAY is a translucent key and matches only itself: SHADOW, black at
    // 0.35, keeps its default. The white-to-white entry for TEXT likewise leaves CELL_EMPTY as it
    // was.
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
        // A clearer blue than a playable day's, white numbers still at 7:1.
        {"calendar, frozen day", CALENDAR_FROZEN, Color::Hex(0x1F4FA8)},
        {"scenery far", SCENERY_FAR, Color::Hex(0x101216, 0.55f)},
        {"scenery near", SCENERY_NEAR, Color::Hex(0x14161A, 0.8f)},
    };
}

// Searches the table twice, so an exact match wins wherever it stands in the list; with duplicate
// keys the first entry is used. For example, DRAG_LINE (0xFFF1DC at 0.92) has no exact entry in
// the high-contrast table, so the second search finds the opaque WHEEL_SELECTION and returns
// yellow at 0.92.
Color PaletteMap::operator()(Color c) const {
    for (const PaletteEntry& e : entries_)
        if (e.from == c) return e.to;
    // Other opacities of an opaque palette colour follow it; a translucent entry (a faint
    // cell, the scenery) names only itself, so it never drags text of the same hue along.
    for (const PaletteEntry& e : entries_)
        if (e.from.a >= 1.f && e.from.r == c.r && e.from.g == c.g && e.from.b == c.b)
            return e.to.WithAlpha(c.a);
    // Reached by colours without an entry, and also by a scenery tone faded to another alpha,
    // since its translucent key no longer matches.
    return c;
}

// Collects the sizes by hand, so a new size constant appears here only once a row is added. Only
// the size namespace is opened, because color also has an ICON_BUTTON and opening both would make
// that name ambiguous.
std::vector<TouchTarget> TouchTargets() {
    using namespace size;
    // Targets described by a single number become squares of that side, so each row has a width
    // and a height to hold against MIN_TOUCH_TARGET. The tightest is the toggle, whose shorter
    // side is 100 against the minimum of 96.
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
