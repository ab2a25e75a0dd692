#include "scenes/theme/Theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace ww::scenes::theme {
namespace {

// WCAG 2 relative luminance and contrast ratio, worked out here from the definition.
double Channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(engine::Color c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
double Contrast(engine::Color a, engine::Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Theme, ContrastFormulaMatchesKnownPairs) {
    EXPECT_NEAR(Contrast(engine::Color::Hex(0xffffff), engine::Color::Hex(0x000000)), 21.0, 1e-6);
    EXPECT_NEAR(Contrast(engine::Color::Hex(0x777777), engine::Color::Hex(0xffffff)), 4.48, 0.01);
}

TEST(Theme, EveryTextColourStandsOutFromWhatItIsOn) {
    auto pairs = ContrastPairs();
    ASSERT_GE(pairs.size(), 20u);
    for (const ContrastPair& pair : pairs) {
        SCOPED_TRACE(std::string(pair.name));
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

TEST(Theme, OutcomeColoursOfThePreviewCanBeToldApart) {
    using namespace color;
    const engine::Color outcomes[] = {PREVIEW_DEFAULT, PREVIEW_ANSWER, PREVIEW_EXISTING,
                                      PREVIEW_WRONG};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            SCOPED_TRACE(testing::Message() << i << " vs " << j);
            const auto& a = outcomes[i];
            const auto& b = outcomes[j];
            float distance = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
            EXPECT_GT(distance, 0.3f);
        }
}

TEST(Theme, TouchTargetsAreAFingerWideAtTheSmallestWindow) {
    // The smallest window is 540x960: half a canvas px per screen px.
    for (const TouchTarget& target : TouchTargets()) {
        SCOPED_TRACE(std::string(target.name));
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
    EXPECT_FLOAT_EQ(LetterPitch(-3), 1.f);
}

}  // namespace
}  // namespace ww::scenes::theme

namespace ww::scenes::theme {
namespace {

TEST(Theme, BoardIsTheRectangleTheCatalogueIsCheckedAgainst) {
    std::ifstream in(WW_TEST_SOURCE_DIR "/tools/levelgen/board.json");
    ASSERT_TRUE(in) << "tools/levelgen/board.json";
    auto board = nlohmann::json::parse(in);
    EXPECT_EQ(board["boardWidth"].get<float>(), size::BOARD_SIZE.x);
    EXPECT_EQ(board["boardHeight"].get<float>(), size::BOARD_SIZE.y);
}

}  // namespace
}  // namespace ww::scenes::theme
