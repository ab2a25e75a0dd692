// A text label. Its preferred width and height come from the real font's metrics (the same
// in every backend), so layout that follows the text is the same in tests and on screen.
// When the object's rectangle is empty the label is drawn at its preferred size.
#pragma once

#include <string>

#include "engine/Backend.h"
#include "engine/ui/Graphic.h"

namespace ww::engine {

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 40;
    FontWeight weight = FontWeight::Bold;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = false;
    // Texts follow the player's text size: drawn and measured at fontSize times the engine's
    // letterScale, at most `maxLetterScale` times when that is set (> 0), for letters whose
    // box cannot grow with them.
    bool followsLetterScale = false;
    float maxLetterScale = 0;
    // With `fitsBox`, the letter scale grows the text only as far as its box holds it (its
    // lines, when it wraps), and a text its box cannot hold at the design size (a wider
    // font) shrinks, down to MIN_FIT_SCALE of it: labels in a fixed layout never run into
    // their neighbours.
    bool fitsBox = false;
    static constexpr float MIN_FIT_SCALE = 0.6f;

    float drawnFontSize() const;
    float preferredWidth() const { return preferredSize().width; }
    float preferredHeight() const { return preferredSize().height; }
    // Both at once, measured once for each text, size and weight: layouts that follow the
    // text ask every frame while anything moves.
    TextMetrics preferredSize() const;
    // The text as drawn: with `wrap`, broken into lines within the box's width (BreakLines).
    const std::string& drawnText() const;
    // What the drawn text covers, canvas px at scale 1: its lines' widest and their heights.
    struct Extent {
        float width = 0, height = 0;
        int lines = 0;
    };
    Extent extent() const;
    // What the text would cover at `size` (its own weight and the engine's face), its lines
    // broken within `width` when it wraps: a layout makes a label's room with it before the
    // label grows into it.
    Extent ExtentAt(float size, float width) const;
    // The least height of a box that holds the text at `size` (see fitsBox).
    float HeightToHold(float size, float width) const;
    std::optional<int> Draw(DrawCommand& cmd, const WalkState& state) const override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    struct Measured {
        std::string text;
        float fontSize = -1;
        FontWeight weight = FontWeight::Bold;
        FontFace face = FontFace::Default;
        float width = -1;  // the box's, for a wrapped text
        std::string drawn;
        TextMetrics size;
    };
    // Each cache holds the figures of the last look asked for: the one-line measure and the
    // wrapped lines are asked for alternately, so each keeps its own.
    const Measured& Preferred() const;
    bool Wraps() const;
    const Measured& Drawn() const;  // a wrapping text's lines
    mutable Measured preferred_;
    mutable Measured drawn_;
    // The size a fitting text is drawn at, for the look it was found for.
    float FittedSize(float wanted) const;
    struct Fitted {
        std::string text;
        float wanted = -1;
        FontWeight weight = FontWeight::Bold;
        FontFace face = FontFace::Default;
        Vec2 box;
        bool wrap = false;
        float size = 0;
    };
    mutable Fitted fitted_;
};

}  // namespace ww::engine
