/*
 * Checks where text is broken into lines, first through BreakLines alone and then through a Text
 * component in a running engine. BreakLines receives the text, a box width and a function that
 * measures a line, so the tests can use real fonts or simply count bytes. The component test
 * follows one label from its box size through its drawn text and extent to the draw command, and
 * repeats this after the engine's font face changes.
 */
#include "engine/ui/LineBreak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/TestBackend.h"

namespace ww::engine {
namespace {

using Lines = std::vector<std::string>;

// A box exactly as wide as a line's words keeps them on that line; a hair narrower sends
// the last of them down. Measured with the game's own fonts, as drawing and layout are.
TEST(BreakLinesTest, ABoxExactlyAsWideAsALineHoldsIt) {
    auto fonts = test::GameFonts();
    struct Case {
        const char* text;
        const char* first;  // the first line, which the box's width is taken from
        const char* rest;   // what the next line starts with when the box is narrower
        float size;
        FontWeight weight;
    };
    for (const Case& c : std::vector<Case>{
             {"Spell the words hidden in the wheel", "Spell the words", "words", 44,
              FontWeight::Regular},
             {"Words found: tap one to see what it means", "Words found: tap", "tap", 56,
              FontWeight::Bold},
             {"A WIDE TITLE AND ITS LAST WORD", "A WIDE TITLE AND ITS LAST", "LAST", 120,
              FontWeight::Bold},
             {"ii WW ii WW", "ii WW", "WW", 30, FontWeight::Regular},
         }) {
        SCOPED_TRACE(c.text);
        auto width = [&](std::string_view line) {
            return fonts->Measure(line, c.size, c.weight, FontFace::Default).width;
        };
        // The limit comes from the same function BreakLines calls, so the line's width equals the
        // box's exactly. The line stays whole only if an equal width counts as fitting.
        const float exact = width(c.first);
        const Lines fitting = BreakLines(c.text, exact, width);
        ASSERT_FALSE(fitting.empty());
        EXPECT_EQ(fitting.front(), c.first);
        const Lines narrower = BreakLines(c.text, exact - 0.01f, width);
        ASSERT_GE(narrower.size(), 2u);
        // rfind with position 0 matches only at the start, so this is a prefix test; the second
        // line may hold further words.
        EXPECT_EQ(narrower[1].rfind(c.rest, 0), 0u) << narrower[1];
        EXPECT_EQ(JoinLines(narrower).size(), std::string(c.text).size())
            << "only the spaces at the breaks turn into line ends";
    }
}

TEST(BreakLinesTest, KeepsNewlinesAndNeverCutsAWord) {
    // One unit per byte: the box's width in characters.
    const LineWidth chars = [](std::string_view line) { return float(line.size()); };
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    // At one unit per byte, "one two" needs 7: a box of 7 holds it, while 6 splits it and drops
    // the space. A word wider than the box gets a line to itself and overflows. Empty text still
    // gives one empty line, and a trailing newline adds one.
    for (const Case& c : std::vector<Case>{
             {"", 10, {""}},
             {"one", 3, {"one"}},
             {"one two", 7, {"one two"}},
             {"one two", 6, {"one", "two"}},
             {"a unbreakable b", 4, {"a", "unbreakable", "b"}},
             {"unbreakable", 2, {"unbreakable"}},
             {"top\nbottom line", 100, {"top", "bottom line"}},
             {"one two\nthree four", 9, {"one two", "three", "four"}},
             {"trailing\n", 20, {"trailing", ""}},
         }) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(BreakLines(c.text, c.width, chars), c.lines);
    }
}

class WrappedTextTest : public test::EngineFixture {};

// The renderer gets the lines the layout measured, in the face the player chose.
TEST_F(WrappedTextTest, DrawsTheLinesItsExtentMeasured) {
    // Points into the loaded scene, which owns the label, so it is valid only while that scene is.
    Text* label = nullptr;
    LoadScene([&](Scene& scene) {
        GameObject& o = test::MakeCanvas(scene).CreateChild("Label");
        label = &o.AddComponent<Text>();
        label->text = "Words found: tap one to see what it means";
        label->fontSize = 56;
        label->wrap = true;
    });
    TextMeasurer& fonts = backend().text();
    const float width =
        fonts.Measure("Words found: tap one", 56, FontWeight::Bold, FontFace::Default).width;
    // The box is sized after loading, so the line breaks must follow the object's current size.
    label->gameObject().size = {width, 400};
    const std::string drawn = "Words found: tap one\nto see what it means";
    // Builds a fresh draw list on each call and returns a copy of its first text command. Without
    // one it returns a default command, so the comparison fails instead of reading a missing
    // entry.
    auto textCommand = [&] {
        for (const DrawCommand& c : engine().BuildDrawList().commands)
            if (c.kind == DrawCommand::Kind::Text) return c;
        return DrawCommand{};
    };
    EXPECT_EQ(label->drawnText(), drawn);
    EXPECT_EQ(textCommand().text, drawn);
    const Text::Extent e = label->extent();
    EXPECT_EQ(e.lines, 2);
    EXPECT_FLOAT_EQ(e.width, fonts.Measure(drawn, 56, FontWeight::Bold, FontFace::Default).width);
    EXPECT_LE(e.width, width);

    for (FontFace face : {FontFace::Andika, FontFace::OpenDyslexic}) {
        if (!fonts.HasFace(face)) continue;
        SCOPED_TRACE(int(face));
        // The face is set on the engine, not on the label, yet the label must measure and draw
        // with it from the next call on.
        engine().fontFace = face;
        const DrawCommand c = textCommand();
        EXPECT_EQ(c.face, face);
        // Another face can break the text elsewhere, so the command is compared with the label's
        // current lines, not with the earlier string.
        EXPECT_EQ(c.text, label->drawnText());
        EXPECT_NE(label->preferredWidth(),
                  fonts.Measure(label->text, 56, FontWeight::Bold, FontFace::Default).width)
            << "the label is measured in the chosen face";
        EXPECT_FLOAT_EQ(label->extent().width,
                        fonts.Measure(label->drawnText(), 56, FontWeight::Bold, face).width);
    }
}

}  // namespace
}  // namespace ww::engine
