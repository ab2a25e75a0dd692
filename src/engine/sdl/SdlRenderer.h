// Turns a DrawList into pixels on an SDL renderer. The canvas is letter-boxed into the output
// and everything is drawn at output pixels: shapes come from a cache of rasterised textures
// keyed by how they look at their pixel size, text from a cache of glyph runs keyed by string,
// pixel size and weight, lines through reused streaming textures. A steady scene creates no
// texture; entries unused for a few seconds of frames are dropped so memory stays bounded.
// On the software renderer a text drawn turned (the wheel's tilted letters) keeps a turned
// copy of its glyph run per angle, made once by SDL's own rotation, so a frame only blends it.
// Internal to engine/sdl (SdlBackend owns one).
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/LineRasterizer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlHandles.h"

namespace ww::engine::sdl {

class SdlRenderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts);

    // Draws the frame into the renderer's target (clears it first); does not present.
    void Draw(const DrawList& frame, Vec2 outputSize);
    // The same with the canvas placed by `view` rather than fitted to the output, so a part
    // of the canvas can fill an image; `opaque` false clears to transparent instead of the
    // bars' colour.
    // `area` (target px) is what may be drawn: the canvas when not given.
    void DrawView(const DrawList& frame, const Letterbox& view, bool opaque,
                  std::optional<Rect> area = std::nullopt);
    // Drops every cached texture (the renderer lost them, or the caller is closing).
    void Reset();
    const RenderStats& stats() const { return stats_; }
    // The last frame drew some look from a stand-in at a quantised scale; drawing it
    // unchanged a few more times gives it its exact texture.
    bool usedStandIns() const { return usedStandIns_; }

    static constexpr long EVICT_AFTER_FRAMES = CACHE_EVICT_FRAMES;
    // Cached textures beyond this are dropped oldest first (never ones used this frame).
    static constexpr std::size_t CACHE_BUDGET_BYTES = std::size_t(48) << 20;

    // Frames a new size of a known look must be drawn unchanged before it gets a texture of
    // its own; until then (and for as long as it keeps changing: a tween) the look is drawn
    // from a texture at a nearby quantised scale.
    static constexpr long STEADY_FRAMES = 3;

  private:
    // A text's glyph run as SDL's software renderer draws it turned by `angle` about `centre`
    // (px from the top left of its whole-pixel box), cut to the pixels it covers.
    struct Turned {
        float angle = 0;
        SDL_FPoint centre{0, 0};
        int flip = 0;
        TexturePtr texture;
        SDL_Rect area{0, 0, 0, 0};  // relative to the box's top left
        long lastUsed = 0;
    };
    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
        Vec2 rasterScale{1, 1};   // the draw scale the texture was made for
        bool alphaBaked = false;  // the command's opacity is in the pixels
        bool opaque = false;
        long lastUsed = 0;
        std::vector<Turned> turned;  // texts on the software renderer only
        std::size_t bytes() const {
            std::size_t sum = std::size_t(width) * std::size_t(height) * 4;
            for (const Turned& t : turned)
                sum += TurnedBytes(t);
            return sum;
        }
    };
    static std::size_t TurnedBytes(const Turned& t) {
        return std::size_t(t.area.w) * std::size_t(t.area.h) * 4;
    }
    // Turned copies kept per text: the letters a wheel repeats, each at its own tilt.
    static constexpr std::size_t MAX_TURNED = 8;
    struct Seen {
        long first = 0;
        long last = 0;
    };
    // Transparent maps: a text is looked up by a key that borrows the command's string, so
    // drawing a cached text copies nothing.
    template <class Key>
    struct Cache {
        std::map<Key, Entry, std::less<>> entries;
        std::map<Key, Seen, std::less<>> families;  // a look regardless of size
        std::map<Key, Seen, std::less<>> pending;   // exact sizes drawn without their own texture
    };
    using ShapeKey = std::array<std::int32_t, 12>;
    using TextKey = std::tuple<std::string, int, int, int, int, std::int32_t, bool>;
    using TextView = std::tuple<std::string_view, int, int, int, int, std::int32_t, bool>;
    struct LineSlot {
        TexturePtr texture;
        int capacityW = 0, capacityH = 0;
        std::vector<Vec2> points;  // output pixels, as last rasterised
        float width = -1;
        std::int32_t colour = 0;  // as last uploaded
        LineMask mask;
    };

    // The texture for a draw: the exact one if it exists or may be made now, else the
    // quantised one; `make(steady)` rasterises at the exact (true) or quantised scale.
    template <class Key, class View, class Make>
    Entry& Resolve(Cache<Key>& cache, const View& exact, const View& quantised, const View& family,
                   Make&& make);
    template <class Key>
    void Sweep(Cache<Key>& cache, bool overBudget);

    void DrawShape(const DrawCommand& cmd);
    void DrawText(const DrawCommand& cmd);
    void DrawLine(const DrawCommand& cmd, std::size_t slot);
    void DrawTexture(Entry& entry, const DrawCommand& cmd, Rect local);
    // The text's turned copy drawn for a turned command at the entry's own size on the
    // software renderer; false (nothing drawn) elsewhere.
    bool DrawTurnedText(Entry& entry, const DrawCommand& cmd, Rect local);
    Turned MakeTurned(const Entry& entry, const DrawCommand& cmd, SDL_Rect box, SDL_FPoint centre,
                      int flip);
    SurfacePtr RenderTextSurface(const DrawCommand& cmd, float rasterScale, bool bakeAlpha);
    void FillRect(const DrawCommand& cmd);
    void ApplyClip(const DrawCommand& cmd);
    // Exact entries carry the command's opacity too; quantised ones are opaque and faded by
    // alpha modulation, since what is quantised is usually animating.
    ShapeKey MakeShapeKey(const DrawCommand& cmd, Vec2 rasterScale, bool bakeAlpha) const;
    Entry MakeShape(const DrawCommand& cmd, Vec2 rasterScale, bool bakeAlpha);
    // Borrows cmd.text.
    TextView MakeTextKey(const DrawCommand& cmd, float rasterScale, bool bakeAlpha) const;
    Entry MakeText(const DrawCommand& cmd, float rasterScale, bool bakeAlpha);
    // A new w x h ARGB texture whose pixels `paint` writes (rows `pitch` pixels apart).
    using Painter = std::function<void(std::uint32_t* pixels, int pitch)>;
    TexturePtr PaintTexture(int w, int h, const Painter& paint);
    void Evict();

    SDL_Renderer* renderer_;
    bool pixelsInMemory_ = false;  // the software renderer: textures are plain surfaces
    FontLibrary& fonts_;
    Letterbox box_;
    Rect canvasPixels_;
    SDL_Rect currentClip_{0, 0, -1, -1};
    long frame_ = 0;
    bool usedStandIns_ = false;
    Cache<ShapeKey> shapes_;
    Cache<TextKey> texts_;
    std::vector<LineSlot> lines_;
    RenderStats stats_;
};

// The scale a texture is rasterised at while a look's scale keeps changing: steps of a
// quarter octave, so an animation reuses a handful of textures instead of making one per
// frame.
float QuantizeScale(float scale);

}  // namespace ww::engine::sdl
