/*
 * Checks the theme's colours, touch targets, letter pitches and board size as plain numbers, with
 * nothing drawn. The colour tests turn sRGB values into luminance, then into contrast ratios or
 * lightness, and compare these with the limit for each pair or role. Many of them also run on
 * colours passed through a PaletteMap, which swaps in the high-contrast palette or a world's look.
 * The last test compares the board constants with a JSON file under tools/levelgen.
 */
#include "scenes/theme/Theme.h"

#include <gtest/gtest.h>

#include <vector>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/DrawList.h"
#include "framework/AccessOptions.h"

namespace ww::scenes::theme {
namespace {

// WCAG 2 relative luminance and contrast ratio, worked out here from the definition.
double Channel(double c) {
    // Undoes the sRGB curve: dark values lie on a straight line, the rest on a power curve, and
    // 0..1 stays within 0..1. For 0x77, c is 119 / 255 = 0.467 and the linear value is about
    // 0.184.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(engine::Color c) {
    // The three weights add up to 1, so white gives 1 and black 0. Alpha plays no part, which is
    // why the pair tests insist on opaque colours.
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
double Contrast(engine::Color a, engine::Color b) {
    double la = Luminance(a), lb = Luminance(b);
    // Putting the lighter colour on top makes the argument order irrelevant and the ratio at least
    // 1. The 0.05 also keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Theme, ContrastFormulaMatchesKnownPairs) {
    EXPECT_NEAR(Contrast(engine::Color::Hex(0xffffff), engine::Color::Hex(0x000000)), 21.0, 1e-6);
    // The grey has a luminance of about 0.184, so white against it gives 1.05 / 0.234, just under
    // the 4.5 that the text pairs below have to reach.
    EXPECT_NEAR(Contrast(engine::Color::Hex(0x777777), engine::Color::Hex(0xffffff)), 4.48, 0.01);
}

TEST(Theme, EveryTextColourStandsOutFromWhatItIsOn) {
    auto pairs = ContrastPairs();
    // A list that came back empty or cut short would let the loop pass with little checked, so its
    // size is tested first.
    ASSERT_GE(pairs.size(), 20u);
    for (const ContrastPair& pair : pairs) {
        SCOPED_TRACE(std::string(pair.name));
        // The required ratio is part of the data and is checked too, so a pair cannot pass by
        // asking for less than 4.5.
        EXPECT_GE(pair.minimum, 4.5f);
        EXPECT_GE(Contrast(pair.foreground, pair.background), pair.minimum);
        // Ratios are for opaque colours; a translucent pair would need its backdrop.
        EXPECT_EQ(pair.foreground.a, 1.f);
        EXPECT_EQ(pair.background.a, 1.f);
    }
}

TEST(Theme, LettersOfTheWheelAndTheBoardReachSevenToOne) {
    using namespace color;
    EXPECT_GE(Contrast(WHEEL_LETTER, WHEEL_DISC), 7.0);
    EXPECT_GE(Contrast(WHEEL_LETTER_SELECTED, WHEEL_SELECTION), 7.0);
    EXPECT_GE(Contrast(CELL_LETTER, CELL), 7.0);
    EXPECT_GE(Contrast(CELL_HINT_LETTER, CELL), 7.0);
}

// CIE L*, the lightness a colour-blind eye still sees.
double Lightness(engine::Color c) {
    double y = Luminance(c);
    // A cube root covers most of the range and a straight line takes over near black. White gives
    // 116 - 16 = 100, and the grey 0x777777 about 50.
    return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y;
}

TEST(Theme, OutcomeColoursOfThePreviewDifferInHueAndLightnessInBothPalettes) {
    using namespace color;
    PaletteMap highContrast(HighContrastPalette());
    for (bool contrast : {false, true}) {
        SCOPED_TRACE(contrast ? "high contrast" : "default");
        auto paint = [&](engine::Color c) { return contrast ? highContrast(c) : c; };
        // Answer, already found, extra word, wrong: each a step darker than the one before.
        const engine::Color outcomes[] = {paint(PREVIEW_ANSWER), paint(PREVIEW_EXISTING),
                                          paint(PREVIEW_EXTRA), paint(PREVIEW_WRONG)};
        for (int i = 0; i + 1 < 4; ++i) {
            SCOPED_TRACE(i);
            // The difference is signed, so the order counts as well as the gap: swapping two
            // outcome colours fails however far apart they are. Three steps of 4.5 put the first
            // at least 13.5 above the last.
            EXPECT_GE(Lightness(outcomes[i]) - Lightness(outcomes[i + 1]), 4.5);
        }
        // The default preview colour joins only this comparison, because the lightness order above
        // is for the outcomes alone.
        engine::Color all[] = {outcomes[0], outcomes[1], outcomes[2], outcomes[3],
                               paint(PREVIEW_DEFAULT)};
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j) {
                SCOPED_TRACE(testing::Message() << i << " vs " << j);
                const auto& a = all[i];
                const auto& b = all[j];
                // Adds up the channel differences, so 0.15 is about 38 of 255 steps in a single
                // channel, or fewer in several channels at once.
                float distance = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
                EXPECT_GT(distance, 0.15f);
            }
    }
}

// The calendar's days: each kind a step of lightness apart from every other, each cell (or
// its edge) and its mark at 3:1 against what it stands on, and today's ring seen against
// the panel and against today's own fill, solved or not.
TEST(Theme, CalendarDaysStandApartWithoutHueInBothPalettes) {
    using namespace color;
    // One kind of calendar day. An alpha of 0 means that the part is absent: without an edge the
    // fill is measured in its place, and without a mark that check is skipped.
    struct Day {
        const char* name;
        engine::Color fill, edge, mark;  // edge: transparent where the fill is the edge
    };
    constexpr engine::Color NONE{0, 0, 0, 0};
    const Day days[] = {
        {"playable", CALENDAR_PLAYABLE, NONE, BUTTON_SECONDARY_TEXT},
        {"solved", DAILY_SOLVED, NONE, BUTTON_SECONDARY_TEXT},
        {"missed", CALENDAR_MISSED, CALENDAR_EDGE, PANEL_TEXT},
        {"frozen", CALENDAR_FROZEN, CALENDAR_FROZEN_EDGE, CALENDAR_FROZEN_EDGE},
        {"to come", CALENDAR_FUTURE, CALENDAR_EDGE, NONE},
    };
    PaletteMap highContrast(HighContrastPalette());
    for (bool contrast : {false, true}) {
        SCOPED_TRACE(contrast ? "high contrast" : "default");
        auto paint = [&](engine::Color c) { return contrast ? highContrast(c) : c; };
        const engine::Color panel = paint(PANEL);
        for (const Day& day : days) {
            SCOPED_TRACE(day.name);
            const engine::Color fill = paint(day.fill);
            // A fill may be close to the panel if its edge stands out. Without an edge, the fill
            // itself has to reach 3:1.
            const engine::Color outline = day.edge.a > 0 ? paint(day.edge) : fill;
            EXPECT_GE(Contrast(outline, panel), 3.0);
            if (day.mark.a > 0) {
                EXPECT_GE(Contrast(paint(day.mark), fill), 3.0);
            }
        }
        for (const Day& a : days)
            for (const Day& b : days) {
                // Both references point into the same array, so comparing addresses skips a day
                // against itself and the mirrored pair. Five days leave ten comparisons.
                if (&a >= &b) continue;
                SCOPED_TRACE(testing::Message() << a.name << " vs " << b.name);
                // The absolute difference is enough here, because the kinds of day have no
                // required order, unlike the preview outcomes.
                EXPECT_GE(std::fabs(Lightness(paint(a.fill)) - Lightness(paint(b.fill))), 9.0);
            }
        const engine::Color ring = paint(CALENDAR_TODAY_RING);
        EXPECT_GE(Contrast(ring, panel), 3.0);
        // CALENDAR_TODAY_RING is measured on BUTTON and CALENDAR_TODAY_RING_INNER on DAILY_SOLVED,
        // so changing either fill can fail the ring colour paired with it.
        EXPECT_GE(Contrast(ring, paint(BUTTON)), 3.0);
        EXPECT_GE(Contrast(paint(CALENDAR_TODAY_RING_INNER), paint(DAILY_SOLVED)), 3.0);
    }
}

TEST(Theme, EveryPairReachesSevenToOneInHighContrast) {
    PaletteMap highContrast(HighContrastPalette());
    for (const ContrastPair& pair : ContrastPairs()) {
        SCOPED_TRACE(std::string(pair.name));
        engine::Color fg = highContrast(pair.foreground), bg = highContrast(pair.background);
        // Every pair is held to this one limit, whatever minimum it carries of its own.
        EXPECT_GE(Contrast(fg, bg), HIGH_CONTRAST_MIN);
        EXPECT_EQ(fg.a, 1.f);
        EXPECT_EQ(bg.a, 1.f);
    }
    // The near-black background really is near black.
    EXPECT_LT(Luminance(highContrast(color::BACKGROUND_TOP)), 0.01);
    EXPECT_LT(Luminance(highContrast(color::BACKGROUND_BOTTOM)), 0.01);
}

TEST(Theme, EveryWorldsLookKeepsEveryPairsContrastAndLooksItsOwn) {
    std::vector<engine::Color> backgrounds, discs;
    for (int look = 0; look < WORLD_LOOKS; ++look) {
        SCOPED_TRACE(std::string(LookOf(look).name));
        PaletteMap world(WorldPalette(look));
        for (const ContrastPair& pair : ContrastPairs()) {
            SCOPED_TRACE(std::string(pair.name));
            // Both sides go through the map, so a look that changes only the background still has
            // to suit the text on it.
            EXPECT_GE(Contrast(world(pair.foreground), world(pair.background)), pair.minimum);
        }
        // Text stays the text the pairs were measured with; only the tones change.
        EXPECT_EQ(world(color::TEXT), color::TEXT);
        EXPECT_EQ(world(color::WHEEL_LETTER), color::WHEEL_LETTER);
        backgrounds.push_back(world(color::BACKGROUND_TOP));
        discs.push_back(world(color::WHEEL_DISC));
    }
    for (std::size_t a = 0; a < backgrounds.size(); ++a)
        for (std::size_t b = a + 1; b < backgrounds.size(); ++b) {
            SCOPED_TRACE(testing::Message() << a << " vs " << b);
            // Two looks may share a background or a wheel disc, but not both at once.
            EXPECT_FALSE(backgrounds[a] == backgrounds[b] && discs[a] == discs[b]);
        }
    // High contrast, which wins over a world's look, also darkens the scenery.
    PaletteMap highContrast(HighContrastPalette());
    EXPECT_LT(Luminance(highContrast(color::SCENERY_FAR)), 0.01);
    EXPECT_LT(Luminance(highContrast(color::SCENERY_NEAR)), 0.01);
}

TEST(Theme, HighContrastKeepsEqualColoursEqualAndLeavesOthersAlone) {
    auto table = HighContrastPalette();
    for (size_t i = 0; i < table.size(); ++i)
        for (size_t j = i + 1; j < table.size(); ++j) {
            const auto& a = table[i];
            const auto& b = table[j];
            SCOPED_TRACE(std::string(a.name) + " / " + std::string(b.name));
            // The map finds its entry by colour value, so two entries with the same from colour
            // would compete for one result.
            EXPECT_FALSE(a.from == b.from) << "one entry per colour";
        }
    PaletteMap map(table);
    // A fade keeps its alpha; the dim overlay is a stronger one on its own.
    EXPECT_EQ(map(color::TEXT.WithAlpha(0.3f)), map(color::TEXT).WithAlpha(0.3f));
    EXPECT_GT(map(color::OVERLAY).a, color::OVERLAY.a);
    const engine::Color unknown = engine::Color::Hex(0x123456);
    // A colour that is not in the table comes back unchanged, so one left out of it keeps its
    // default look in high contrast.
    EXPECT_EQ(map(unknown), unknown);
}

TEST(Theme, TouchTargetsAreAFingerWideAtTheSmallestWindow) {
    // The smallest window is 540x960: half a canvas px per screen px.
    for (const TouchTarget& target : TouchTargets()) {
        SCOPED_TRACE(std::string(target.name));
        // The shorter side decides. A canvas 1080 wide shrinks to 540, so a target needs at least
        // 96 canvas px: 96 * 540 / 1080 = 48.
        EXPECT_GE(std::min(target.size.x, target.size.y) * 540.f / 1080.f, 48.f);
    }
    EXPECT_GE(size::MIN_TOUCH_TARGET * 0.5f, 48.f);
}

TEST(Theme, LetterTicksRiseWithEveryChosenLetter) {
    EXPECT_FLOAT_EQ(LetterPitch(0), 1.f);
    for (int i = 1; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(LetterPitch(i), LetterPitch(i - 1));
    }
    EXPECT_LE(LetterPitch(50), 4.f) << "long words stay within the device's pitch range";
    // A negative index gives the base pitch rather than a lower one.
    EXPECT_FLOAT_EQ(LetterPitch(-3), 1.f);
}

}  // namespace
}  // namespace ww::scenes::theme

