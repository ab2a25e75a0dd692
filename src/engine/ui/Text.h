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

    float drawnFontSize() const;
    float preferredWidth() const { return preferredSize().width; }
    float preferredHeight() const { return preferredSize().height; }
    // Both at once, measured once for each text, size and weight: layouts that follow the
    // text ask every frame while anything moves.
    TextMetrics preferredSize() const;
    // What the drawn text covers, canvas px at scale 1: one line per '\n', or, with `wrap`,
    // the lines a greedy break at spaces makes within the box's width (as the renderer does).
    struct Extent {
        float width = 0, height = 0;
        int lines = 0;
    };
    Extent extent() const;
    std::optional<int> Draw(DrawCommand& cmd, const WalkState& state) const override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    struct Measured {
        std::string text;
        float fontSize = -1;
        FontWeight weight = FontWeight::Bold;
        TextMetrics size;
    };
    mutable Measured measured_;
};

}  // namespace ww::engine
