// What one frame draws, in canvas pixels (the 1080x1920 reference canvas, origin top left,
// y down), back to front. The engine builds it from the scene tree; a backend only turns
// commands into pixels, letter-boxing the canvas into its window. Shapes are described,
// never rasterised here, so a backend can cache them as textures at its output size.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace ww::engine {

inline constexpr float CANVAS_WIDTH = 1080.f;
inline constexpr float CANVAS_HEIGHT = 1920.f;

// A window at least this much wider than tall is landscape: the canvas then fills the
// window's height and its sides show the scene too (no bars); scenes lay out for it.
inline constexpr float LANDSCAPE_ASPECT = 1.2f;
inline bool IsLandscape(Vec2 size) {
    return size.y > 0 && size.x >= LANDSCAPE_ASPECT * size.y;
}

// Lengths in a style are canvas px and scale with the command. A border's colour and a
// gradient's bottom colour are drawn at the command's opacity times their own alpha.
enum class ShapeKind {
    Rect,         // filled rectangle
    RoundedRect,  // filled, corner radius `cornerRadius`, optional border
    Circle,       // filled ellipse inscribed in the size
    Ring,         // circle outline of thickness `thickness`, inside the size
    Frame,        // rounded-rect outline of thickness `thickness`, corner `cornerRadius`
    Shadow,       // soft rounded-rect shadow: `cornerRadius`, blur radius `blur`; it fades
                  // out within the size (its solid core is the size inset by `blur`)
    Gradient,     // vertical gradient from `color` (top) to `colorBottom`, optional corners
    Icon,         // a built-in pictogram (see Icon) centred in the size's largest square
};

enum class Icon {
    None,
    Star,
    Lock,
    Play,
    Pause,
    Shuffle,
    Bulb,
    Ruby,
    Check,
    Close,
    Gear,
    MusicNote,
    Speaker,
    Share,
    Home,
    Menu,
    ArrowLeft,
    ArrowRight,
    Help,
    Heart,
    Sparkle,
    Gift,
    Trophy,
    Video,
    Film,
    Hand,
    Snowflake
};

struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rect;
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor{0, 0, 0, 0};
    float thickness = 0;
    float blur = 0;
    Color colorBottom{1, 1, 1, 1};
    Icon icon = Icon::None;
    friend bool operator==(const ShapeStyle&, const ShapeStyle&) = default;
};

enum class FontWeight { Regular, Bold };
// The typeface every text is drawn in: the game's own, or one chosen for legibility.
enum class FontFace { Default, Andika, OpenDyslexic };
inline constexpr std::size_t FACE_COUNT = 3;
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct DrawCommand {
    enum class Kind { Shape, Text, Line } kind = Kind::Shape;

    // Shapes and text: a quad of `size` (unscaled canvas px) whose pivot point stands at
    // `pivotPosition`, scaled by `scale` and turned by `rotation` degrees (counter-clockwise
    // on screen) about that point. `pivot` is (0,0) bottom left .. (1,1) top right.
    Vec2 pivotPosition;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;
    Color color;  // group opacity already applied to alpha

    ShapeStyle shape;

    // Text: UTF-8, laid out inside the quad by the alignments, at `fontSize` canvas px. Lines
    // break only at '\n': a wrapped label arrives broken already (BreakLines).
    std::string text;
    float fontSize = 0;
    FontWeight weight = FontWeight::Regular;
    FontFace face = FontFace::Default;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;

    // Lines: a round-capped strip of `width` canvas px through `points`.
    std::vector<Vec2> points;
    float width = 0;

    // Axis-aligned clip rectangle in canvas px (scroll views), if any.
    std::optional<Rect> clip;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// Two equal lists draw the same pixels, so a frame equal to the last one is not drawn.
struct DrawList {
    Color clearColor{0, 0, 0, 1};  // the letter-box bars
    std::vector<DrawCommand> commands;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace ww::engine