namespace ww::scenes::theme {
namespace {

TEST(Theme, BoardIsTheRectangleTheCatalogueIsCheckedAgainst) {
    std::ifstream in(WW_TEST_SOURCE_DIR "/tools/levelgen/board.json");
    // Ends the test with the file's name, since parsing a stream that did not open would throw a
    // less helpful error.
    ASSERT_TRUE(in) << "tools/levelgen/board.json";
    auto board = nlohmann::json::parse(in);
    // Values are compared exactly as floats, so a change to one of these constants has to be made
    // in the JSON file as well. A missing key reads as null, and get<float> then throws, which
    // also fails the test.
    EXPECT_EQ(board["boardWidth"].get<float>(), size::BOARD_SIZE.x);
    EXPECT_EQ(board["boardHeight"].get<float>(), size::BOARD_SIZE.y);
    EXPECT_EQ(board["cellFontRatio"].get<float>(), size::CELL_FONT_RATIO);
    EXPECT_EQ(board["largeLetterScale"].get<float>(), framework::AccessOptions::LARGE_LETTER_SCALE);
    // The narrowest landscape window (aspect 1.2, 1920 canvas px high) gives the smallest.
    Vec2 landscape =
        size::LandscapeBoardSize(ww::engine::LANDSCAPE_ASPECT * ww::engine::CANVAS_HEIGHT);
    EXPECT_EQ(board["landscapeBoardWidth"].get<float>(), landscape.x);
    EXPECT_EQ(board["landscapeBoardHeight"].get<float>(), landscape.y);
    // 4000 lies well above the 1.2 * 1920 = 2304 canvas px of the narrowest window.
    EXPECT_GE(size::LandscapeBoardSize(4000).x, landscape.x) << "wider windows, no smaller";
}

}  // namespace
}  // namespace ww::scenes::theme
